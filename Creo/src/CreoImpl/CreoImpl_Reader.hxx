#ifndef _CreoImpl_Reader_HeaderFile
#define _CreoImpl_Reader_HeaderFile

#include <CreoImpl_ModelSet.hxx>

#include <telva/Base_Reader_Private.hxx>
#include <telva/Creo_ReaderParameters.hxx>

#include <map>
#include <set>
#include <memory>

namespace telva {
namespace internal {

class CreoBase_ModelBuilder;
class CreoImpl_FolderListing;
class CreoModelG_FaceGenerator;
class CreoModelG_StructuredAssemblyModel;

//! The Creo reader behind telva::Creo_Reader: reads a part or an assembly with all the member files it
//! finds into a set of structured models.
class CreoImpl_Reader : public Base_Reader_Private
{
public:
  //! Nested assemblies are followed at most this deep.
  static constexpr int THE_MAX_ASSEMBLY_DEPTH = 128;

  //! A reader whose models come from theBuilder; the default one builds them from the decoded entries.
  explicit CreoImpl_Reader(std::shared_ptr<const CreoBase_ModelBuilder> theBuilder = nullptr);
  ~CreoImpl_Reader() override;

  //! Forgets what the last read gave, then reads the file and, for an assembly, its members.
  bool ReadFile(const Base_UTF16String& thePath) override;
  using Base_Reader_Private::ReadFile;
  //! Fills the document from the read models; false when nothing was read.
  bool Transfer(ModelData_Model& theModel) override;

  Creo_ReaderParameters& Parameters() { return myParameters; }
  const Creo_ReaderParameters& Parameters() const { return myParameters; }
  const CreoImpl_ModelSet& ModelSet() const { return myModelSet; }
  //! The face generator of the providers that Transfer makes; null for the library's own.
  void SetFaceGenerator(const std::shared_ptr<const CreoModelG_FaceGenerator>& theGenerator)
  {
    myFaceGenerator = theGenerator;
  }

private:
  //! Reads one file, keyed by the name of theKeyPath, and the members of an assembly.
  bool ReadModelWithMembers(const Base_UTF16String& thePath, const Base_UTF16String& theKeyPath, int theDepth);
  void ReadAssemblyMembers(const CreoModelG_StructuredAssemblyModel& theAssembly, const Base_UTF16String& thePath,
                           int theDepth);
  bool TransferModels(ModelData_Model& theModel);
  //! Logs theText once per read: a member held by many assemblies is named once.
  void LogSkippedOnce(int theLevel, const telva_string& theText, int theLine);
  //! The listing of the folder that holds the assembly's members, listed at the first need of each read.
  const CreoImpl_FolderListing& MemberFolder(const Base_UTF16String& theAssemblyPath);

private:
  Creo_ReaderParameters myParameters;
  CreoImpl_ModelSet myModelSet;
  std::shared_ptr<const CreoBase_ModelBuilder> myBuilder;
  std::shared_ptr<const CreoModelG_FaceGenerator> myFaceGenerator;
  std::map<telva_string, std::unique_ptr<CreoImpl_FolderListing>> myFolders; //!< by the folder's UTF-8 text
  std::set<telva_string> myFailedKeys; //!< members of this read whose files failed to read
  std::set<telva_string> myLoggedSkips; //!< texts of this read's messages on members passed over
};

} // namespace internal
} // namespace telva

#endif
