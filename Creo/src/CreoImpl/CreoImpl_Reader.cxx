/*
 * Reads a Creo file and, for an assembly, the member files it finds beside it, depth first, into
 * the reader's model set, which Transfer later hands on as a whole. ReadFile clears the per-read
 * state before and after the read, so folder listings, failed keys and logged messages never
 * outlive one read, while the models stay for Transfer. ReadModelWithMembers parses, names and
 * builds one model, registers it with its file size, and for an assembly recurses through
 * ReadAssemblyMembers. A Base_Exception from one member is caught there, so only that member is
 * lost; one from the top file reaches the caller.
 */
#include <CreoImpl_Reader.hxx>

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoBase_Texts.hxx>
#include <CreoImpl_FileKeys.hxx>
#include <CreoImpl_FolderListing.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_TransferModels.hxx>
#include <CreoRM_Parser.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>

#include <boost/filesystem/operations.hpp>

namespace telva {
namespace internal {

namespace {

//! A name or path as a log line shows it: member names come from the file, and a crafted one must not put
//! control characters into the user's terminal.
telva_string Printable(const Base_UTF16String& theText)
{
  return Base_Helper::Printable(theText).ToUTF8();
}

void LogSkippedMember(const Base_UTF16String& thePath, const Base_Exception& theError)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // The level is checked first, so the message text is only built when level 4 would be logged.
  if (aLogger.CanAccept(4)) {
    telva_string aText = CreoBase_Texts::SkippedMember;
    aText += Printable(thePath);
    aText += CreoBase_Texts::DueTo;
    aText += theError.What().ToUTF8();
    aLogger.ForcedLog(4, Base_UTF16String(aText), CreoBase_Texts::ReaderLogFile, CreoBase_Texts::ReaderLogLine,
                      CreoBase_Texts::ReaderLogFunction);
  }
}

} // namespace

CreoImpl_Reader::CreoImpl_Reader(std::shared_ptr<const CreoBase_ModelBuilder> theBuilder)
  : myBuilder(theBuilder ? std::move(theBuilder) : std::make_shared<const CreoBase_ModelBuilder>())
{
  Base_Helper::InitStatic();
}

CreoImpl_Reader::~CreoImpl_Reader() = default;

bool CreoImpl_Reader::ReadFile(const Base_UTF16String& thePath)
{
  // Clearing before the read drops the previous file's models and the previous read's caches.
  myModelSet.Clear();
  myFolders.clear();
  myFailedKeys.clear();
  myLoggedSkips.clear();
  // The top file is its own key path and sits at depth 0.
  const bool aRead = ReadModelWithMembers(thePath, thePath, 0);
  // The listings, failed keys and logged texts only serve one read; the model set is kept for
  // Transfer.
  myFolders.clear();
  myFailedKeys.clear();
  myLoggedSkips.clear();
  return aRead;
}

bool CreoImpl_Reader::ReadModelWithMembers(const Base_UTF16String& thePath, const Base_UTF16String& theKeyPath,
                                           int theDepth)
{
  // The key comes from theKeyPath, which for a member is the found file's key path and may differ
  // from the path read; an empty key stops the read.
  const telva_string aKey = ModelKeyFromPath(theKeyPath);
  if (aKey.empty()) {
    return false;
  }
  CreoRM_Parser aParser(ProgressStatus(), *myBuilder);
  const std::shared_ptr<CreoBase_Model> aModel = ParseWithStandardSections(aParser, thePath);
  if (!aModel) {
    return false;
  }
  // The model is named by its key, and AddModel registers it under that name, so the later
  // FindModel checks on file names and keys meet it.
  aModel->SetName(aKey);
  const std::shared_ptr<CreoModelG_BaseStructuredModel> aStructured = myBuilder->BuildStructuredModel(aModel);
  if (!aStructured) {
    return false;
  }
  myModelSet.AddModel(aStructured);
  boost::system::error_code anError;
  const std::uintmax_t aSize = boost::filesystem::file_size(boost::filesystem::path(thePath.ToWString()), anError);
  // A size that cannot be read counts as 0 bytes rather than failing the read.
  myModelSet.AddFileBytes(anError ? 0 : aSize);
  // Members are followed only for models of kind 1 whose structured model is an assembly.
  if (aModel->Kind() == 1) {
    if (auto anAssembly = std::dynamic_pointer_cast<const CreoModelG_StructuredAssemblyModel>(aStructured)) {
      ReadAssemblyMembers(*anAssembly, thePath, theDepth);
    }
  }
  // True when the set holds any model, which includes models registered earlier in the same read,
  // not only this one.
  return !myModelSet.IsEmpty();
}

void CreoImpl_Reader::ReadAssemblyMembers(const CreoModelG_StructuredAssemblyModel& theAssembly,
                                          const Base_UTF16String& thePath, int theDepth)
{
  for (const auto& aRecord : theAssembly.Members) {
    const boost::intrusive_ptr<CreoSchema_Member>& aMember = aRecord.second.Member();
    if (!aMember) {
      continue;
    }
    // An empty file name means the member cannot be mapped to a file; it is logged only when it
    // has a name to show.
    const telva_string aFileName = MemberFileName(aMember->name, aMember->type);
    if (aFileName.empty()) {
      if (!aMember->name.empty()) {
        LogSkippedOnce(4, CreoBase_Texts::RefusedMember + Printable(aMember->name), __LINE__);
      }
      continue;
    }
    // A member already read under this file name is read once, however many assemblies hold it.
    if (myModelSet.FindModel(aFileName)) {
      continue;
    }
    // The top assembly is at depth 0, so an assembly at depth 128 has its members logged and
    // passed over instead of read.
    if (theDepth >= THE_MAX_ASSEMBLY_DEPTH) {
      LogSkippedOnce(4, CreoBase_Texts::DeepMember + Printable(aFileName), __LINE__);
      continue;
    }
    // The member is looked for in the listing of the assembly's own folder, made once per folder
    // and read.
    const CreoImpl_FolderListing& aFolder = MemberFolder(thePath);
    const CreoImpl_MemberFile aFile = aFolder.Find(aFileName);
    if (aFile.Path.IsEmpty()) {
      // Its instance stays empty, and the user is told which file to bring.
      LogSkippedOnce(3,
                     CreoBase_Texts::MissingMember + Printable(aFileName) + CreoBase_Texts::MissingMemberFolder
                       + Printable(aFolder.Folder()) + CreoBase_Texts::MissingMemberEnd,
                     __LINE__);
      continue;
    }
    // A file found under another key (bolt.prt2 for bolt.prt) is read once too: an assembly that finds
    // itself that way would otherwise recurse without end.
    const telva_string aKey = ModelKeyFromPath(aFile.KeyPath);
    if (aKey.empty() || myModelSet.FindModel(aKey) || myFailedKeys.count(aKey) != 0) {
      continue;
    }
    // A member that cannot be read costs its own instances' content, not the assembly; it is tried once.
    try {
      ReadModelWithMembers(aFile.Path, aFile.KeyPath, theDepth + 1);
    } catch (const Base_Exception& anError) {
      // Recording the key lets the key check above pass over this member for every later assembly
      // of the same read.
      myFailedKeys.insert(aKey);
      LogSkippedMember(aFile.Path, anError);
    }
  }
}

void CreoImpl_Reader::LogSkippedOnce(int theLevel, const telva_string& theText, int theLine)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // The insert succeeds only for a text not yet seen, so each distinct text is logged once; while
  // the level is refused, nothing is recorded.
  if (aLogger.CanAccept(theLevel) && myLoggedSkips.insert(theText).second) {
    aLogger.ForcedLog(theLevel, Base_UTF16String(theText), CreoBase_Texts::ReaderLogFile, theLine,
                      CreoBase_Texts::ReaderLogFunction);
  }
}

const CreoImpl_FolderListing& CreoImpl_Reader::MemberFolder(const Base_UTF16String& theAssemblyPath)
{
  const boost::filesystem::path aFolder = CreoImpl_FolderListing::FolderOf(theAssemblyPath);
  // The map slot for a new folder starts empty; the key is the folder path's UTF-8 text.
  std::unique_ptr<CreoImpl_FolderListing>& aListing = myFolders[Base_UTF16String(aFolder.wstring()).ToUTF8()];
  if (!aListing) {
    // The folder is only listed the first time a member is looked for in it.
    aListing.reset(new CreoImpl_FolderListing(aFolder));
  }
  return *aListing;
}

bool CreoImpl_Reader::Transfer(ModelData_Model& theModel)
{
  // Nothing was read, so the document is left untouched.
  if (myModelSet.IsEmpty()) {
    return false;
  }
  return TransferModels(theModel);
}

bool CreoImpl_Reader::TransferModels(ModelData_Model& theModel)
{
  internal::TransferModels(myModelSet, theModel, myParameters.Impl(), myFaceGenerator, ProgressStatus());
  // The transfer itself reports no failure; once models exist this always answers true.
  return true;
}

} // namespace internal
} // namespace telva
