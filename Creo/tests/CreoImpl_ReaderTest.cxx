#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoImpl_FileKeys.hxx>
#include <CreoImpl_Reader.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoRD_ValueEntry.hxx>
#include <CreoRM_ParsedSections.hxx>

#include "CreoTestSupport.hxx"
#include "TelvaTest_CpuTimer.hxx"

#include <telva/Base_LogCapture.hxx>
#include <telva/Creo_Reader.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_ModelDumper.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

using namespace telva;
using namespace telva::internal;
using CreoTest::B;
using CreoTest::Bytes;

namespace {

//! Stands in for the entity schema and the model generation: the members of an assembly are the
//! (type, name) value pairs under the root of its "NeuAsmSld" section.
class MemberListBuilder : public CreoBase_ModelBuilder
{
public:
  std::shared_ptr<CreoBase_Model> BuildModelFromSections(Base_ProgressStatus& theProgress,
                                                         const ParsedSections& theSections) const override
  {
    std::shared_ptr<CreoBase_Model> aModel = CreoBase_ModelBuilder::BuildModelFromSections(theProgress, theSections);
    auto& aMembers = myMembers[aModel.get()];
    for (const auto& aSection : theSections.sections) {
      const auto& aChildren = aSection.second->Children();
      for (std::size_t i = 0; i + 1 < aChildren.size(); i += 2) {
        aMembers.emplace_back(dynamic_cast<const CreoRD_ValueEntry<int>&>(aChildren[i]).Value(),
                              dynamic_cast<const CreoRD_ValueEntry<telva_string>&>(aChildren[i + 1]).Value());
      }
    }
    return aModel;
  }

  std::shared_ptr<CreoModelG_BaseStructuredModel> BuildStructuredModel(
    const std::shared_ptr<CreoBase_Model>& theModel) const override
  {
    Built.push_back(theModel->Name());
    std::shared_ptr<CreoModelG_BaseStructuredModel> aResult = CreoBase_ModelBuilder::BuildStructuredModel(theModel);
    if (auto anAssembly = std::dynamic_pointer_cast<CreoModelG_StructuredAssemblyModel>(aResult)) {
      std::int32_t anId = 1;
      for (const auto& aMember : myMembers[theModel.get()]) {
        boost::intrusive_ptr<CreoSchema_Member> anEntity(new CreoSchema_Member());
        anEntity->type = aMember.first;
        anEntity->name = aMember.second;
        anAssembly->Members.emplace(anId++, CreoModelG_MemberRecord(anEntity));
      }
    }
    return aResult;
  }

  mutable std::vector<telva_string> Built;

private:
  mutable std::map<const CreoBase_Model*, std::vector<std::pair<int, telva_string>>> myMembers;
};

//! A Creo file whose "NeuAsmSld" root lists the members.
Bytes CreoFile(const std::string& theWord, const std::vector<std::pair<int, std::string>>& theMembers = {})
{
  Bytes aPayload = B({0xE0, 0x00}) + "NeuAsmSld" + '\0' + B({0x01});
  for (const auto& aMember : theMembers) {
    aPayload += B({0xE0, 0x01}) + "type" + '\0' + B({aMember.first});
    aPayload += B({0xE0, 0x03}) + "name" + '\0' + aMember.second + '\0';
  }
  CreoTest::FileBuilder aBuilder;
  aBuilder.Word = theWord;
  aBuilder.Sections = {{"NeuAsmSld", aPayload, true, 9}};
  return aBuilder.Build();
}

//! Fails to build the models of the files it is told, as a format error of their entities would.
class FailingBuilder : public MemberListBuilder
{
public:
  explicit FailingBuilder(std::vector<telva_string> theFailing) : myFailing(std::move(theFailing)) {}

  std::shared_ptr<CreoModelG_BaseStructuredModel> BuildStructuredModel(
    const std::shared_ptr<CreoBase_Model>& theModel) const override
  {
    if (std::find(myFailing.begin(), myFailing.end(), theModel->Name()) != myFailing.end()) {
      Built.push_back(theModel->Name());
      ThrowInvalidSource(std::string("entities of ") + theModel->Name().c_str() + " are damaged");
    }
    return MemberListBuilder::BuildStructuredModel(theModel);
  }

private:
  std::vector<telva_string> myFailing;
};

std::string Key(const char* thePath)
{
  const telva_string aKey = ModelKeyFromPath(Base_UTF16String(thePath));
  return std::string(aKey.begin(), aKey.end());
}

std::string Name(const Base_UTF16String& thePath)
{
  return boost::filesystem::path(thePath.ToStdString()).filename().string();
}

} // namespace

TEST(CreoImpl_FileKeys, KeysAndMemberFileNames)
{
  EXPECT_EQ(Key("/d/bolt.prt.3"), "bolt.prt");
  EXPECT_EQ(Key("/d/bolt.prt"), "bolt.prt");
  EXPECT_EQ(Key("/d/bolt"), "");
  EXPECT_EQ(Key("/d/Top.ASM.2"), "Top.ASM");
  EXPECT_EQ(Key("x.asm.12"), "x.asm");

  EXPECT_EQ(MemberFileName("Sub", 1), "sub.asm");
  EXPECT_EQ(MemberFileName("Bolt", 2), "bolt.prt");
  EXPECT_EQ(MemberFileName("Sub", 7), "sub.unknown");
  EXPECT_EQ(MemberFileName("", 2), "");
  // Member names never lead out of the assembly's folder.
  for (const char* aName : {"../evil", "a/b", "a\\b", "/etc/passwd", "..", "x..y"}) {
    EXPECT_EQ(MemberFileName(aName, 2), "") << aName;
  }
}

TEST(CreoImpl_FileKeys, MemberFileSearch)
{
  CreoTest::TempDir aDir;
  const Base_UTF16String anAssembly((aDir.Path() / "top.asm.1").string());
  for (const char* aName : {"bolt.prt.1", "bolt.prt.2", "bolt.prt.10", "bolt.prt2", "NUT.PRT.3", "nut.prt.1",
                            "washer.prt", "washer.prt.bak", "gear.prt.bak", "gear.prt.007"}) {
    aDir.Write(aName, "x");
  }
  // Saved versions by number: version 10 is newer than version 2, and another model's name that only
  // begins alike ("bolt.prt2") is no version of bolt.prt.
  EXPECT_EQ(Name(FindMemberFile(anAssembly, "bolt.prt").Path), "bolt.prt.10");
  EXPECT_EQ(Name(FindMemberFile(anAssembly, "gear.prt").Path), "gear.prt.007");
  EXPECT_EQ(Name(FindMemberFile(anAssembly, "washer.prt").Path), "washer.prt.bak");
  EXPECT_TRUE(FindMemberFile(anAssembly, "screw.prt").Path.IsEmpty());
  EXPECT_TRUE(FindMemberFile(anAssembly, "").Path.IsEmpty());
  // Compared lower-cased, opened under the real name; the key comes from the lower-cased name.
  const CreoImpl_MemberFile aNut = FindMemberFile(anAssembly, "nut.prt");
  EXPECT_EQ(Name(aNut.Path), "NUT.PRT.3");
  EXPECT_EQ(Name(aNut.KeyPath), "nut.prt.3");
  EXPECT_TRUE(boost::filesystem::exists(aNut.Path.ToStdString()));

  // A listing error leaves the search.
  EXPECT_THROW(FindMemberFile(Base_UTF16String((aDir.Path() / "no-folder" / "a.asm").string()), "bolt.prt"),
               boost::filesystem::filesystem_error);
}

TEST(CreoImpl_Reader, ReadsAnAssemblyWithItsMembersOnce)
{
  CreoTest::TempDir aDir;
  aDir.Write("top.asm.2", CreoFile("ASSEMBLY", {{2, "Bolt"}, {2, "bolt"}, {1, "Sub"}, {1, "Top"}, {2, "../t\x07op"},
                                                {2, "Missing"}, {2, "Miss\x1b[2Jing"}, {1, "../t\x07op"}}));
  aDir.Write("BOLT.PRT.3", CreoFile("PART"));
  aDir.Write("bolt.prt.1", CreoFile("PART"));
  aDir.Write("sub.asm", CreoFile("ASSEMBLY", {{2, "BOLT"}, {1, "sub"}, {2, "MISSING"}}));
  aDir.Write("drawing.prt", CreoFile("DRAWING"));

  auto aBuilder = std::make_shared<MemberListBuilder>();
  CreoImpl_Reader aReader(aBuilder);
  Base_LogCapture aLog(3);
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "top.asm.2").string())));
  // The absent member is named once, by the file looked for, though both assemblies hold it; a name that
  // would lead out of the folder is refused unsearched, once. Control characters from the file are escaped.
  const std::string aFolder = " (looked for in the assembly's folder " + aDir.Path().string() + ")";
  const std::vector<std::pair<int, std::string>> anExpected{
    {3, "Creo member file not found: missing.prt" + aFolder},
    {4, "Creo member name outside the assembly's folder, not looked for: ../t\\u0007op"},
    {3, "Creo member file not found: miss\\u001b[2jing.prt" + aFolder}};
  std::vector<std::pair<int, std::string>> aLogged;
  for (const Base_Logger::Record& aRecord : aLog.Records()) {
    aLogged.emplace_back(aRecord.Level, aRecord.Text.ToStdString());
  }
  EXPECT_EQ(aLogged, anExpected);
  // Members come in the member map's order; each file once.
  std::vector<telva_string> aBuilt = aBuilder->Built;
  std::sort(aBuilt.begin() + 1, aBuilt.end());
  EXPECT_EQ(aBuilt, (std::vector<telva_string>{"top.asm", "bolt.prt", "sub.asm"}));
  EXPECT_EQ(aReader.ModelSet().Models().size(), 3u);
  EXPECT_EQ(aReader.ModelSet().Root()->Name, "top.asm");
  CreoSchema_Member aMember;
  aMember.type = 2;
  aMember.name = "BOLT";
  EXPECT_TRUE(aReader.ModelSet().FindMemberModel(aMember));

  // A second read forgets the first; a file of neither kind gives nothing.
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "bolt.prt.1").string())));
  EXPECT_EQ(aReader.ModelSet().Models().size(), 1u);
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "drawing.prt").string())));
  EXPECT_TRUE(aReader.ModelSet().IsEmpty());
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "noextension").string())));
}

TEST(CreoImpl_Reader, MemberThatFailsIsSkippedWithAMessage)
{
  // top.asm holds bad.prt, sub.asm (which holds bad.prt too and good.prt) and good.prt.
  CreoTest::TempDir aDir;
  aDir.Write("top.asm", CreoFile("ASSEMBLY", {{2, "bad"}, {1, "sub"}, {2, "good"}}));
  aDir.Write("sub.asm.3", CreoFile("ASSEMBLY", {{2, "bad"}, {2, "good"}}));
  aDir.Write("bad.prt.1", CreoFile("PART"));
  aDir.Write("good.prt.1", CreoFile("PART"));
  const auto aBuilder = std::make_shared<FailingBuilder>(std::vector<telva_string>{"bad.prt"});
  CreoImpl_Reader aReader(aBuilder);
  Base_LogCapture aLog(4);
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "top.asm").string())));
  EXPECT_TRUE(aReader.ModelSet().FindModel("top.asm"));
  EXPECT_TRUE(aReader.ModelSet().FindModel("sub.asm"));
  EXPECT_TRUE(aReader.ModelSet().FindModel("good.prt"));
  EXPECT_FALSE(aReader.ModelSet().FindModel("bad.prt"));
  // Told once, with the file and the cause: the second member of that file does not read it again.
  EXPECT_EQ(std::count(aBuilder->Built.begin(), aBuilder->Built.end(), "bad.prt"), 1);
  ASSERT_EQ(1u, aLog.Records().size());
  for (const Base_Logger::Record& aRecord : aLog.Records()) {
    EXPECT_EQ(4, aRecord.Level);
    const std::string aText = aRecord.Text.ToUTF8().c_str();
    EXPECT_EQ(0u, aText.find("Skipped the Creo member file ")) << aText;
    EXPECT_NE(std::string::npos, aText.find("bad.prt.1 due to: entities of bad.prt are damaged")) << aText;
  }

  // The file itself read alone: its error leaves ReadFile, and the reader holds nothing.
  EXPECT_THROW(aReader.ReadFile(Base_UTF16String((aDir.Path() / "bad.prt.1").string())), CreoRD_InvalidSource);
  EXPECT_TRUE(aReader.ModelSet().IsEmpty());
}

TEST(CreoImpl_Reader, MembersBelowTheDepthLimitAreNamed)
{
  // A chain of assemblies two deeper than the limit: the last one read names its member (twice) and is told
  // once that it was not read.
  const int aChain = CreoImpl_Reader::THE_MAX_ASSEMBLY_DEPTH + 2;
  CreoTest::TempDir aDir;
  for (int i = 0; i < aChain; ++i) {
    const std::string aNext = "a" + std::to_string(i + 1);
    aDir.Write("a" + std::to_string(i) + ".asm",
               i + 1 < aChain ? CreoFile("ASSEMBLY", {{1, aNext}, {1, aNext}}) : CreoFile("ASSEMBLY"));
  }
  CreoImpl_Reader aReader(std::make_shared<MemberListBuilder>());
  Base_LogCapture aLog(3);
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "a0.asm").string())));
  EXPECT_EQ(aReader.ModelSet().Models().size(), std::size_t(CreoImpl_Reader::THE_MAX_ASSEMBLY_DEPTH + 1));
  ASSERT_EQ(aLog.Records().size(), 1u);
  EXPECT_EQ(aLog.Records()[0].Level, 4);
  EXPECT_EQ(aLog.Records()[0].Text.ToStdString(),
            "Creo member nested too deeply, not read: a" + std::to_string(aChain - 1) + ".asm");
}

TEST(CreoImpl_Reader, EntitiesNestedAsDeepAsTheDecoderAcceptsAreBuilt)
{
  // A face of revolution whose curve is a surface of revolution whose curve is ... more levels than the
  // decoder opens: the section keeps what it decoded, and the model build takes all of it.
  Bytes aPayload = B({0xE0, 0x00}) + "VisibGeom" + '\0' + B({0x01});
  aPayload += B({0xE0, 0x00}) + "srf_rev" + '\0' + B({0x01}) + B({0xE0, 0x01}) + "id" + '\0' + B({0x01});
  for (std::size_t aLevel = 0; aLevel < THE_MAX_ENTITY_DEPTH + 8; ++aLevel) {
    aPayload += B({0xE0, 0x00}) + "curve(srf_rev)" + '\0' + B({0x01});
  }
  CreoTest::FileBuilder aFile;
  aFile.Sections = {{"VisibGeom", aPayload, true, 9}};
  CreoTest::TempDir aDir;
  const std::string aPath = aDir.Write("deep.prt", aFile.Build());
  Base_LogCapture aLog(4);
  CreoImpl_Reader aReader;
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(aPath)));
  ASSERT_EQ(1u, aLog.Records().size());
  EXPECT_NE(std::string::npos, aLog.Records()[0].Text.ToUTF8().find("Entities nested too deep"));
}

TEST(CreoImpl_Reader, TheFolderIsListedOncePerRead)
{
  // 5000 members that are not in a folder of 1000 files, then one that is: listing the folder for each
  // member would go through five million entries.
  CreoTest::TempDir aDir;
  for (int i = 0; i < 1000; ++i) {
    aDir.Write("filler" + std::to_string(i) + ".txt", "x");
  }
  std::vector<std::pair<int, std::string>> aMembers;
  for (int i = 0; i < 5000; ++i) {
    aMembers.emplace_back(2, "missing" + std::to_string(i));
  }
  aMembers.emplace_back(2, "Bolt");
  aDir.Write("top.asm", CreoFile("ASSEMBLY", aMembers));
  aDir.Write("bolt.prt.2", CreoFile("PART"));
  auto aBuilder = std::make_shared<MemberListBuilder>();
  CreoImpl_Reader aReader(aBuilder);
  const TelvaTest_CpuTimer aTimer;
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "top.asm").string())));
  const double aSeconds = aTimer.Seconds();
  EXPECT_EQ(aBuilder->Built, (std::vector<telva_string>{"top.asm", "bolt.prt"}));
  EXPECT_LT(aSeconds, 5.0);

  // A file added between two reads is seen by the second.
  aDir.Write("missing7.prt", CreoFile("PART"));
  ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "top.asm").string())));
  EXPECT_EQ(aReader.ModelSet().Models().size(), 3u);
}

TEST(CreoImpl_Reader, MemberFoundUnderAnotherKeyIsReadOnce)
{
  // ring.asmx names the member ring.asm, which only ring.asmx itself begins with.
  CreoTest::TempDir aDir;
  aDir.Write("ring.asmx", CreoFile("ASSEMBLY", {{1, "ring"}}));
  auto aBuilder = std::make_shared<MemberListBuilder>();
  CreoImpl_Reader aReader(aBuilder);
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "ring.asmx").string())));
  EXPECT_EQ(aBuilder->Built.size(), 1u);
}

TEST(CreoImpl_Reader, AssemblyWithoutFolderSearchesTheWorkingFolder)
{
  CreoTest::TempDir aDir;
  aDir.Write("top.asm", CreoFile("ASSEMBLY", {{2, "part"}}));
  aDir.Write("part.prt.4", CreoFile("PART"));
  const boost::filesystem::path aPrevious = boost::filesystem::current_path();
  boost::filesystem::current_path(aDir.Path());
  auto aBuilder = std::make_shared<MemberListBuilder>();
  CreoImpl_Reader aReader(aBuilder);
  const bool aRead = aReader.ReadFile(Base_UTF16String("top.asm"));
  boost::filesystem::current_path(aPrevious);
  EXPECT_TRUE(aRead);
  EXPECT_EQ(aBuilder->Built, (std::vector<telva_string>{"top.asm", "part.prt"}));
}

namespace {

void PutDefinition(Bytes& theOut, int theType, const char* theName)
{
  theOut += B({0xE0, theType}) + theName + '\0';
}

void PutInt(Bytes& theOut, std::uint32_t theValue)
{
  theOut += B({0xEB, int(theValue >> 24), int((theValue >> 16) & 0xFF), int((theValue >> 8) & 0xFF),
               int(theValue & 0xFF)});
}

void PutVector(Bytes& theOut, double theX, double theY, double theZ)
{
  theOut += B({0xF8, 3});
  for (const double aValue : {theX, theY, theZ}) {
    std::uint64_t aBits = 0;
    std::memcpy(&aBits, &aValue, sizeof(aBits));
    theOut.push_back(char(0xED));
    for (int i = 7; i >= 0; --i) {
      theOut.push_back(char((aBits >> (8 * i)) & 0xFF));
    }
  }
}

//! An assembly file as real ones hold their members: one entity array of placed members of type
//! theType named theName, and theFiller bytes in a section that is not read.
Bytes AssemblyFile(std::size_t theCount, int theType, const std::string& theName, std::size_t theFiller)
{
  Bytes aPayload;
  PutDefinition(aPayload, 0, "Sld_NeutAssem");
  aPayload.push_back(char(0x01));
  PutDefinition(aPayload, 0, "neut_assem");
  aPayload.push_back(char(0x01));
  PutDefinition(aPayload, 0, "members");
  aPayload.push_back(char(0xF8));
  PutInt(aPayload, static_cast<std::uint32_t>(theCount));
  for (std::size_t i = 0; i < theCount; ++i) {
    const bool aFirst = i == 0;
    aPayload += B({0xF7, 0x03, 0x01});
    if (aFirst) PutDefinition(aPayload, 1, "id");
    PutInt(aPayload, static_cast<std::uint32_t>(100 + i));
    if (aFirst) PutDefinition(aPayload, 1, "type");
    PutInt(aPayload, static_cast<std::uint32_t>(theType));
    if (aFirst) PutDefinition(aPayload, 3, "name");
    aPayload += theName + '\0';
    if (aFirst) PutDefinition(aPayload, 3, "family_name");
    aPayload += theName + '\0';
    for (const char* anAxis : {"e1", "e2", "e3"}) {
      if (aFirst) PutDefinition(aPayload, 2, anAxis);
      PutVector(aPayload, anAxis[1] == '1', anAxis[1] == '2', anAxis[1] == '3');
    }
    if (aFirst) PutDefinition(aPayload, 2, "origin");
    PutVector(aPayload, double(i) * 10.0, 0.0, 0.0);
    if (aFirst) {
      aPayload.push_back(char(0xF1));
    }
  }
  CreoTest::FileBuilder aBuilder;
  aBuilder.Word = "ASSEMBLY";
  aBuilder.Sections = {{"NeuAsmSld", aPayload, true, 9}, {"Filler", Bytes(theFiller, 'x'), false, 9}};
  return aBuilder.Build();
}

} // namespace

TEST(CreoImpl_Reader, AssembliesThatMultiplyTheirOccurrencesStayWithinTheirBudget)
{
  // a.asm places b.asm 100 times, b.asm c.asm 100 times, c.asm the part 100 times: a million occurrences.
  // Small files walk a small part of them; files of a megabyte the most that any set walks.
  for (const std::size_t aFiller : {std::size_t(0), std::size_t(1) << 20}) {
    CreoTest::TempDir aDir;
    aDir.Write("a.asm", AssemblyFile(100, 1, "B", aFiller));
    aDir.Write("b.asm", AssemblyFile(100, 1, "C", 0));
    aDir.Write("c.asm", AssemblyFile(100, 2, "P", 0));
    aDir.Write("p.prt", CreoFile("PART"));
    Base_LogCapture aLog(4);
    CreoTest::HeapWatch::Reset();
    CreoImpl_Reader aReader;
    ASSERT_TRUE(aReader.ReadFile(Base_UTF16String((aDir.Path() / "a.asm").string())));
    EXPECT_EQ(4u, aReader.ModelSet().Models().size());
    ModelData_Model aModel;
    ASSERT_TRUE(aReader.Transfer(aModel));
    // Uncoloured occurrences share their elements: the document grows with the member records (two lines
    // each), not with the occurrences.
    const std::string aDump = ModelData_ModelDumper::Dump(aModel);
    EXPECT_LT(std::count(aDump.begin(), aDump.end(), '\n'), 700);
    ASSERT_EQ(1u, aLog.Records().size());
    EXPECT_NE(std::string::npos, aLog.Records()[0].Text.ToUTF8().find("exceed the budget of "));
    EXPECT_LT(CreoTest::HeapWatch::PeakGrowth(), std::size_t(256) << 20);
  }
}

TEST(Creo_Reader, PublicReaderReadsRealFiles)
{
  Creo_Reader aReader;
  EXPECT_TRUE(aReader.Parameters().ShapeHealing()) << "shapes are healed unless the caller turns it off";
  Creo_ReaderParameters aParameters;
  aParameters.SetShapeHealing(false);
  aReader.SetParameters(aParameters);
  EXPECT_FALSE(aReader.Parameters().ShapeHealing());
  EXPECT_NE(aReader.Parameters().Impl(), aParameters.Impl());

  const boost::filesystem::path aSample =
    boost::filesystem::path(TELVA_SAMPLES_DIR) / "creo" / "vahana-skid-creo3" / "skid_assem.asm";
  if (!boost::filesystem::exists(aSample)) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  EXPECT_TRUE(aReader.ReadFile(Base_UTF16String(aSample.string())));
  EXPECT_FALSE(aReader.ReadFile(Base_UTF16String(
    (boost::filesystem::path(TELVA_SAMPLES_DIR) / "creo" / "equiso-proe2001-wf5" / "rj.prt.1").string())));
}
