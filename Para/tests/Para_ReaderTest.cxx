/*
 * Tests the reader and the B-rep conversion together. The tests cover parsing bodies, identifiers
 * and attributes; refusing foreign or damaged text with exactly one level-4 message; building
 * solids with the right volumes while mapping face and edge identifiers onto their sub-shapes; and
 * the unique visitor entering each entity once. read runs ReadFile on an in-memory stream,
 * bodiesOf collects bodies in model order, and RecordingContext captures what reached the
 * delivered solids.
 */
#include <telva/Base_GeneratorHelper.hxx>
#include <telva/Base_LogCapture.hxx>
#include <telva/Base_RWInfo.hxx>
#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ParaBase_AttributeHelper.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaBase_CHAR_VALUES.hxx>
#include <telva/ParaBase_INT_VALUES.hxx>
#include <telva/ParaBase_UniqueEntityVisitor.hxx>
#include <telva/ParaBase_VoidEntityVisitor.hxx>
#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <telva/Para_Reader_Private.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <sstream>

using namespace telva;
using namespace telva::internal;

namespace {

std::shared_ptr<ParaBase_Model> read(const std::string& theBytes, Base_LogCapture* theLog = nullptr)
{
  std::istringstream aStream(theBytes);
  std::shared_ptr<ParaBase_Model> aModel;
  Base_ProgressStatus aStatus;
  const bool aRead = Para_Reader_Private::ReadFile(aStream, aModel, false, aStatus);
  // The return value and the presence of a model must always agree.
  EXPECT_EQ(aRead, aModel != nullptr);
  return aModel;
}

std::vector<BODY*> bodiesOf(const ParaBase_Model& theModel)
{
  std::vector<BODY*> aBodies;
  for (const boost::intrusive_ptr<ParaBase_Entity>& anEntity : theModel.Entities()) {
    if (BODY* aBody = dynamic_cast<BODY*>(anEntity.get())) {
      aBodies.push_back(aBody);
    }
  }
  return aBodies;
}

//! Records which face and edge identifiers reached which sub-shapes of the delivered solids, as the core's
//! generator layer reports them.
class RecordingContext : public ParaModelXDEG_SubshapeContext
{
public:
  // Assumes the representation was empty before Feed, so its i-th shape is the i-th converted
  // body's solid.
  bool ResolveSubshapes(ModelData_BRepRepresentation& theRepresentation, const std::vector<BODY*>& theBodies,
                        const std::vector<GeneratorRecord>& theGenerators) override
  {
    ++Calls;
    EXPECT_EQ(theBodies.size(), theGenerators.size());
    for (std::size_t i = 0; i < theBodies.size() && i < theGenerators.size(); ++i) {
      const TopoDS_Shape& aSolid = theRepresentation.Get().at(i);
      TopTools_IndexedMapOfShape aFaces, anEdges;
      TopExp::MapShapes(aSolid, TopAbs_FACE, aFaces);
      TopExp::MapShapes(aSolid, TopAbs_EDGE, anEdges);
      // Set to true so that each ResultingShape call must clear it for the face checks to pass.
      bool aSplit = true;
      EXPECT_TRUE(Base_GeneratorHelper::ResultingShape(theBodies[i], theGenerators[i].first, theGenerators[i].second,
                                                       aSplit)
                    .IsSame(aSolid));
      for (const boost::intrusive_ptr<FACE>& aFace : theBodies[i]->Faces()) {
        const TopoDS_Shape aShape =
          Base_GeneratorHelper::ResultingShape(aFace.get(), theGenerators[i].first, theGenerators[i].second, aSplit);
        EXPECT_FALSE(aSplit);
        // Records only identifiers whose resulting face lies in the solid, in face order, so Faces
        // checks both the mapping and its order.
        if (aFaces.Contains(aShape)) {
          Faces.push_back(aFace->Identifier());
        }
      }
      for (const boost::intrusive_ptr<EDGE>& anEdge : theBodies[i]->Edges()) {
        Edges += anEdges.Contains(Base_GeneratorHelper::ResultingShape(anEdge.get(), theGenerators[i].first,
                                                                       theGenerators[i].second, aSplit))
                   ? 1
                   : 0;
      }
    }
    return true;
  }
  int Calls = 0;
  std::vector<int> Faces;
  int Edges = 0;
};

} // namespace

TEST(Para_ReaderTest, ReadsBodiesWithIdentifiersAndAttributes)
{
  // Three bodies: an integer identifier on a box, none on a cylinder and a text identifier on a
  // sphere. The last two numbers of each line are the first face and edge identifiers.
  const auto aModel = read("TELVA-PARA 1\n"
                           "body 7 box 0 0 0 10 20 30 100 200\n"
                           "body - cylinder 0 0 0 5 10 300 400\n"
                           "body s:seven sphere 1 2 3 4 500 600\n"
                           "end\n");
  ASSERT_TRUE(aModel);
  const std::vector<BODY*> aBodies = bodiesOf(*aModel);
  ASSERT_EQ(aBodies.size(), 3u);
  // Indices run in model order.
  for (std::size_t i = 0; i < aModel->Entities().size(); ++i) {
    EXPECT_EQ(aModel->Entities()[i]->Index(), static_cast<int>(i));
  }
  struct Case
  {
    std::size_t Faces, Edges;
    int FirstFace, FirstEdge;
    bool IntId;
    bool HasAttribute;
  } const aCases[] = {{6, 12, 100, 200, true, true}, {3, 3, 300, 400, false, false}, {1, 3, 500, 600, false, true}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(aBodies[i]->Faces().size(), aCases[i].Faces);
    EXPECT_EQ(aBodies[i]->Edges().size(), aCases[i].Edges);
    EXPECT_EQ(aBodies[i]->Faces().front()->Identifier(), aCases[i].FirstFace);
    EXPECT_EQ(aBodies[i]->Edges().back()->Identifier(), aCases[i].FirstEdge + static_cast<int>(aCases[i].Edges) - 1);
    // Indexing Entities by the body's Index relies on indices matching positions, as checked
    // above.
    const boost::intrusive_ptr<ATTRIB> anAttribute =
      ParaBase_AttributeHelper::FindAttribute(aModel->Entities()[aBodies[i]->Index()], "body_id");
    EXPECT_EQ(static_cast<bool>(anAttribute), aCases[i].HasAttribute);
    if (static_cast<bool>(anAttribute)) {
      ASSERT_FALSE(anAttribute->Fields().empty());
      const boost::intrusive_ptr<INT_VALUES> anInts = boost::dynamic_pointer_cast<INT_VALUES>(anAttribute->Fields().front());
      EXPECT_EQ(static_cast<bool>(anInts), aCases[i].IntId);
      if (static_cast<bool>(anInts)) {
        EXPECT_EQ(anInts->Values(), std::vector<int>{7});
      } else {
        EXPECT_EQ(boost::dynamic_pointer_cast<CHAR_VALUES>(anAttribute->Fields().front())->Text(), "seven");
      }
    }
  }
}

TEST(Para_ReaderTest, ForeignOrDamagedDataYieldsNoModelWithAnError)
{
  const std::string aRealHeader = std::string("PS\0\0\0\x3a", 6) + "TRANSMIT FILE created by modeller";
  const std::string aCases[] = {
    "",
    aRealHeader,
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n",
    "TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 1 1\n",            // no end
    "TELVA-PARA 1\nbody 1 cone 0 0 0 1 1 1 1\nend\n",         // unknown kind
    "TELVA-PARA 1\nbody 1 box 0 0 0 0 1 1 1 1\nend\n",        // flat box
    "TELVA-PARA 1\nbody 1 sphere 0 0 0 nan 1 1\nend\n",       // not a number
    "TELVA-PARA 1\nbody 1 sphere 0 0 0 1e300 1 1\nend\n",     // out of range
    "TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 2147483647 0\nend\n", // identifiers overflow
    "TELVA-PARA 1\nbody 99999999999 box 0 0 0 1 1 1 1 1\nend\n",
    "TELVA-PARA 1\nbody 1 box 0 0 0 1 1\n",                   // cut short
    "TELVA-PARA 12\nend\n",
  };
  for (const std::string& aBytes : aCases) {
    SCOPED_TRACE(aBytes);
    Base_LogCapture aLog;
    EXPECT_FALSE(read(aBytes));
    // ReadFile logs once per failed read, whatever the cause.
    EXPECT_EQ(aLog.Count(4), 1u);
  }
}

TEST(Para_ReaderTest, FeedBuildsSolidsAndMapsFaceIdentifiers)
{
  const auto aModel = read("TELVA-PARA 1\nbody 1 box 0 0 0 10 20 30 100 200\nbody 2 cylinder 0 0 0 5 10 300 400\nend");
  ASSERT_TRUE(aModel);
  std::vector<BODY*> aBodies = bodiesOf(*aModel);
  // A body that Open CASCADE refuses (a flat box, which the reader itself never makes) costs only itself.
  const boost::intrusive_ptr<BODY> aFlat(new BODY(99, BODY::Box, {0, 0, 0, 0, 1, 1}));
  // Inserted second, so the solids after it must still line up with their bodies and passes.
  aBodies.insert(aBodies.begin() + 1, aFlat.get());
  ModelData_BRepRepresentation aRep(TopoDS_Shape{});
  auto aContext = std::make_shared<RecordingContext>();
  const auto anInfo = std::make_shared<Base_RWInfo>();
  ModelData_AppearanceRepository aRepository;
  Base_ProgressStatus aStatus;
  Base_LogCapture aLog;
  ParaModelXDEG_BRepRepresentationProvider::Feed(aModel, aBodies, Base_UTF16String("part"), Para_ReaderParameters(),
                                                 aContext, anInfo, aStatus, aRep, aRepository);
  // The flat box accounts for the single log entry and the single fail message; the two other
  // bodies still convert.
  EXPECT_EQ(aLog.Count(4), 1u);
  EXPECT_EQ(anInfo->Count(Message_Fail), 1u);
  ASSERT_EQ(aRep.Get().size(), 2u);
  // Box 10 × 20 × 30 = 6000; cylinder π · 5² · 10 ≈ 785.4.
  const double aVolumes[] = {6000.0, M_PI * 25.0 * 10.0};
  for (std::size_t i = 0; i < 2; ++i) {
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(aRep.Get()[i], aProps);
    EXPECT_NEAR(aProps.Mass(), aVolumes[i], 1e-6 * aVolumes[i]);
  }
  EXPECT_EQ(aContext->Calls, 1);
  // Faces 100 to 105 from the box, then 300 to 302 from the cylinder; the flat box adds nothing.
  // Edges: 12 + 3.
  EXPECT_EQ(aContext->Faces, (std::vector<int>{100, 101, 102, 103, 104, 105, 300, 301, 302}));
  EXPECT_EQ(aContext->Edges, 12 + 3);
}

TEST(Para_ReaderTest, UniqueVisitorEntersEachEntityOnce)
{
  const auto aModel = read("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 1 1\nend");
  ASSERT_TRUE(aModel);
  // Only bodies, faces and edges are counted; BODY::Accept never reaches attributes anyway.
  struct Counter : ParaBase_VoidEntityVisitor
  {
    int Bodies = 0, Faces = 0, Edges = 0;
    bool VisitEnter(BODY&) override { return ++Bodies, true; }
    bool VisitEnter(FACE&) override { return ++Faces, true; }
    bool VisitEnter(EDGE&) override { return ++Edges, true; }
  } aCounter;
  ParaBase_UniqueEntityVisitor aUnique(aCounter);
  BODY* aBody = bodiesOf(*aModel).front();
  // The second Accept goes through the same wrapper, whose seen set already holds every entity, so
  // the counts stay at one body, six faces and twelve edges.
  aBody->Accept(aUnique);
  aBody->Accept(aUnique);
  EXPECT_EQ(aCounter.Bodies, 1);
  EXPECT_EQ(aCounter.Faces, 6);
  EXPECT_EQ(aCounter.Edges, 12);
}
