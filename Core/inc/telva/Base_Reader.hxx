#ifndef _Base_Reader_HeaderFile
#define _Base_Reader_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_StreamProviderFactory.hxx>
#include <telva/Base_UTF16String.hxx>

#include <iosfwd>
#include <memory>

namespace telva {

class ModelData_Model;

namespace internal {
class Base_Reader_Private;
}

//! Public base of the readers: ReadFile, then Transfer into a document.
class TELVA_EXPORT Base_Reader
{
public:
  virtual ~Base_Reader();
  Base_Reader(const Base_Reader&) = delete;
  Base_Reader& operator=(const Base_Reader&) = delete;

  bool ReadFile(const Base_UTF16String& thePath);
  bool ReadFile(std::istream& theStream);
  bool ReadFile(const std::shared_ptr<internal::Base_StreamProviderFactory<std::istream>>& theFactory,
                const Base_UTF16String& theName);
  bool Transfer(ModelData_Model& theModel);

  //! The status that reading and transfer report to and poll for a cancel.
  Base_ProgressStatus& ProgressStatus();
  void SetProgressStatus(const Base_ProgressStatus& theStatus);

protected:
  //! Takes ownership of theImpl.
  explicit Base_Reader(internal::Base_Reader_Private* theImpl);
  internal::Base_Reader_Private* Impl() const { return myImpl; }

private:
  internal::Base_Reader_Private* myImpl;
};

} // namespace telva

#endif
