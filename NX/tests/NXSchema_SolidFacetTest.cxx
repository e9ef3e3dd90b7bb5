// Solid topology, SO records and facet bodies: the stored layout of each version form, read from partitions
// of our own writer with the class names real files carry.
#include "NXRM_OMPartitionWriter.hxx"
#include "NXTest_PartFile.hxx"

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_OMParser.hxx>
#include <NXRM_PartitionDirectory.hxx>
#include <NXRM_Storage.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>
#include <NXSchema_Meta_OptStringValue.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_SO_SO.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>
#include <NXSchema_SolidTopol_SolidEdge.hxx>
#include <NXSchema_SolidTopol_SolidFace.hxx>

#include <telva/Base_LogCapture.hxx>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace telva;
using namespace telva::internal;

namespace {

std::string Stored(const char* theName)
{
  return std::string(NXBase_HiddenTexts::ClassPrefix) + theName;
}

//! Class-table indices of the record-manager chain that every writer of this file starts with.
enum Chain : std::int16_t
{
  Versioned,
  Entity,
  Displayable,
  SubObjectRoot,
};

//! The record-manager chain at version 40 and the sub-object root; one object of the versioned class fills
//! object 0, which the object table drops. Above format 9 a class takes its module's version, so each class
//! that a test gives its own version needs a module of its own.
NXRM_OMPartitionWriter ChainWriter()
{
  NXRM_OMPartitionWriter aWriter;
  aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_VersionedObject), 1, -1, 1);
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_Entity), 40, Versioned, 0, "UGS::RM");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::RM_DisplayableEntity), 40, Entity, 0, "UGS::RM");
  aWriter.AddClass(Stored(NXBase_HiddenTexts::SubObjectClass), 1, -1, 0, "UGS::OM::Sub");
  return aWriter;
}

//! The versioned, entity and displayable parts of a version-40 record: colour theColor.
void WriteDisplayablePart(NXRM_OMRecordWriter& theRecord, std::int16_t theColor = 7)
{
  theRecord.Int16(1).Int16(2).Index(-1).Int16(-1).Int16(3).Int16(4).Int16(5).Int16(6);
  theRecord.Int32(0).Int16(theColor).Int16(9);
}

//! Parses the partition with theRecord as object 1 and one external entity (id 2).
std::unique_ptr<NXRM_OMParser> ParseSingle(NXRM_OMPartitionWriter& theWriter, const NXRM_OMRecordWriter& theRecord)
{
  NXRM_OMRecordWriter aFirst = theWriter.Record();
  aFirst.Int16(0).Int16(0);
  theWriter.objects = {aFirst.Data(), theRecord.Data()};
  theWriter.persistentIds = {76, 77};
  theWriter.strings = {{"xpart.prtR", "", 0}};
  theWriter.externals = {{0, 55, 3, 4}};
  theWriter.trailingBytes = 12;
  const std::vector<std::uint8_t> aBytes = theWriter.Write();
  std::unique_ptr<NXRM_OMParser> aParser(new NXRM_OMParser(0, 1));
  Base_ByteView aView(aBytes.data(), aBytes.size());
  aParser->Parse(aView);
  EXPECT_EQ(0u, aParser->NbFailedObjects());
  EXPECT_EQ(0u, aParser->NbUnreadTails());
  return aParser;
}

//! The topology and sub-body classes at theVersion, under the displayable entity; returns the sub-body's index.
std::int16_t AddTopology(NXRM_OMPartitionWriter& theWriter, int theVersion)
{
  const std::int16_t aTopol =
    theWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_Topol), theVersion, Displayable, 0, "UGS::Solid");
  return theWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_SubBody), theVersion, aTopol, 0, "UGS::Solid");
}

TEST(NXSchema_SolidFacetTest, FaceAndEdgeLayoutsByVersion)
{
  // A face reads its reference from version 15; an edge adds nothing to the sub-body part.
  for (const int aVersion : {6, 14, 15, 21}) {
    for (const bool anEdge : {false, true}) {
      SCOPED_TRACE(std::to_string(aVersion) + (anEdge ? " edge" : " face"));
      NXRM_OMPartitionWriter aWriter = ChainWriter();
      const std::int16_t aSubBody = AddTopology(aWriter, aVersion);
      aWriter.AddClass(Stored(anEdge ? NXBase_HiddenTexts::Solid_Edge : NXBase_HiddenTexts::Solid_Face), aVersion,
                       aSubBody, 1, "UGS::Solid");
      NXRM_OMRecordWriter aRecord = aWriter.Record();
      WriteDisplayablePart(aRecord);
      aRecord.Int32(3).Int32(1234).Int16(-5).Int16(8); // partition, entity, Parasolid short, auxShort
      aRecord.Index(2);                                // subBodyReference
      if (!anEdge) {
        if (aVersion >= 15) {
          aRecord.Index(2);
        }
        aRecord.Int16(42);
      }
      const auto aParser = ParseSingle(aWriter, aRecord);
      const auto* aSub = dynamic_cast<const NXSchema_SolidTopol_SolidSubBody*>(aParser->Partition()->Find(1).get());
      ASSERT_TRUE(aSub);
      const NXSchema_BaseEntity* anExternal = aParser->Partition()->Find(2).get();
      EXPECT_EQ(7, aSub->colorIndex);
      EXPECT_EQ(3, aSub->parasolidPartitionId);
      EXPECT_EQ(1234, aSub->parasolidEntityId);
      EXPECT_EQ(-5, aSub->parasolidShort);
      EXPECT_EQ(8, aSub->auxShort);
      EXPECT_EQ(anExternal, aSub->subBodyReference);
      EXPECT_EQ(anEdge, dynamic_cast<const NXSchema_SolidTopol_SolidEdge*>(aSub) != nullptr);
      if (const auto* aFace = dynamic_cast<const NXSchema_SolidTopol_SolidFace*>(aSub)) {
        EXPECT_EQ(aVersion >= 15 ? anExternal : nullptr, aFace->faceReference);
        EXPECT_EQ(42, aFace->faceShort);
      }
    }
  }
}

TEST(NXSchema_SolidFacetTest, BodyLayoutsByVersion)
{
  // The topology set is an embedded ordered set; bodyFlag is stored from version 21.
  for (const int aVersion : {6, 20, 21}) {
    SCOPED_TRACE(aVersion);
    NXRM_OMPartitionWriter aWriter = ChainWriter();
    const std::int16_t aTopol =
      aWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_Topol), aVersion, Displayable, 0, "UGS::Solid");
    const std::int16_t anOset = aWriter.AddClass(Stored(NXBase_HiddenTexts::Meta_Oset), 1, SubObjectRoot, 0);
    aWriter.AddClass(Stored(NXBase_HiddenTexts::Solid_Body), aVersion, aTopol, 1, "UGS::Solid");
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    WriteDisplayablePart(aRecord);
    aRecord.Int32(3).Int32(99).Int16(0).Int16(0);
    aRecord.Int16(anOset).Byte(1).Int32(2).Index(1).Index(2).Int32(0).Int32(0); // topologySet: the body, external
    aRecord.Int16(-1).Int16(-1).Int32(17);                                      // auxSubObjectB, A, bodyId
    if (aVersion >= 21) {
      aRecord.Byte(1);
    }
    const auto aParser = ParseSingle(aWriter, aRecord);
    const auto* aBody = dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(aParser->Partition()->Find(1).get());
    ASSERT_TRUE(aBody);
    EXPECT_EQ(99, aBody->parasolidEntityId);
    const auto* aSet = dynamic_cast<const NXSchema_Meta_Oset*>(aBody->topologySet.get());
    ASSERT_TRUE(aSet);
    ASSERT_EQ(2u, aSet->members.size());
    EXPECT_EQ(aBody, dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(aSet->members[0]));
    EXPECT_FALSE(aBody->auxSubObjectB);
    EXPECT_EQ(17, aBody->bodyId);
    EXPECT_EQ(aVersion >= 21, aBody->bodyFlag);
  }
}

TEST(NXSchema_SolidFacetTest, SOLayoutsByVersion)
{
  // soValue from version 14, soSubObject before it from 17, after the displayable part.
  for (const int aVersion : {9, 13, 14, 16, 17, 18}) {
    SCOPED_TRACE(aVersion);
    NXRM_OMPartitionWriter aWriter = ChainWriter();
    aWriter.AddClass(Stored(NXBase_HiddenTexts::SO_Parms), aVersion, Displayable, 1, "UGS::SO");
    NXRM_OMRecordWriter aRecord = aWriter.Record();
    WriteDisplayablePart(aRecord, 11);
    if (aVersion >= 17) {
      aRecord.Int16(-1);
    }
    if (aVersion >= 14) {
      aRecord.Int32(-9);
    }
    const auto aParser = ParseSingle(aWriter, aRecord);
    const auto* anSO = dynamic_cast<const NXSchema_SO_SO*>(aParser->Partition()->Find(1).get());
    ASSERT_TRUE(anSO);
    EXPECT_EQ(11, anSO->colorIndex);
    EXPECT_EQ(aVersion >= 14 ? -9 : 0, anSO->soValue);
    EXPECT_FALSE(anSO->soSubObject);
  }
}

TEST(NXSchema_SolidFacetTest, FacetBodyLayoutsByVersion)
{
  // The facet-body part: two more shorts from 34. The JT body: a reference from 10. Its levels: a sub-object
  // from 11, two more lists from 12, and six fixed words that take four bytes each even when packed.
  struct Case
  {
    int facetVersion;
    int jtVersion;
  };
  const Case THE_CASES[] = {{33, 8}, {34, 9}, {38, 10}, {40, 11}, {40, 12}, {40, 13}};
  for (const bool aPacked : {true, false}) {
    for (const Case& aCase : THE_CASES) {
      SCOPED_TRACE(std::to_string(aCase.facetVersion) + "/" + std::to_string(aCase.jtVersion)
                   + (aPacked ? " packed" : " plain"));
      NXRM_OMPartitionWriter aWriter = ChainWriter();
      aWriter.flags = aPacked ? 0x4 | 0x100 : 0x100;
      const std::int16_t aFacet =
        aWriter.AddClass(Stored(NXBase_HiddenTexts::FACET_Body), aCase.facetVersion, Displayable, 0, "UGS::FACET");
      const std::int16_t aLevel = aWriter.AddClass(Stored(NXBase_HiddenTexts::FacetJT_BodyLOD), aCase.jtVersion,
                                                   SubObjectRoot, 0, "UGS::Facet::JT");
      aWriter.AddClass(Stored(NXBase_HiddenTexts::FacetJT_Body), aCase.jtVersion, aFacet, 1, "UGS::Facet::JT");
      NXRM_OMRecordWriter aRecord = aWriter.Record();
      WriteDisplayablePart(aRecord);
      aRecord.Int32(21);
      if (aCase.facetVersion >= 34) {
        aRecord.Int16(22).Int16(23);
      }
      aRecord.Byte(1).Byte(0).Byte(1); // flag2, flag3, flag1
      aRecord.Byte(1).Int32(2);        // two levels of detail
      for (int i = 0; i < 2; ++i) {
        aRecord.Int16(aLevel);
        aRecord.Byte(0).Byte(0).Byte(1).Int32(2).Int32(5).Int32(6).Byte(0); // colorIndices 5, 6
        if (aCase.jtVersion >= 12) {
          aRecord.Byte(0).Byte(0);
        }
        if (aCase.jtVersion >= 11) {
          aRecord.Int16(-1);
        }
        for (std::uint32_t aWord = 1; aWord <= 6; ++aWord) {
          aRecord.Fixed32(0x01000000u * aWord + 7);
        }
        aRecord.Int32(31).Byte(static_cast<std::uint8_t>(i)).Byte(i == 1 ? 1 : 0);
      }
      aRecord.TaggedText("jt");
      if (aCase.jtVersion >= 10) {
        aRecord.Index(2);
      }
      aRecord.Int32(32);
      const auto aParser = ParseSingle(aWriter, aRecord);
      const auto* aBody = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBody*>(aParser->Partition()->Find(1).get());
      ASSERT_TRUE(aBody);
      EXPECT_EQ(21, aBody->NXSchema_FACET_FACETBody::intValue);
      EXPECT_EQ(aCase.facetVersion >= 34 ? 22 : 0, aBody->shortValue1);
      EXPECT_EQ(aCase.facetVersion >= 34 ? 23 : 0, aBody->shortValue2);
      EXPECT_TRUE(aBody->flag2);
      EXPECT_FALSE(aBody->flag3);
      EXPECT_TRUE(aBody->flag1);
      EXPECT_EQ(aCase.jtVersion >= 10 ? aParser->Partition()->Find(2).get() : nullptr, aBody->reference);
      EXPECT_EQ(32, aBody->NXSchema_FacetJTJT_FacetJTBody::intValue);
      ASSERT_EQ(2u, aBody->levelsOfDetail.size());
      for (int i = 0; i < 2; ++i) {
        const auto* aLOD = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBodyLOD*>(aBody->levelsOfDetail[i].get());
        ASSERT_TRUE(aLOD);
        EXPECT_EQ((NXSchema_Vector<std::int32_t>{5, 6}), aLOD->colorIndices);
        EXPECT_EQ(0x01000007u, aLOD->fixedWord1);
        EXPECT_EQ(0x06000007u, aLOD->fixedWord6);
        EXPECT_EQ(31, aLOD->intValue);
        EXPECT_EQ(i, aLOD->levelIndex);
        EXPECT_EQ(i == 1, aLOD->useFirstLevelColors);
      }
    }
  }
}

TEST(NXSchema_SolidFacetTest, EverySampleObjectOfTheseClassesIsReadToItsEnd)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // The top-level objects of the occurrence, solid-topology and facet classes, the versions of NX 1953 to
  // NX 2406 included: each is created and read exactly to its end.
  const std::set<std::string> THE_CLASSES = {
    NXBase_HiddenTexts::OCC_Part,        NXBase_HiddenTexts::OCC_Instance,     NXBase_HiddenTexts::OCC_BasicInstance,
    NXBase_HiddenTexts::OCC_PartOccurrence, NXBase_HiddenTexts::OCC_EntityOccurrence, NXBase_HiddenTexts::Solid_Body,
    NXBase_HiddenTexts::Solid_Face,      NXBase_HiddenTexts::Solid_Edge,       NXBase_HiddenTexts::FacetJT_Body,
    NXBase_HiddenTexts::SO_Parms};
  std::map<std::string, std::size_t> aCreated;
  for (boost::filesystem::recursive_directory_iterator anIt(aSamples), anEnd; anIt != anEnd; ++anIt) {
    if (anIt->path().extension() != ".prt") {
      continue;
    }
    SCOPED_TRACE(anIt->path().string());
    const std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(Base_UTF16String(anIt->path().string()));
    ASSERT_TRUE(aStorage);
    const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
    for (const auto& anEntry : aDirectory->partitionBytes) {
      if (!IsOMPartitionType(aDirectory->TypeOf(anEntry.first))) {
        continue;
      }
      Base_LogCapture aQuiet;
      NXRM_OMParser aParser(0, aDirectory->TypeOf(anEntry.first));
      Base_ByteView aView = anEntry.second;
      aParser.Parse(aView);
      const auto& aClasses = aParser.Layout()->classes;
      for (std::size_t i = 0; i < aClasses.size(); ++i) {
        const std::string aName = StripClassPrefix(aClasses[i].name).c_str();
        if (THE_CLASSES.count(aName) == 0) {
          continue;
        }
        const NXRM_OMParser::ClassTally& aTally = aParser.ClassTallies()[i];
        EXPECT_EQ(aClasses[i].objectCounter, aTally.created) << aName << " " << aClasses[i].version;
        EXPECT_EQ(0u, aTally.failed) << aName << " " << aClasses[i].version;
        EXPECT_EQ(0u, aTally.unreadTails) << aName << " " << aClasses[i].version;
        aCreated[aName] += aTally.created;
      }
    }
  }
  // The samples hold objects of every class above but two: their instances are all basic instances, and no
  // SO record is a top-level object.
  for (const std::string& aName : THE_CLASSES) {
    const bool anAbsent = aName == NXBase_HiddenTexts::SO_Parms || aName == NXBase_HiddenTexts::OCC_Instance;
    EXPECT_EQ(!anAbsent, aCreated[aName] > 0) << aName;
  }
}

TEST(NXSchema_SolidFacetTest, NX2406FacetBodiesAndTheirLevelsOfDetailReadToTheirEnd)
{
  const std::string aSamples = NXTest_SamplesDir();
  if (aSamples.empty()) {
    GTEST_SKIP() << "samples folder not found";
  }
  // NX 2406 stores facet bodies at FACET_body 41 and Facet::JT 14, read by the highest listed layouts, with a
  // checksum in an optional string value: every body and level is created and read exactly to its end.
  std::size_t aBodies = 0;
  std::size_t aChecksums = 0;
  for (boost::filesystem::directory_iterator anIt(aSamples + "/ug-designs-nx2406"), anEnd; anIt != anEnd; ++anIt) {
    if (anIt->path().extension() != ".prt") {
      continue;
    }
    SCOPED_TRACE(anIt->path().string());
    const std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(Base_UTF16String(anIt->path().string()));
    ASSERT_TRUE(aStorage);
    const std::unique_ptr<PartitionDirectory> aDirectory = ReadPartitionDirectory(*aStorage);
    for (const auto& anEntry : aDirectory->partitionBytes) {
      if (!IsOMPartitionType(aDirectory->TypeOf(anEntry.first))) {
        continue;
      }
      Base_LogCapture aQuiet;
      NXRM_OMParser aParser(0, aDirectory->TypeOf(anEntry.first));
      Base_ByteView aView = anEntry.second;
      aParser.Parse(aView);
      const auto& aClasses = aParser.Layout()->classes;
      std::size_t aLevels = 0;
      for (std::size_t i = 0; i < aClasses.size(); ++i) {
        const std::string aName = StripClassPrefix(aClasses[i].name).c_str();
        if (aName == NXBase_HiddenTexts::FacetJT_Body) {
          EXPECT_EQ(14u, aClasses[i].version);
          const NXRM_OMParser::ClassTally& aTally = aParser.ClassTallies()[i];
          EXPECT_EQ(aClasses[i].objectCounter, aTally.created);
          EXPECT_EQ(0u, aTally.failed);
          EXPECT_EQ(0u, aTally.unreadTails);
        } else if (aName == NXBase_HiddenTexts::FacetJT_BodyLOD) {
          aLevels += aClasses[i].objectCounter;
        } else if (aName == NXBase_HiddenTexts::FACET_Body) {
          EXPECT_EQ(41u, aClasses[i].version);
        }
      }
      std::size_t aLevelsRead = 0;
      for (const auto& anObject : *aParser.Partition()) {
        const auto* aBody = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBody*>(anObject.Object.get());
        if (!aBody) {
          continue;
        }
        ++aBodies;
        // The levels number themselves in stored order.
        for (std::size_t i = 0; i < aBody->levelsOfDetail.size(); ++i) {
          const auto* aLevel = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBodyLOD*>(aBody->levelsOfDetail[i].get());
          ASSERT_TRUE(aLevel);
          EXPECT_EQ(i, aLevel->levelIndex);
          ++aLevelsRead;
        }
        const auto* aChecksum = dynamic_cast<const NXSchema_Meta_OptStringValue*>(aBody->optionalAttributes.get());
        if (aChecksum) {
          EXPECT_EQ(NXBase_HiddenTexts::FacetJTBody_StringAttribute, aChecksum->descriptor.name);
          const auto* aText = dynamic_cast<const NXSchema_SingleString*>(aChecksum->value.get());
          ASSERT_TRUE(aText);
          EXPECT_EQ(32u, aText->value.size());
          EXPECT_EQ(std::string::npos, std::string(aText->value.c_str()).find_first_not_of("0123456789abcdef"));
          ++aChecksums;
        }
      }
      EXPECT_EQ(aLevels, aLevelsRead);
    }
  }
  EXPECT_EQ(17u, aBodies);
  EXPECT_EQ(16u, aChecksums);
}

//! Counts the entries of each class.
class CountingVisitor : public NXBase_EntityVisitor
{
public:
  bool VisitEnter(NXSchema_SolidTopol_SolidFace&) override { return count("face"); }
  bool VisitEnter(NXSchema_SolidTopol_SolidSubBody&) override { return count("sub"); }
  bool VisitEnter(NXSchema_SolidTopol_SolidTopol&) override { return count("topol"); }
  bool VisitEnter(NXSchema_RM_RMDisplayableEntity&) override { return count("displayable"); }
  bool VisitEnter(NXSchema_SolidTopol_SolidBody&) override { return count("body"); }
  bool VisitEnter(NXSchema_Meta_Oset&) override { return count("set"); }
  bool VisitEnter(NXSchema_FacetJTJT_FacetJTBody&) override { return count("jt"); }
  bool VisitEnter(NXSchema_FACET_FACETBody&) override { return count("facet"); }

  std::string myWalk;

private:
  bool count(const char* theName)
  {
    myWalk += std::string(theName) + " ";
    return true;
  }
};

TEST(NXSchema_SolidFacetTest, WalksNestPartsAndFollowReferences)
{
  boost::intrusive_ptr<NXSchema_SolidTopol_SolidBody> aBody(new NXSchema_SolidTopol_SolidBody());
  boost::intrusive_ptr<NXSchema_SolidTopol_SolidFace> aFace(new NXSchema_SolidTopol_SolidFace());
  aBody->topologySet = new NXSchema_Meta_Oset();
  aFace->faceReference = aBody.get();
  aFace->subBodyReference = aFace.get(); // a cycle back to the face itself
  CountingVisitor aVisitor;
  aFace->Accept(aVisitor);
  // The face's reference to itself is followed once (the face is not yet on the path of references), then cut.
  EXPECT_EQ("face sub topol displayable "
            "face sub topol displayable body topol displayable set "
            "body topol displayable set ",
            aVisitor.myWalk);

  boost::intrusive_ptr<NXSchema_FacetJTJT_FacetJTBody> aJT(new NXSchema_FacetJTJT_FacetJTBody());
  aJT->levelsOfDetail.emplace_back(new NXSchema_FacetJTJT_FacetJTBodyLOD());
  CountingVisitor aJTVisitor;
  aJT->Accept(aJTVisitor);
  EXPECT_EQ("jt facet displayable ", aJTVisitor.myWalk); // the levels are not walked
}

} // namespace
