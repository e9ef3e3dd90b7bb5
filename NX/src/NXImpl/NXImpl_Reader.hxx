#ifndef _NXImpl_Reader_HeaderFile
#define _NXImpl_Reader_HeaderFile

#include <NXBase_ModelSet.hxx>

#include <telva/Base_Reader_Private.hxx>
#include <telva/NX_ReaderParameters.hxx>

namespace telva {
namespace internal {

//! Implementation of NX_Reader. ReadFile reads the named part file and, depth first, every part file that
//! its structure partition's part records name, all from the named file's folder, into a fresh model set
//! that then replaces the previous one. Each file is opened at most once per ReadFile: names that open one
//! path share its model, and a file that failed is passed over for the rest of the read.
class NXImpl_Reader : public Base_Reader_Private
{
public:
  //! Referenced part files nested deeper than this below the main file are passed over with a message.
  static constexpr int THE_MAX_REFERENCE_DEPTH = 200;

  NXImpl_Reader();
  ~NXImpl_Reader() override;

  using Base_Reader_Private::ReadFile;
  //! Reads the file and its referenced files; true when the main file yielded a model. Exceptions of the
  //! main file leave it and keep the previous model set; a referenced file that raises a Base_Exception is
  //! logged at level 4 and passed over.
  bool ReadFile(const Base_UTF16String& thePath) override;
  //! Builds the document from the models of the last read; false when no main model was read.
  bool Transfer(ModelData_Model& theModel) override;

  const NX_ReaderParameters& Parameters() const { return myParameters; }
  NX_ReaderParameters& Parameters() { return myParameters; }

  //! The models of the last completed read.
  const NXBase_ModelSet& ModelSet() const { return myModelSet; }
  //! The folder of the last path given to ReadFile.
  const Base_UTF16String& Directory() const { return myDirectory; }
  //! The distinct files the last ReadFile opened or tried to open; each at most once.
  std::size_t NbOpenedFiles() const { return myNbOpenedFiles; }

private:
  NX_ReaderParameters myParameters;
  NXBase_ModelSet myModelSet;
  Base_UTF16String myDirectory;
  std::size_t myNbOpenedFiles = 0;
};

} // namespace internal
} // namespace telva

#endif
