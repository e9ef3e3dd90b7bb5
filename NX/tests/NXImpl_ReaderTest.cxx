#include <NXImpl_Reader.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>

#include "NXTest_PartFile.hxx"
#include "NXTest_SPLMWriter.hxx"

#include <telva/BaseError_UnexpectedFormat.hxx>
#include <telva/BaseError_UnsupportedVersion.hxx>
#include <telva/Base_LogCapture.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/NX_Reader.hxx>

#include <gtest/gtest.h>

#include <set>

using namespace telva::internal;
using telva::Base_UTF16String;

namespace {

//! A part file naming theMembers, as a compound file (NX 10) or a stream-directory file (NX 1953).
std::string PartFile(const std::vector<std::string>& theMembers, bool theCompound, std::int16_t theIndex = 0)
{
  NXTest_PartFile aPart = NXTest_PartFile::Part(theMembers);
  aPart.VersionIndex = theIndex ? theIndex : theCompound ? 52 : 59;
  return theCompound ? aPart.WriteCompound() : aPart.WriteStreamDirectory();
}

std::set<std::string> ReferencedNames(const NXImpl_Reader& theReader)
{
  std::set<std::string> aNames;
  for (const auto& anEntry : theReader.ModelSet().ReferencedModels()) {
    aNames.insert(anEntry.first.ToStdString());
  }
  return aNames;
}

std::string MainName(const NXImpl_Reader& theReader)
{
  const auto& aMain = theReader.ModelSet().MainModel();
  return aMain ? aMain->Name().ToStdString() : std::string("none");
}

//! The level-4 messages that start with thePrefix, less the prefix.
std::vector<std::string> Messages(const telva::Base_LogCapture& theLog, std::string_view thePrefix)
{
  std::vector<std::string> aTexts;
  for (const auto& aRecord : theLog.Records()) {
    const std::string aText = aRecord.Text.ToStdString();
    if (aRecord.Level == 4 && aText.compare(0, thePrefix.size(), thePrefix) == 0) {
      aTexts.push_back(aText.substr(thePrefix.size()));
    }
  }
  return aTexts;
}

} // namespace

TEST(NXImpl_Reader, MissingFileGivesAnEmptySet)
{
  NXImpl_Reader aReader;
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String("/nonexistent/folder/part.prt")));
  EXPECT_FALSE(aReader.ModelSet().MainModel());
  EXPECT_TRUE(aReader.ModelSet().ReferencedModels().empty());
  EXPECT_EQ(aReader.Directory(), Base_UTF16String("/nonexistent/folder"));
  telva::ModelData_Model aDocument;
  EXPECT_FALSE(aReader.Transfer(aDocument));
  EXPECT_EQ(aDocument.NumberOfRoots(), 0u);
}

TEST(NXImpl_Reader, TransferOfAFileWithoutPartLeavesTheDocumentEmpty)
{
  // A read model transfers; without a part in its structure partition there is nothing to place.
  NXTest_TempDir aDir;
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aDir.Write("part.prt", PartFile({}, true)))));
  telva::ModelData_Model aDocument;
  EXPECT_TRUE(aReader.Transfer(aDocument));
  EXPECT_EQ(aDocument.NumberOfRoots(), 0u);
}

TEST(NXImpl_Reader, ReadsReferencedFilesOnceFromTheAssemblyFolder)
{
  NXTest_TempDir aDir;
  const std::string anAbsolute = aDir.Write("elsewhere.prt", PartFile({}, true));
  aDir.Write("outside.prt", PartFile({}, true));
  aDir.Write("asm/sub/inner.prt", PartFile({}, true));
  aDir.Write("asm/a..b.prt", PartFile({}, true));
  // The assembly names itself, b twice, a file that is not there, and names that reach outside its folder.
  const std::string anAssembly =
    aDir.Write("asm/asm.prt", PartFile({"b.prt", "c.prt", "asm.prt", "b.prt", "missing.prt", "../outside.prt",
                                        "sub/inner.prt", anAbsolute, "a..b.prt", "sub\\inner.prt", "C:elsewhere.prt"},
                                       true));
  aDir.Write("asm/b.prt", PartFile({"c.prt", "d.prt"}, false));
  aDir.Write("asm/c.prt", PartFile({}, true));
  aDir.Write("asm/d.prt", PartFile({"asm.prt"}, false));

  telva::Base_LogCapture aLog;
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(anAssembly)));
  EXPECT_EQ(MainName(aReader), "asm");
  // d names the main file: that name shares the main model, and the file is not opened again.
  EXPECT_EQ(ReferencedNames(aReader), (std::set<std::string>{"asm.prt", "b.prt", "c.prt", "d.prt"}));
  EXPECT_EQ(aReader.ModelSet().FindModel(Base_UTF16String("asm.prt")), aReader.ModelSet().MainModel());
  // asm, b, c, d and the missing file, whose second record does not try it again.
  EXPECT_EQ(aReader.NbOpenedFiles(), 5u);
  EXPECT_EQ(aReader.ModelSet().FindModel(Base_UTF16String("b.prt"))->Name(), Base_UTF16String("b"));
  EXPECT_EQ(aReader.ModelSet().FindModel(Base_UTF16String("c.prt"))->Partitions().size(), 3u);

  const std::vector<std::string> aRefused = Messages(aLog, NXBase_HiddenTexts::UnsafeReferenceMessage);
  EXPECT_EQ(std::set<std::string>(aRefused.begin(), aRefused.end()),
            (std::set<std::string>{"../outside.prt", "sub/inner.prt", anAbsolute, "a..b.prt", "sub\\inner.prt",
                                   "C:elsewhere.prt"}));
  EXPECT_EQ(aLog.Count(4), aRefused.size());
  // The missing file is named once, where it was looked for, though two records name it.
  ASSERT_EQ(aLog.Count(3), 1u);
  for (const auto& aRecord : aLog.Records()) {
    if (aRecord.Level == 3) {
      EXPECT_EQ(aRecord.Text.ToStdString(), std::string(NXBase_HiddenTexts::MissingReferenceMessage)
                                              + aReader.Directory().ToStdString() + "/missing.prt");
    }
  }
}

TEST(NXImpl_Reader, ReferencedFileErrorsAreLoggedAndPassedOver)
{
  NXTest_TempDir aDir;
  const std::string anAssembly = aDir.Write("asm.prt", PartFile({"old.prt", "broken.prt", "good.prt"}, false));
  aDir.Write("old.prt", PartFile({}, true, 44));
  aDir.Write("broken.prt", "SPLMSSTR but nothing after");
  aDir.Write("good.prt", PartFile({}, false));

  telva::Base_LogCapture aLog;
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(anAssembly)));
  EXPECT_EQ(ReferencedNames(aReader), (std::set<std::string>{"good.prt"}));
  const auto aRecords = aLog.Records();
  // old.prt and broken.prt, each named twice by the structure table, are opened and logged once.
  ASSERT_EQ(aRecords.size(), 2u);
  EXPECT_EQ(aReader.NbOpenedFiles(), 4u);
  const std::string aPrefix(NXBase_HiddenTexts::SkippedReferenceMessage);
  EXPECT_EQ(aRecords[0].Level, 4);
  // Each is named by the path tried, then the exception's own text: with two damaged members the user
  // must tell which is which.
  const std::string aDueTo(NXBase_HiddenTexts::SkippedReferenceReason);
  const std::string aFolder = aReader.Directory().ToStdString();
  const telva::BaseError_UnsupportedVersion anOld(Base_UTF16String("NX 4"), Base_UTF16String("NX 5"),
                                                  Base_UTF16String("NX 12"));
  EXPECT_EQ(aRecords[0].Text.ToStdString(), aPrefix + aFolder + "/old.prt" + aDueTo + anOld.What().ToStdString());
  EXPECT_EQ(aRecords[0].File, "NX/src/NXImpl/NXImpl_Reader");
  EXPECT_EQ(aRecords[0].Line, 124);
  EXPECT_EQ(aRecords[0].Function,
            "void telva::internal::{anonymous}::DoReadModelAndSubmodels(const telva::Base_UTF16String&, const "
            "telva::Base_UTF16String&, telva::internal::NXBase_ModelSet&, telva::Base_ProgressStatus&)");
  EXPECT_EQ(aRecords[1].Text.ToStdString(),
            aPrefix + aFolder + "/broken.prt" + aDueTo
              + telva::BaseError_UnexpectedFormat(Base_UTF16String("NX")).What().ToStdString());
}

TEST(NXImpl_Reader, EachFileIsOpenedOncePerRead)
{
  // Records that name one damaged file many times, names that open one member under trailing blanks, names
  // cut at a NUL, and names with other control characters. Each file used to be read once per name or per
  // record: 20,000 reads of the damaged file, and a model per alias of the member.
  constexpr int THE_DAMAGED = 10000;
  constexpr int THE_BLANKS = 300;
  constexpr int THE_CUT = 5000;
  std::vector<std::string> aNames;
  for (int i = 0; i < THE_DAMAGED; ++i) {
    aNames.push_back("damaged.prt");
  }
  for (int i = 0; i < THE_BLANKS; ++i) {
    aNames.push_back("member.prt" + std::string(static_cast<std::size_t>(i), ' '));
  }
  for (int i = 0; i < THE_CUT; ++i) {
    aNames.push_back(std::string("member.prt\0", 11) + std::to_string(i));
  }
  aNames.push_back("member.prt\t");
  aNames.push_back("mem\x7F" "ber.prt");
  NXTest_PartFile aMember = NXTest_PartFile::Part();
  aMember.Partitions.push_back({13, 13, NXTest_PartFile::ParasolidBlock(std::string(320000, 'p')), false});
  const std::string anAssembly = PartFile(aNames, false);
  const std::string aMemberFile = aMember.WriteCompound();
  NXTest_KeepCrafted("walk/assembly.prt", anAssembly);
  NXTest_KeepCrafted("walk/member.prt", aMemberFile);
  NXTest_KeepCrafted("walk/damaged.prt", "SPLMSSTR but nothing after");

  NXTest_TempDir aDir;
  aDir.Write("member.prt", aMemberFile);
  aDir.Write("damaged.prt", "SPLMSSTR but nothing after");
  telva::Base_LogCapture aLog(0, 4 * THE_CUT);
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aDir.Write("asm.prt", anAssembly))));
  EXPECT_EQ(aReader.NbOpenedFiles(), 3u);
  EXPECT_EQ(Messages(aLog, NXBase_HiddenTexts::SkippedReferenceMessage).size(), 1u);

  // The blank-ended names share the member's one model.
  const NXBase_ModelSet& aSet = aReader.ModelSet();
  EXPECT_EQ(aSet.ReferencedModels().size(), std::size_t(THE_BLANKS));
  const std::shared_ptr<NXBase_Model> aModel = aSet.FindModel(Base_UTF16String("member.prt"));
  ASSERT_TRUE(aModel);
  for (const auto& anEntry : aSet.ReferencedModels()) {
    EXPECT_EQ(anEntry.second, aModel) << anEntry.first.ToStdString();
  }

  // Names with control characters are refused, once per record as other refused names, shown escaped.
  const std::vector<std::string> aRefused = Messages(aLog, NXBase_HiddenTexts::ControlCharacterReferenceMessage);
  EXPECT_EQ(aRefused.size(), 2u * (THE_CUT + 2));
  const std::set<std::string> aDistinct(aRefused.begin(), aRefused.end());
  EXPECT_TRUE(aDistinct.count("member.prt\\u00000"));
  EXPECT_TRUE(aDistinct.count("member.prt\\u0009"));
  EXPECT_TRUE(aDistinct.count("mem\\u007fber.prt"));
  EXPECT_EQ(aLog.Count(4), aRefused.size() + 1);
}

TEST(NXImpl_Reader, OtherExceptionsLeaveReadFileAndKeepThePreviousSet)
{
  NXTest_TempDir aDir;
  const std::string aGood = aDir.Write("good.prt", PartFile({"other.prt"}, true));
  aDir.Write("other.prt", PartFile({}, true));
  NXTest_SPLMWriter aShortName;
  aShortName.SetVersionHeader(NXTest_PartFile::VersionHeader(59, 1));
  aShortName.AddRawEntry("five5", "x");
  aDir.Write("sub/short.prt", aShortName.Write());
  const std::string aBadAssembly = aDir.Write("sub/asm.prt", PartFile({"short.prt"}, true));
  const std::string aGarbage = aDir.Write("sub/garbage.prt", "not a part file at all");

  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aGood)));
  // A referenced file whose exception is not the library's own stops the whole read.
  EXPECT_THROW(aReader.ReadFile(Base_UTF16String(aBadAssembly)), std::out_of_range);
  EXPECT_EQ(MainName(aReader), "good");
  EXPECT_EQ(ReferencedNames(aReader), (std::set<std::string>{"other.prt"}));
  // Any exception of the main file leaves ReadFile too; only the directory has changed.
  EXPECT_THROW(aReader.ReadFile(Base_UTF16String(aGarbage)), telva::BaseError_UnexpectedFormat);
  EXPECT_EQ(MainName(aReader), "good");
  EXPECT_EQ(aReader.Directory(), Base_UTF16String(aDir.Path() + "/sub"));
}

TEST(NXImpl_Reader, PathsAreTrimmedAndCancellationStopsTheWalk)
{
  NXTest_TempDir aDir;
  const std::string anAssembly = aDir.Write("asm.prt", PartFile({"b.prt"}, false));
  aDir.Write("b.prt", PartFile({}, true));
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String("  " + anAssembly + " \t")));
  EXPECT_EQ(MainName(aReader), "asm");
  EXPECT_EQ(ReferencedNames(aReader), (std::set<std::string>{"b.prt"}));

  NXImpl_Reader aCanceled;
  aCanceled.ProgressStatus().Cancel();
  ASSERT_TRUE(aCanceled.ReadFile(Base_UTF16String(anAssembly)));
  EXPECT_EQ(MainName(aCanceled), "asm");
  EXPECT_TRUE(aCanceled.ModelSet().ReferencedModels().empty());
}

TEST(NXImpl_Reader, NestingBeyondTheBudgetIsPassedOver)
{
  NXTest_TempDir aDir;
  const int aChain = NXImpl_Reader::THE_MAX_REFERENCE_DEPTH + 3;
  for (int i = 0; i < aChain; ++i) {
    const std::vector<std::string> aNext =
      i + 1 < aChain ? std::vector<std::string>{"f" + std::to_string(i + 1) + ".prt"} : std::vector<std::string>{};
    aDir.Write("f" + std::to_string(i) + ".prt", PartFile(aNext, false));
  }
  telva::Base_LogCapture aLog;
  NXImpl_Reader aReader;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aDir.Path() + "/f0.prt")));
  EXPECT_EQ(aReader.ModelSet().ReferencedModels().size(),
            static_cast<std::size_t>(NXImpl_Reader::THE_MAX_REFERENCE_DEPTH));
  const std::string aTooDeep = "f" + std::to_string(NXImpl_Reader::THE_MAX_REFERENCE_DEPTH + 1) + ".prt";
  EXPECT_EQ(Messages(aLog, NXBase_HiddenTexts::DeepReferenceMessage), (std::vector<std::string>{aTooDeep, aTooDeep}));
}

TEST(NXImpl_Reader, SampleAssembliesReadTheirMembers)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  struct Case
  {
    const char* Path;
    const char* Main;
    std::set<std::string> Referenced;
    std::size_t Records;
  };
  // The robotic arm names its own saved name "robotic arm.prt", which is not in the folder: passed over.
  const Case aCases[] = {
    {"robotic-arm-nx10/Robotic_Arm_Assembly.prt",
     "Robotic_Arm_Assembly",
     {"model1.prt", "model2.prt", "model3.prt", "model4.prt"},
     13},
    {"skittle-sorter-nx1953/wheel_assembly.prt", "wheel_assembly", {"wheel.prt", "wheelhouse_2.prt"}, 5},
  };
  for (const Case& aCase : aCases) {
    telva::Base_LogCapture aLog;
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aSamples + "/" + aCase.Path))) << aCase.Path;
    EXPECT_EQ(MainName(aReader), aCase.Main);
    EXPECT_EQ(ReferencedNames(aReader), aCase.Referenced);
    const NXBase_Model& aMain = *aReader.ModelSet().MainModel();
    EXPECT_EQ(aMain.Partitions().size(), 2u);
    ASSERT_TRUE(aMain.PartRecordsByType(6));
    EXPECT_EQ(aMain.PartRecordsByType(6)->records.size(), aCase.Records);
    for (const auto& aMember : aReader.ModelSet().ReferencedModels()) {
      EXPECT_EQ(aMember.second->Partitions().size(), 3u) << aMember.first.ToStdString();
      EXPECT_EQ(aMember.second->TrailingRecords().size(), 1u) << aMember.first.ToStdString();
    }
    // References to objects of classes without drivers are warnings; an object fails only for an embedded
    // object of a newer release's class version that the registry leaves out.
    for (const auto& aRecord : aLog.Records()) {
      if (aRecord.Level >= 4) {
        EXPECT_NE(aRecord.Text.ToStdString().find(NXBase_HiddenTexts::NoDriverForSubobject), std::string::npos)
          << aRecord.Text.ToStdString();
        EXPECT_NE(std::string(aCase.Path).find("nx1953"), std::string::npos) << aRecord.Text.ToStdString();
      }
    }
  }
}

TEST(NXImpl_Reader, EverySampleOpens)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  int aStatus = 0;
  std::istringstream aFiles(NXTest_Run("find '" + aSamples + "' -name '*.prt' | sort", aStatus));
  std::string aPath;
  std::set<std::string> aSets;
  while (std::getline(aFiles, aPath)) {
    NXImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String(aPath))) << aPath;
    const NXBase_Model& aMain = *aReader.ModelSet().MainModel();
    // Format 2 is an inch part.
    EXPECT_TRUE(aMain.FormatNumber() == 1 || aMain.FormatNumber() == 2) << aPath << " " << aMain.FormatNumber();
    EXPECT_TRUE(aMain.PartitionIdByType(1) && aMain.PartitionIdByType(6)) << aPath;
    EXPECT_TRUE(aMain.PartRecordsByType(6)) << aPath;
    aSets.insert(aPath.substr(0, aPath.find('/', aSamples.size() + 1)));
  }
  // Every sample set gives at least one file.
  std::istringstream aFolders(NXTest_Run("find '" + aSamples + "' -mindepth 1 -maxdepth 1 -type d | sort", aStatus));
  std::set<std::string> aFolderSet;
  for (std::string aFolder; std::getline(aFolders, aFolder);) {
    aFolderSet.insert(aFolder);
  }
  EXPECT_FALSE(aFolderSet.empty());
  EXPECT_EQ(aSets, aFolderSet);
}

TEST(NX_Reader, ParametersBelongToTheReader)
{
  telva::NX_Reader aReader;
  const telva::NX_Reader& aConst = aReader;
  EXPECT_EQ(&aReader.Parameters(), &aConst.Parameters());
  telva::NX_ReaderParameters aParameters;
  aParameters.SetShapeHealing(!aReader.Parameters().ShapeHealing());
  aReader.Parameters() = aParameters;
  EXPECT_EQ(aReader.Parameters().ShapeHealing(), aParameters.ShapeHealing());
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String("/nonexistent.prt")));
}
