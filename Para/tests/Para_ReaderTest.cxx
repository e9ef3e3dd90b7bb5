#include <telva/Base_LogCapture.hxx>
#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ParaBase_AttributeHelper.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaBase_CHAR_VALUES.hxx>
#include <telva/ParaBase_INT_VALUES.hxx>
#include <telva/ParaBase_UniqueEntityVisitor.hxx>
#include <telva/ParaBase_VoidEntityVisitor.hxx>
#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <telva/ParaModelXDEG_GeneratorHelper.hxx>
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
  EXPECT_EQ(aRead, aModel != nullptr);
  return aModel;
}

std::vector<BODY*> bodiesOf(const ParaBase_Model& theModel)
{
  std::vector<BODY*> aBodies;
  for (const Handle(ParaBase_Entity)& anEntity : theModel.Entities()) {
    if (BODY* aBody = dynamic_cast<BODY*>(anEntity.get())) {
      aBodies.push_back(aBody);
    }
  }
  return aBodies;
}

//! Records which face and edge identifiers reached which generated shapes.
class RecordingContext : public ParaModelXDEG_SubshapeContext
{
public:
  bool ResolveSubshapes(ModelData_BRepRepresentation&, const std::vector<BODY*>& theBodies,
                        const std::vector<GeneratorRecord>& theGenerators) override
  {
    ++Calls;
    EXPECT_EQ(theBodies.size(), theGenerators.size());
    for (std::size_t i = 0; i < theBodies.size() && i < theGenerators.size(); ++i) {
      for (const Handle(FACE)& aFace : theBodies[i]->Faces()) {
        bool aSplit = true;
        const TopoDS_Shape aShape =
          ParaModelXDEG_GeneratorHelper::ResultingShape(aFace.get(), theGenerators[i].first, theGenerators[i].second, aSplit);
        EXPECT_FALSE(aSplit);
        if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_FACE) {
          Faces.push_back(aFace->Identifier());
        }
      }
    }
    return true;
  }
  int Calls = 0;
  std::vector<int> Faces;
};

} // namespace

TEST(Para_ReaderTest, ReadsBodiesWithIdentifiersAndAttributes)
{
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
    const Handle(ATTRIB) anAttribute =
      ParaBase_AttributeHelper::FindAttribute(aModel->Entities()[aBodies[i]->Index()], "body_id");
    EXPECT_EQ(!anAttribute.IsNull(), aCases[i].HasAttribute);
    if (!anAttribute.IsNull()) {
      ASSERT_FALSE(anAttribute->Fields().empty());
      const Handle(INT_VALUES) anInts = Handle(INT_VALUES)::DownCast(anAttribute->Fields().front());
      EXPECT_EQ(!anInts.IsNull(), aCases[i].IntId);
      if (!anInts.IsNull()) {
        EXPECT_EQ(anInts->Values(), std::vector<int>{7});
      } else {
        EXPECT_EQ(Handle(CHAR_VALUES)::DownCast(anAttribute->Fields().front())->Text(), "seven");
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
    EXPECT_EQ(aLog.Count(4), 1u);
  }
}

TEST(Para_ReaderTest, FeedBuildsSolidsAndMapsFaceIdentifiers)
{
  const auto aModel = read("TELVA-PARA 1\nbody 1 box 0 0 0 10 20 30 100 200\nbody 2 cylinder 0 0 0 5 10 300 400\nend");
  ASSERT_TRUE(aModel);
  ModelData_BRepRepresentation aRep(TopoDS_Shape{});
  auto aContext = std::make_shared<RecordingContext>();
  ModelData_AppearanceRepository aRepository;
  Base_ProgressStatus aStatus;
  ParaModelXDEG_BRepRepresentationProvider::Feed(aModel, bodiesOf(*aModel), Base_UTF16String(), Para_ReaderParameters(),
                                                 aContext, aStatus, aRep, aRepository);
  ASSERT_EQ(aRep.Get().size(), 2u);
  const double aVolumes[] = {6000.0, M_PI * 25.0 * 10.0};
  for (std::size_t i = 0; i < 2; ++i) {
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(aRep.Get()[i], aProps);
    EXPECT_NEAR(aProps.Mass(), aVolumes[i], 1e-6 * aVolumes[i]);
  }
  EXPECT_EQ(aContext->Calls, 1);
  EXPECT_EQ(aContext->Faces, (std::vector<int>{100, 101, 102, 103, 104, 105, 300, 301, 302}));
}

TEST(Para_ReaderTest, UniqueVisitorEntersEachEntityOnce)
{
  const auto aModel = read("TELVA-PARA 1\nbody 1 box 0 0 0 1 1 1 1 1\nend");
  ASSERT_TRUE(aModel);
  struct Counter : ParaBase_VoidEntityVisitor
  {
    int Bodies = 0, Faces = 0, Edges = 0;
    bool VisitEnter(BODY&) override { return ++Bodies, true; }
    bool VisitEnter(FACE&) override { return ++Faces, true; }
    bool VisitEnter(EDGE&) override { return ++Edges, true; }
  } aCounter;
  ParaBase_UniqueEntityVisitor aUnique(aCounter);
  BODY* aBody = bodiesOf(*aModel).front();
  aBody->Accept(aUnique);
  aBody->Accept(aUnique);
  EXPECT_EQ(aCounter.Bodies, 1);
  EXPECT_EQ(aCounter.Faces, 6);
  EXPECT_EQ(aCounter.Edges, 12);
}
