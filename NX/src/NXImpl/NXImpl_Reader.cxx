#include <NXImpl_Reader.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXModelG_ProductStructureVisitorWithConverter.hxx>
#include <NXModelG_TransferContext.hxx>
#include <NXRM_ModelLoader.hxx>
#include <NXRM_Storage.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/Base_ProgressScope.hxx>
#include <telva/Base_UTF16StringHash.hxx>
#include <telva/ModelG_ReaderHelper.hxx>

#include <algorithm>
#include <locale>
#include <string>
#include <unordered_map>

namespace telva {
namespace internal {

namespace {

const char THE_LOG_FILE[] = "NX/src/NXImpl/NXImpl_Reader";
const char THE_LOG_FUNCTION[] =
  "void telva::internal::{anonymous}::DoReadModelAndSubmodels(const telva::Base_UTF16String&, const "
  "telva::Base_UTF16String&, telva::internal::NXBase_ModelSet&, telva::Base_ProgressStatus&)";
constexpr int THE_SKIPPED_FILE_LINE = 124;
constexpr std::int32_t THE_STRUCTURE_PARTITION = 6;

void LogSkipped(std::string_view thePrefix, const Base_UTF16String& theText, int theLine, int theLevel = 4)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(theLevel)) {
    aLogger.ForcedLog(theLevel, Base_UTF16String(telva_string(thePrefix)) + theText, THE_LOG_FILE, theLine,
                      THE_LOG_FUNCTION);
  }
}

//! The path without white space at its ends (as the default locale classifies wide characters).
Base_UTF16String Trimmed(const Base_UTF16String& thePath)
{
  const std::wstring aWide = thePath.ToWString();
  const std::locale aLocale;
  const auto& aType = std::use_facet<std::ctype<wchar_t>>(aLocale);
  std::size_t anEnd = aWide.size();
  while (anEnd > 0 && aType.is(std::ctype_base::space, aWide[anEnd - 1])) {
    --anEnd;
  }
  std::size_t aBegin = 0;
  while (aBegin < anEnd && aType.is(std::ctype_base::space, aWide[aBegin])) {
    ++aBegin;
  }
  return Base_UTF16String(aWide.substr(aBegin, anEnd - aBegin));
}

//! The path that is opened for a file name of the directory.
Base_UTF16String OpenedPath(const Base_UTF16String& theDirectory, const Base_UTF16String& theFileName)
{
  return Trimmed(theDirectory + Base_UTF16String("/") + theFileName);
}

//! Part records name files of the assembly's own folder: a name with a path separator or "..", or an
//! absolute one, would reach elsewhere and is not opened.
bool IsPlainFileName(const Base_UTF16String& theName)
{
  const auto& aData = theName.Data();
  if (aData.find_first_of(u"/\\") != Base_UTF16String::StringType::npos
      || aData.find(u"..") != Base_UTF16String::StringType::npos) {
    return false;
  }
  const bool aDrive = aData.size() >= 2 && aData[1] == u':'
                      && ((aData[0] >= u'a' && aData[0] <= u'z') || (aData[0] >= u'A' && aData[0] <= u'Z'));
  return !aDrive;
}

//! A control character cuts or bends the path the system opens (a NUL ends it), so names that differ in
//! it would open one file under many names.
bool HasControlCharacter(const Base_UTF16String& theName)
{
  const auto& aData = theName.Data();
  return std::any_of(aData.begin(), aData.end(), Base_Helper::IsControlCharacter);
}

//! The state of one ReadFile's walk: the set it fills and, by the path opened, every file it has opened:
//! the model read from it, or null when it could not be opened or its read failed. Names that differ but
//! open one path (surrounding blanks) share its model, and a failed file is neither opened nor logged again.
struct ReadWalk
{
  typedef std::unordered_map<Base_UTF16String, std::shared_ptr<NXBase_Model>, Base_UTF16StringHash,
                             std::equal_to<Base_UTF16String>,
                             Base_Allocator<std::pair<const Base_UTF16String, std::shared_ptr<NXBase_Model>>>>
    OpenedMap;

  NXBase_ModelSet& modelSet;
  Base_ProgressStatus& status;
  OpenedMap opened;
};

void DoReadModelAndSubmodels(const Base_UTF16String& theFileName, const Base_UTF16String& theDirectory,
                             ReadWalk& theWalk, int theDepth)
{
  const Base_UTF16String aPath = OpenedPath(theDirectory, theFileName);
  // Entered as failed until the model is read: an exception leaves it so.
  std::shared_ptr<NXBase_Model>& anOpened = theWalk.opened.emplace(aPath, nullptr).first->second;
  std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(aPath);
  Base_ProgressStatus& theStatus = theWalk.status;
  NXBase_ModelSet& theModelSet = theWalk.modelSet;
  ModelLoadState aState;
  aState.missingDriverMode = 0;
  aState.progress = theStatus;
  {
    Base_ProgressScope aScope(theStatus, 60.0f);
    if (!aStorage) {
      // The main file keeps its silent "no model"; a member that is absent leaves its instances empty, and the
      // user must learn which file to bring. The walk opens each path once, so it is named once.
      if (theDepth > 0) {
        LogSkipped(NXBase_HiddenTexts::MissingReferenceMessage, aPath, __LINE__, 3);
      }
      return;
    }
    ReadModel(aState, *aStorage);
  }
  const std::shared_ptr<NXBase_Model> aModel = aState.model;
  anOpened = aModel;
  if (!theModelSet.MainModel()) {
    theModelSet.SetMainModel(aModel);
  } else {
    theModelSet.AddModel(theFileName, aModel);
  }

  const NXBase_PartRecordTable* aTable = aModel->PartRecordsByType(THE_STRUCTURE_PARTITION);
  if (!aTable) {
    return;
  }
  Base_ProgressScope aScope(theStatus, 40.0f);
  aScope.SetRange(0, static_cast<double>(aTable->records.size()));
  for (const NXBase_PartRecord& aRecord : aTable->records) {
    if (theStatus.WasCanceled()) {
      break;
    }
    Base_ProgressScope anItemScope(aScope, 1.0f);
    const Base_UTF16String aName(aRecord.FileName());
    if (aName == theFileName || theModelSet.FindModel(aName)) {
      continue;
    }
    if (HasControlCharacter(aName)) {
      LogSkipped(NXBase_HiddenTexts::ControlCharacterReferenceMessage, Base_Helper::Printable(aName), __LINE__);
      continue;
    }
    if (!IsPlainFileName(aName)) {
      LogSkipped(NXBase_HiddenTexts::UnsafeReferenceMessage, aName, __LINE__);
      continue;
    }
    const Base_UTF16String aPath = OpenedPath(theDirectory, aName);
    const auto anEarlier = theWalk.opened.find(aPath);
    if (anEarlier != theWalk.opened.end()) {
      // Another name of a file this read has opened (the main file too): the name shares its model.
      if (anEarlier->second) {
        theModelSet.AddModel(aName, anEarlier->second);
      }
      continue;
    }
    if (theDepth >= NXImpl_Reader::THE_MAX_REFERENCE_DEPTH) {
      LogSkipped(NXBase_HiddenTexts::DeepReferenceMessage, aName, __LINE__);
      continue;
    }
    try {
      DoReadModelAndSubmodels(Base_UTF16String(aName), theDirectory, theWalk, theDepth + 1);
    } catch (const Base_Exception& anError) {
      // Named by the path tried, as an absent file is: with several damaged members the user must tell
      // which is which.
      LogSkipped(NXBase_HiddenTexts::SkippedReferenceMessage,
                 aPath + Base_UTF16String(telva_string(NXBase_HiddenTexts::SkippedReferenceReason)) + anError.What(),
                 THE_SKIPPED_FILE_LINE);
    }
  }
}

NXBase_ModelSet ReadModelAndSubmodels(NXImpl_Reader& theReader, const Base_UTF16String& thePath,
                                      Base_UTF16String& theDirectory, std::size_t& theNbOpened)
{
  NXBase_ModelSet aModelSet;
  theDirectory = Base_Helper::FileDir(thePath);
  const Base_UTF16String aFileName = Base_Helper::FileName(thePath);
  ReadWalk aWalk{aModelSet, theReader.ProgressStatus(), ReadWalk::OpenedMap()};
  aWalk.opened.max_load_factor(1.0f);
  try {
    DoReadModelAndSubmodels(aFileName, theDirectory, aWalk, 0);
  } catch (...) {
    theNbOpened = aWalk.opened.size();
    throw;
  }
  theNbOpened = aWalk.opened.size();
  return aModelSet;
}

} // namespace

NXImpl_Reader::NXImpl_Reader()
{
  Base_Helper::InitStatic();
}

NXImpl_Reader::~NXImpl_Reader() = default;

bool NXImpl_Reader::ReadFile(const Base_UTF16String& thePath)
{
  myModelSet = ReadModelAndSubmodels(*this, thePath, myDirectory, myNbOpenedFiles);
  return myModelSet.MainModel() != nullptr;
}

bool NXImpl_Reader::Transfer(ModelData_Model& theModel)
{
  if (!myModelSet.MainModel()) {
    return false;
  }
  {
    TransferContext aContext(theModel, myParameters);
    NXModelG_ProductStructureVisitorWithConverter aConverter(&aContext);
    aConverter.Traverse(myModelSet);
  }
  ModelG_ReaderHelper::FinalizeImport(theModel, *myParameters.Impl(), ProgressStatus());
  return true;
}

} // namespace internal
} // namespace telva
