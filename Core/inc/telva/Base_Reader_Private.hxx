#ifndef _Base_Reader_Private_HeaderFile
#define _Base_Reader_Private_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_StreamProviderFactory.hxx>
#include <telva/Base_UTF16String.hxx>

#include <iosfwd>
#include <memory>

namespace telva {

class ModelData_Model;

namespace internal {

//! Implementation base of every reader. Allocated with telva_malloc and destroyed through the virtual
//! deleting destructor, which frees with telva_free.
class TELVA_EXPORT Base_Reader_Private
{
public:
  Base_Reader_Private();
  virtual ~Base_Reader_Private();
  Base_Reader_Private(const Base_Reader_Private&) = delete;
  Base_Reader_Private& operator=(const Base_Reader_Private&) = delete;

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;
  static void* operator new(std::size_t, void* thePlace) noexcept { return thePlace; }
  static void operator delete(void*, void*) noexcept {}

  //! Reads the file at thePath.
  virtual bool ReadFile(const Base_UTF16String& thePath) = 0;
  //! Reads a whole stream: it is copied to a private temporary file, read by path, and removed.
  virtual bool ReadFile(std::istream& theStream);
  //! Reads the stream that the factory makes for theName, as the stream form does.
  virtual bool ReadFile(const std::shared_ptr<Base_StreamProviderFactory<std::istream>>& theFactory,
                        const Base_UTF16String& theName);
  //! Fills the document from what ReadFile read.
  virtual bool Transfer(ModelData_Model& theModel) = 0;

  Base_ProgressStatus& ProgressStatus() { return myProgressStatus; }
  const Base_ProgressStatus& ProgressStatus() const { return myProgressStatus; }
  void SetProgressStatus(const Base_ProgressStatus& theStatus) { myProgressStatus = theStatus; }

private:
  Base_ProgressStatus myProgressStatus;
};

} // namespace internal
} // namespace telva

#endif
