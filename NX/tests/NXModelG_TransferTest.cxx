// The document built from NX models: product structure, part sharing, names, placements, hidden occurrences
// and unit scaling; body selection; colours from the part's table and from an occurrence's override; B-rep and
// facet levels of detail fed from our stand-in Parasolid and JT payloads.
#include "NXModelG_TestFile.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXModelG_ProductStructureVisitorWithConverter.hxx>
#include <NXModelG_TransferContext.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <telva/Base_LogCapture.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/NX_ReaderParameters.hxx>

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace telva;
using namespace telva::internal;

namespace {

// Parasolid bytes behind every one-box file here: AddParasolid stores them in a new partition, and
// each caller then asks AddBody for body id 1 in that partition.
const char* const THE_BOX = "TELVA-PARA 1\nbody 1 box 0 0 0 10 20 30 100 200\nend\n";

// Runs one conversion with default NX_ReaderParameters: the converter walks every file of the set
// and writes through the context into aDocument. aDocument is declared before the context that
// refers to it, so it is destroyed after the context and the converter.
ModelData_Model transfer(const NXBase_ModelSet& theSet)
{
  ModelData_Model aDocument;
  NX_ReaderParameters aParameters;
  TransferContext aContext(aDocument, aParameters);
  NXModelG_ProductStructureVisitorWithConverter aConverter(&aContext);
  aConverter.Traverse(theSet);
  return aDocument;
}

//! What the document holds, counted over distinct elements.
struct Summary
{
  // Keyed by implementation pointer, so an element reached through several instances counts once:
  // two placements of the same leaf give Parts.size() == 1 while Instances gets two entries.
  std::set<const void*> Assemblies, Parts;
  std::vector<ModelData_Instance> Instances;
  std::vector<std::string> InstanceNames;

  explicit Summary(const ModelData_Model& theModel)
  {
    for (const auto& aRoot : theModel.Roots()) {
      walk(aRoot);
    }
  }
  // Depth first in child order. A part ends the branch, an assembly recurses into its children,
  // and an instance records itself and its name before following its reference; elements of any
  // other kind are ignored. For the shared sub-assembly case this yields s2, leaf, s1, leaf,
  // because sub is walked once under each of its two instances.
  void walk(const ModelData_SceneGraphElement& theElement)
  {
    if (const auto aPart = ModelData_Part::Cast(theElement); !aPart.IsNull()) {
      Parts.insert(aPart.Impl());
    } else if (const auto anAssembly = ModelData_Assembly::Cast(theElement); !anAssembly.IsNull()) {
      Assemblies.insert(anAssembly.Impl());
      for (const auto& aChild : anAssembly.Children()) {
        walk(aChild);
      }
    } else if (const auto anInstance = ModelData_Instance::Cast(theElement); !anInstance.IsNull()) {
      Instances.push_back(anInstance);
      InstanceNames.push_back(anInstance.Name().ToUTF8().c_str());
      walk(anInstance.Reference());
    }
  }
};

//! A member part file with one box body.
std::unique_ptr<NXModelG_TestFile> member(const std::string& theName, std::uint16_t theFormat = 1)
{
  auto aFile = std::make_unique<NXModelG_TestFile>(theName, theFormat);
  // AddParasolid returns the id of the partition it created, which AddBody needs in order to place
  // body 1.
  aFile->AddBody(aFile->AddParasolid(THE_BOX), 1);
  return aFile;
}

//! The persistent id of a member's part, as external entities name it.
std::int32_t partId(const NXModelG_TestFile& theFile)
{
  return theFile.Part->persistentId;
}

} // namespace

TEST(NXModelG_TransferTest, ProductStructure)
{
  // One expected document shape: distinct assemblies and parts as Summary counts them, total
  // instance visits, instance names in walk order, and the number of level-4 records the transfer
  // logs.
  struct Case
  {
    const char* Name;
    std::size_t Assemblies, Parts, Instances;
    std::vector<std::string> Names;
    std::size_t Messages; // level 4
  };
  // Each case builds its files; the main file is "asm" unless the case says otherwise.
  const Case aCases[] = {
    {"single part", 0, 1, 0, {}, 0},
    {"two placements share one part", 1, 1, 2, {"a", "b"}, 0},
    {"shared sub-assembly", 2, 1, 4, {"s2", "leaf", "s1", "leaf"}, 0},
    {"hidden occurrence", 1, 1, 1, {"shown"}, 0},
    {"inherited names", 1, 1, 3, {"Bolt", "inherited", ""}, 0},
    {"unplaced instance after the occurrences", 1, 1, 2, {"placed", "unplaced"}, 0},
    {"occurrence without instance", 1, 1, 2, {"a", "b"}, 1},
    {"assembly containing itself", 2, 0, 2, {"loop", "loop"}, 1},
    {"occurrence chain that comes back on itself", 1, 1, 1, {"a"}, 0},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    const std::string aName = aCase.Name;
    // Only the single-part case names its main file differently; the others use asm, which the
    // occurrence-without-instance message checked at the end carries as its suffix.
    NXModelG_TestFile anAsm(aName == "single part" ? "single" : "asm");
    std::vector<std::unique_ptr<NXModelG_TestFile>> aMembers;
    if (aName == "single part") {
      anAsm.AddBody(anAsm.AddParasolid(THE_BOX), 1);
    } else if (aName == "two placements share one part" || aName == "hidden occurrence"
               || aName == "occurrence without instance") {
      aMembers.push_back(member("leaf"));
      const std::int32_t aRecord = anAsm.AddRecord("leaf.prt");
      auto* aFirst = anAsm.AddInstance(anAsm.AddExternal(aRecord, partId(*aMembers[0])),
                                       aName == "hidden occurrence" ? "hidden" : "b");
      auto* aSecond = anAsm.AddInstance(anAsm.AddExternal(aRecord, partId(*aMembers[0])),
                                        aName == "hidden occurrence" ? "shown" : "a");
      // Occurrences are added in the opposite order to the instances: the second instance (a)
      // first, then the first (b). The expected names a, b show that the document follows
      // occurrence order, not creation order.
      anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(aSecond));
      auto* aLast = anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(aFirst));
      if (aName == "hidden occurrence") {
        // The expectations leave this occurrence, which places the instance named hidden, out of
        // the document: one instance remains, named shown.
        aLast->displayFlags = std::int32_t(4);
      } else if (aName == "occurrence without instance") {
        // Its instance is still converted, unplaced, after the occurrences.
        aLast->instanceTag.value = 99999;
      }
    } else if (aName == "shared sub-assembly") {
      aMembers.push_back(member("leaf"));
      aMembers.push_back(std::make_unique<NXModelG_TestFile>("sub"));
      NXModelG_TestFile& aSub = *aMembers[1];
      auto* aLeafInstance = aSub.AddInstance(aSub.AddExternal(aSub.AddRecord("leaf.prt"), partId(*aMembers[0])), "leaf");
      const std::int32_t aSubRecord = anAsm.AddRecord("sub.prt");
      // Two placements of sub, each with an occurrence under the root and a child occurrence
      // reaching sub's leaf instance through an external entity; expected are two assemblies (asm
      // and sub), one part and four instance visits.
      for (const char* anInstanceName : {"s2", "s1"}) {
        auto* anInstance = anAsm.AddInstance(anAsm.AddExternal(aSubRecord, partId(aSub)), anInstanceName);
        auto* anOccurrence = anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(anInstance));
        // The main file's occurrence of the sub-assembly's instance, through an external entity.
        anAsm.AddOccurrence(anOccurrence, anAsm.IdOf(anAsm.AddExternal(aSubRecord, aLeafInstance->persistentId)));
      }
    } else if (aName == "inherited names") {
      aMembers.push_back(member("leaf"));
      const std::int32_t aRecord = anAsm.AddRecord("leaf.prt");
      // Per the expected names Bolt, inherited and an empty string, the plain name inherited is
      // kept, while the one with a leading space ends up empty.
      for (const char* anInstanceName : {"Bolt", "inherited", " inherited"}) {
        anAsm.AddOccurrence(anAsm.Root,
                            anAsm.IdOf(anAsm.AddInstance(anAsm.AddExternal(aRecord, partId(*aMembers[0])), anInstanceName)));
      }
    } else if (aName == "unplaced instance after the occurrences") {
      aMembers.push_back(member("leaf"));
      const std::int32_t aRecord = anAsm.AddRecord("leaf.prt");
      // Created first but given no occurrence; the case expects it after the placed one.
      anAsm.AddInstance(anAsm.AddExternal(aRecord, partId(*aMembers[0])), "unplaced");
      auto* aPlaced = anAsm.AddInstance(anAsm.AddExternal(aRecord, partId(*aMembers[0])), "placed");
      anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(aPlaced));
    } else if (aName == "occurrence chain that comes back on itself") {
      aMembers.push_back(member("leaf"));
      auto* anInstance = anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("leaf.prt"), partId(*aMembers[0])), "a");
      auto* anOccurrence = anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(anInstance));
      // The occurrence is its own next sibling; the case expects the transfer to finish with one
      // instance visit and no level-4 message.
      anOccurrence->nextSibling = anOccurrence;
    } else if (aName == "assembly containing itself") {
      aMembers.push_back(std::make_unique<NXModelG_TestFile>("loop"));
      NXModelG_TestFile& aLoop = *aMembers[0];
      // loop places its own part through a record naming its own file. The case expects two
      // assemblies, no part, two instances both named loop, and one level-4 message.
      aLoop.AddInstance(aLoop.AddExternal(aLoop.AddRecord("loop.prt"), partId(aLoop)), "loop");
      anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("loop.prt"), partId(aLoop)), "loop");
    }
    // Raw pointers into aMembers, which owns the files and stays alive until the end of this
    // iteration, past the transfer.
    std::vector<NXModelG_TestFile*> aPointers;
    for (const auto& aMember : aMembers) {
      aPointers.push_back(aMember.get());
    }
    const NXBase_ModelSet aSet = NXModelG_MakeSet(anAsm, aPointers);
    // Created after the set is built and right before transfer, so the counts below cover the
    // transfer's messages.
    Base_LogCapture aLog;
    const ModelData_Model aDocument = transfer(aSet);
    ASSERT_EQ(aDocument.NumberOfRoots(), 1u);
    const Summary aSummary(aDocument);
    EXPECT_EQ(aSummary.Assemblies.size(), aCase.Assemblies);
    EXPECT_EQ(aSummary.Parts.size(), aCase.Parts);
    EXPECT_EQ(aSummary.Instances.size(), aCase.Instances);
    EXPECT_EQ(aSummary.InstanceNames, aCase.Names);
    EXPECT_EQ(aLog.Count(4), aCase.Messages);
    const std::vector<Base_Logger::Record> aRecords = aLog.Records();
    for (const auto& aRecord : aRecords) {
      // Locations are the project's, never the building machine's paths.
      EXPECT_EQ(std::string(aRecord.File).find(':'), std::string::npos) << aRecord.File;
      EXPECT_NE(std::string(aRecord.File).front(), '/') << aRecord.File;
    }
    // Checked only when exactly one record came out: a wrong count is already reported above, and
    // front() needs a record. The text must be the message constant followed by the main file's
    // name, and the location is pinned to a relative path without extension, a Line of 103 and the
    // full signature of Visit.
    if (aName == "occurrence without instance" && aRecords.size() == 1) {
      const auto& aRecord = aRecords.front();
      EXPECT_EQ(aRecord.Text.ToStdString(), std::string(NXBase_HiddenTexts::OccurrenceWithoutInstanceMessage) + "asm");
      EXPECT_EQ(std::string(aRecord.File), "../NX/src/NXModelG/NXModelG_ProductStructureVisitorWithConverter");
      EXPECT_EQ(aRecord.Line, 103);
      EXPECT_EQ(std::string(aRecord.Function),
                "void telva::internal::NXModelG_ProductStructureVisitorWithConverter::Visit("
                "const telva::internal::NXSchema_OCC_OCCPartOccurrence*)");
    }
  }
}

TEST(NXModelG_TransferTest, TranslationsOfInchFilesAreScaledToMillimetres)
{
  // Only the placed file's format varies; the placing file stays at format 1, and the expected
  // scale follows the leaf: 25.4 for format 2, 1 otherwise.
  for (const std::uint16_t aFormat : {1, 2}) {
    SCOPED_TRACE(aFormat);
    NXModelG_TestFile anAsm("asm");
    auto aLeaf = member("leaf", aFormat);
    auto* anInstance =
      anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("leaf.prt"), partId(*aLeaf)), "i", 1, {1.0, 2.0, 3.0});
    anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(anInstance));
    const ModelData_Model aDocument = transfer(NXModelG_MakeSet(anAsm, {aLeaf.get()}));
    const Summary aSummary(aDocument);
    ASSERT_EQ(aSummary.Instances.size(), 1u);
    const gp_Trsf aTrsf = aSummary.Instances[0].Trsf();
    const double aScale = aFormat == 2 ? 25.4 : 1.0;
    EXPECT_NEAR(aTrsf.TranslationPart().X(), 1.0 * aScale, 1e-9);
    EXPECT_NEAR(aTrsf.TranslationPart().Z(), 3.0 * aScale, 1e-9);
    // A quarter turn about Z, unscaled.
    const gp_Pnt aPoint = gp_Pnt(1, 0, 0).Transformed(aTrsf);
    // Worked through: (1, 0, 0) turns to (0, 1, 0) and then moves by the scaled translation, so
    // format 2 gives (25.4, 51.8, 76.2) and format 1 gives (1, 3, 3).
    EXPECT_NEAR(aPoint.X(), 1.0 * aScale, 1e-9);
    EXPECT_NEAR(aPoint.Y(), 1.0 + 2.0 * aScale, 1e-9);
  }
}

TEST(NXModelG_TransferTest, DeepStructureEndsWithAMessage)
{
  // Each file places the next; the chain is deeper than the traversal follows.
  const int aDepth = NXModelG_ProductStructureVisitorWithConverter::THE_MAX_DEPTH + 20;
  std::vector<std::unique_ptr<NXModelG_TestFile>> aFiles;
  // aDepth + 1 files, so the next loop gives every file but the last an instance of its successor,
  // none of them with an occurrence; index 0 is the main file and the rest are members.
  for (int i = 0; i <= aDepth; ++i) {
    aFiles.push_back(std::make_unique<NXModelG_TestFile>("f" + std::to_string(i)));
  }
  for (int i = 0; i < aDepth; ++i) {
    NXModelG_TestFile& aFile = *aFiles[static_cast<std::size_t>(i)];
    aFile.AddInstance(aFile.AddExternal(aFile.AddRecord("f" + std::to_string(i + 1) + ".prt"),
                                        partId(*aFiles[static_cast<std::size_t>(i) + 1])),
                      "i");
  }
  std::vector<NXModelG_TestFile*> aMembers;
  for (std::size_t i = 1; i < aFiles.size(); ++i) {
    aMembers.push_back(aFiles[i].get());
  }
  const NXBase_ModelSet aSet = NXModelG_MakeSet(*aFiles[0], aMembers);
  Base_LogCapture aLog;
  const ModelData_Model aDocument = transfer(aSet);
  EXPECT_EQ(aDocument.NumberOfRoots(), 1u);
  EXPECT_EQ(aLog.Count(4), 1u);
  const auto aRecords = aLog.Records();
  // Guards back(); the deep-structure message must be the last record logged.
  ASSERT_FALSE(aRecords.empty());
  EXPECT_NE(aRecords.back().Text.ToUTF8().find(std::string(NXBase_HiddenTexts::DeepAssemblyMessage)), std::string::npos);
}

TEST(NXModelG_TransferTest, APlacementThatIsNoRigidMotionKeepsTheIdentity)
{
  // Found by fuzzing: a matrix that Open CASCADE refuses failed the whole transfer.
  const double aMatrices[][9] = {{1e200, 0, 0, 0, 1e200, 0, 0, 0, 1e200}, {0, 0, 0, 0, 1, 0, 0, 0, 1}};
  // The first matrix scales every axis by 1e200; the second has an all-zero first row.
  for (const auto& aMatrix : aMatrices) {
    NXModelG_TestFile anAsm("asm");
    auto aLeaf = member("leaf");
    auto* anInstance = anAsm.AddInstance(anAsm.AddExternal(anAsm.AddRecord("leaf.prt"), partId(*aLeaf)), "i", 0, {5, 6, 7});
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k) {
        // transform is filled with a row stride of four, e.g. aMatrix[5] (row 1, column 2) goes to
        // transform[6]; the entries skipped between rows keep what AddInstance set.
        anInstance->transform[4 * i + k] = aMatrix[3 * i + k];
      }
    }
    anAsm.AddOccurrence(anAsm.Root, anAsm.IdOf(anInstance));
    Base_LogCapture aLog;
    const ModelData_Model aDocument = transfer(NXModelG_MakeSet(anAsm, {aLeaf.get()}));
    const Summary aSummary(aDocument);
    ASSERT_EQ(aSummary.Instances.size(), 1u);
    EXPECT_EQ(aSummary.Parts.size(), 1u);
    // Even the translation {5, 6, 7} given to AddInstance must be gone: the whole placement falls
    // back to gp_Identity, with one level-4 message.
    EXPECT_EQ(aSummary.Instances[0].Trsf().Form(), gp_Identity);
    EXPECT_EQ(aLog.Count(4), 1u);
  }
}
