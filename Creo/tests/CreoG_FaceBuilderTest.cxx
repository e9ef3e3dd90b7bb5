// The face builder: the orientation table, faces with several outer loops, the loop walk's stop
// rules and edges shared within one pass only. Faces lie on planes, edges are built in memory.
#include <CreoG_DriverApplier.hxx>
#include <CreoG_GeneratorContext.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_Torus.hxx>

#include <telva/Base_GDriverContext.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using namespace telva;
using namespace telva::internal;

namespace {

typedef boost::intrusive_ptr<CreoSchema_Edge> EdgePtr;
typedef boost::intrusive_ptr<CreoSchema_Surface> FacePtr;

FacePtr MakePlaneFace(int theOrient)
{
  FacePtr aFace(new CreoSchema_Surface());
  aFace->orient = theOrient;
  boost::intrusive_ptr<CreoSchema_Plane> aPlane(new CreoSchema_Plane());
  aPlane->local_sys.resize(boost::extents[4][3]);
  const double aValues[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  for (int aRow = 0; aRow < 4; ++aRow) {
    for (int aCol = 0; aCol < 3; ++aCol) {
      aPlane->local_sys[aRow][aCol] = aValues[aRow][aCol];
    }
  }
  aFace->srf_prim_ptr = aPlane;
  return aFace;
}

//! An edge from theFrom to theTo on theFace (slot 0), and on theOther (slot 1) at the same (u, v).
EdgePtr MakeEdge(const CreoSchema_Surface* theFace, gp_Pnt2d theFrom, gp_Pnt2d theTo,
                 const CreoSchema_Surface* theOther = nullptr, std::int32_t theDir0 = 1, std::int32_t theDir1 = -1)
{
  EdgePtr anEdge(new CreoSchema_Edge());
  anEdge->crv_hdr_geom_ptr[0] = const_cast<CreoSchema_Surface*>(theFace);
  anEdge->crv_hdr_geom_ptr[1] = const_cast<CreoSchema_Surface*>(theOther);
  anEdge->crv_pnt_dir = {theDir0, theDir1};
  anEdge->crv_pnt_arr.resize(boost::extents[2][4]);
  const gp_Pnt2d aPoints[2] = {theFrom, theTo};
  for (int aRow = 0; aRow < 2; ++aRow) {
    anEdge->crv_pnt_arr[aRow][0] = anEdge->crv_pnt_arr[aRow][2] = aPoints[aRow].X();
    anEdge->crv_pnt_arr[aRow][1] = anEdge->crv_pnt_arr[aRow][3] = aPoints[aRow].Y();
  }
  return anEdge;
}

//! Faces hold their edges by address only, as the parsed model does; the model's part is played here.
std::vector<EdgePtr>& KeptEdges()
{
  static std::vector<EdgePtr> anEdges;
  return anEdges;
}

//! A loop of theFace through theCorners (slot 0, each edge's next on the face is the following one).
std::vector<EdgePtr> AddLoop(const FacePtr& theFace, const std::vector<gp_Pnt2d>& theCorners, std::int32_t theTrv)
{
  std::vector<EdgePtr> anEdges;
  for (std::size_t anIndex = 0; anIndex < theCorners.size(); ++anIndex) {
    anEdges.push_back(MakeEdge(theFace.get(), theCorners[anIndex], theCorners[(anIndex + 1) % theCorners.size()]));
  }
  for (std::size_t anIndex = 0; anIndex < anEdges.size(); ++anIndex) {
    anEdges[anIndex]->next_crv_hdr_ptr[0] = anEdges[(anIndex + 1) % anEdges.size()].get();
  }
  KeptEdges().insert(KeptEdges().end(), anEdges.begin(), anEdges.end());
  boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
  aContour->frst_cntr_crv_hdr_ptr = anEdges.front().get();
  aContour->trv = theTrv;
  theFace->contours.push_back(aContour);
  return anEdges;
}

//! Counter-clockwise: the sense of inner loops in the face's parameters. Outer loops run clockwise.
std::vector<gp_Pnt2d> Square(double theX, double theY, double theSize)
{
  return {gp_Pnt2d(theX, theY), gp_Pnt2d(theX + theSize, theY), gp_Pnt2d(theX + theSize, theY + theSize),
          gp_Pnt2d(theX, theY + theSize)};
}

std::vector<gp_Pnt2d> OuterSquare(double theX, double theY, double theSize)
{
  std::vector<gp_Pnt2d> aCorners = Square(theX, theY, theSize);
  std::reverse(aCorners.begin(), aCorners.end());
  return aCorners;
}

struct Pass
{
  Pass() : Generator(MakeGenerator()), Context(*Generator) {}

  TopoDS_Shape Convert(const FacePtr& theFace)
  {
    opencascade::handle<Standard_Transient> aResult;
    if (!PasteEntity(theFace, aResult, Context)) {
      return TopoDS_Shape();
    }
    const auto aShape = opencascade::handle<TopoDS_HShape>::DownCast(aResult);
    return aShape.IsNull() ? TopoDS_Shape() : aShape->Shape();
  }

  CreoG_GeneratorContext& EdgeContext() { return dynamic_cast<CreoG_GeneratorContext&>(*Generator->Context()); }

  std::shared_ptr<Base_GeneratorV2> Generator;
  Base_GDriverContext Context;
};

std::vector<TopoDS_Edge> EdgesOf(const TopoDS_Shape& theShape)
{
  std::vector<TopoDS_Edge> anEdges;
  for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
    anEdges.push_back(TopoDS::Edge(anExp.Current()));
  }
  return anEdges;
}

double Area(const TopoDS_Shape& theShape)
{
  GProp_GProps aProps;
  BRepGProp::SurfaceProperties(theShape, aProps);
  return aProps.Mass();
}

} // namespace

TEST(CreoG_FaceBuilder, OrientationTable)
{
  struct Row
  {
    std::int32_t Orient;
    TopAbs_Orientation Face, Wire;
  };
  const Row aRows[] = {{-1, TopAbs_REVERSED, TopAbs_FORWARD},
                       {0, TopAbs_FORWARD, TopAbs_REVERSED},
                       {1, TopAbs_FORWARD, TopAbs_REVERSED},
                       {2, TopAbs_FORWARD, TopAbs_REVERSED}};
  for (const Row& aRow : aRows) {
    const FacePtr aFace = MakePlaneFace(aRow.Orient);
    AddLoop(aFace, OuterSquare(0, 0, 2), 1);
    Pass aPass;
    const TopoDS_Shape aShape = aPass.Convert(aFace);
    ASSERT_EQ(aShape.ShapeType(), TopAbs_FACE) << aRow.Orient;
    EXPECT_EQ(aShape.Orientation(), aRow.Face) << aRow.Orient;
    TopoDS_Iterator aWires(aShape, false);
    ASSERT_TRUE(aWires.More());
    EXPECT_EQ(aWires.Value().Orientation(), aRow.Wire) << aRow.Orient;
    EXPECT_TRUE(BRep_Tool::IsClosed(aWires.Value())) << aRow.Orient;
    EXPECT_NEAR(std::abs(Area(aShape)), 4.0, 1e-6) << aRow.Orient;
    EXPECT_EQ(EdgesOf(aShape).size(), 4u);
  }
}

TEST(CreoG_FaceBuilder, OuterAndInnerLoops)
{
  // One outer and two inner loops: one face with three wires in loop order.
  const FacePtr aHoles = MakePlaneFace(1);
  AddLoop(aHoles, OuterSquare(0, 0, 10), 1);
  AddLoop(aHoles, Square(1, 1, 2), -1);
  AddLoop(aHoles, Square(5, 5, 2), -1);
  // A contour without a first edge is left out (real faces end their list with one).
  aHoles->contours.push_back(new CreoSchema_Contour());
  Pass aPass;
  const TopoDS_Shape aFace = aPass.Convert(aHoles);
  ASSERT_EQ(aFace.ShapeType(), TopAbs_FACE);
  EXPECT_EQ(aFace.NbChildren(), 3);
  EXPECT_NEAR(std::abs(Area(aFace)), 100.0 - 8.0, 1e-6);

  // Two outer loops, the inner one inside the second: two faces, the hole with its island.
  const FacePtr anIslands = MakePlaneFace(-1);
  AddLoop(anIslands, OuterSquare(0, 0, 1), 1);
  AddLoop(anIslands, OuterSquare(3, 0, 4), 1);
  AddLoop(anIslands, Square(4, 1, 1), -1);
  const TopoDS_Shape aCompound = aPass.Convert(anIslands);
  ASSERT_EQ(aCompound.ShapeType(), TopAbs_COMPOUND);
  std::vector<TopoDS_Shape> aFaces;
  for (TopoDS_Iterator anIt(aCompound); anIt.More(); anIt.Next()) {
    aFaces.push_back(anIt.Value());
  }
  ASSERT_EQ(aFaces.size(), 2u);
  EXPECT_EQ(aFaces[0].NbChildren(), 1);
  EXPECT_EQ(aFaces[1].NbChildren(), 2);
  EXPECT_EQ(aFaces[0].Orientation(), TopAbs_REVERSED);
  EXPECT_NEAR(std::abs(Area(aFaces[0])), 1.0, 1e-6);
  EXPECT_NEAR(std::abs(Area(aFaces[1])), 15.0, 1e-6);
  EXPECT_EQ(BRep_Tool::Surface(TopoDS::Face(aFaces[0])), BRep_Tool::Surface(TopoDS::Face(aFaces[1])));

  // No loop with a first edge: the surface's own limits.
  const FacePtr aBare = MakePlaneFace(-1);
  aBare->contours.push_back(new CreoSchema_Contour());
  const TopoDS_Shape aFull = aPass.Convert(aBare);
  ASSERT_EQ(aFull.ShapeType(), TopAbs_FACE);
  EXPECT_EQ(aFull.Orientation(), TopAbs_REVERSED);
  EXPECT_EQ(aFull.NbChildren(), 0);
}

TEST(CreoG_FaceBuilder, WalkStopRules)
{
  struct Case
  {
    const char* Name;
    //! Next edge on the face of edge i (index into the chain, -1 for none).
    std::vector<int> Next;
    std::size_t EdgeCount;
    std::size_t Expected;
  };
  const Case aCases[] = {
    {"closed loop", {1, 2, 0}, 0, 3},
    {"chain that breaks", {1, 2, -1}, 0, 3},
    {"cycle that never returns", {1, 2, 3, 1}, 0, 4},
    {"longer than the part has edges", {1, 2, 3, 4, 5, 0}, 3, 3},
    {"one edge", {0}, 0, 1},
  };
  for (const Case& aCase : aCases) {
    const FacePtr aFace = MakePlaneFace(1);
    std::vector<EdgePtr> anEdges;
    for (std::size_t anIndex = 0; anIndex < aCase.Next.size(); ++anIndex) {
      const double anAngle = 2.0 * M_PI * double(anIndex) / double(aCase.Next.size() + 1);
      const double aNextAngle = 2.0 * M_PI * double(anIndex + 1) / double(aCase.Next.size() + 1);
      anEdges.push_back(MakeEdge(aFace.get(), gp_Pnt2d(std::cos(anAngle), std::sin(anAngle)),
                                 gp_Pnt2d(std::cos(aNextAngle), std::sin(aNextAngle))));
    }
    for (std::size_t anIndex = 0; anIndex < anEdges.size(); ++anIndex) {
      anEdges[anIndex]->next_crv_hdr_ptr[0] = aCase.Next[anIndex] < 0 ? nullptr : anEdges[aCase.Next[anIndex]].get();
    }
    boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
    aContour->frst_cntr_crv_hdr_ptr = anEdges.front().get();
    aFace->contours.push_back(aContour);
    Pass aPass;
    aPass.EdgeContext().EdgeCount = aCase.EdgeCount;
    const TopoDS_Shape aShape = aPass.Convert(aFace);
    ASSERT_FALSE(aShape.IsNull()) << aCase.Name;
    const std::vector<TopoDS_Edge> aBuilt = EdgesOf(aShape);
    ASSERT_EQ(aBuilt.size(), aCase.Expected) << aCase.Name;
    // Open or closed, the first edge starts where the last one ends.
    const TopoDS_Iterator aWires(aShape);
    const TopoDS_Shape& aWire = aWires.Value();
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices(TopoDS::Wire(aWire), aFirst, aLast);
    EXPECT_TRUE(aFirst.IsSame(aLast)) << aCase.Name;
    if (aCase.Expected == 1) {
      EXPECT_TRUE(TopExp::FirstVertex(aBuilt.front()).IsSame(TopExp::LastVertex(aBuilt.front())));
    }
  }
}

TEST(CreoG_FaceBuilder, EdgesSharedWithinOnePassOnly)
{
  const FacePtr aLeft = MakePlaneFace(1);
  const FacePtr aRight = MakePlaneFace(1);
  // The edge x = 1 bounds both faces; each face's other edges are its own.
  const EdgePtr aCommon = MakeEdge(aLeft.get(), gp_Pnt2d(1, 0), gp_Pnt2d(1, 1), aRight.get(), 1, -1);
  auto aClose = [&](const FacePtr& theFace, int theSide, const std::vector<gp_Pnt2d>& thePath) {
    std::vector<EdgePtr> aPath;
    for (std::size_t anIndex = 0; anIndex + 1 < thePath.size(); ++anIndex) {
      aPath.push_back(MakeEdge(theFace.get(), thePath[anIndex], thePath[anIndex + 1]));
    }
    aCommon->next_crv_hdr_ptr[theSide] = aPath.front().get();
    for (std::size_t anIndex = 0; anIndex + 1 < aPath.size(); ++anIndex) {
      aPath[anIndex]->next_crv_hdr_ptr[0] = aPath[anIndex + 1].get();
    }
    aPath.back()->next_crv_hdr_ptr[0] = aCommon.get();
    boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
    aContour->frst_cntr_crv_hdr_ptr = aCommon.get();
    theFace->contours.push_back(aContour);
    return aPath;
  };
  const auto aLeftPath = aClose(aLeft, 0, {gp_Pnt2d(1, 1), gp_Pnt2d(0, 1), gp_Pnt2d(0, 0), gp_Pnt2d(1, 0)});
  const auto aRightPath = aClose(aRight, 1, {gp_Pnt2d(1, 0), gp_Pnt2d(2, 0), gp_Pnt2d(2, 1), gp_Pnt2d(1, 1)});

  auto aCommonEdge = [&](const TopoDS_Shape& theFace) {
    for (const TopoDS_Edge& anEdge : EdgesOf(theFace)) {
      if (BRep_Tool::Pnt(TopExp::FirstVertex(anEdge)).X() == 1.0 &&
          BRep_Tool::Pnt(TopExp::LastVertex(anEdge)).X() == 1.0) {
        return anEdge;
      }
    }
    return TopoDS_Edge();
  };

  Pass aPass;
  const TopoDS_Shape aLeftFace = aPass.Convert(aLeft);
  const TopoDS_Shape aRightFace = aPass.Convert(aRight);
  const TopoDS_Edge aLeftEdge = aCommonEdge(aLeftFace), aRightEdge = aCommonEdge(aRightFace);
  ASSERT_FALSE(aLeftEdge.IsNull());
  ASSERT_FALSE(aRightEdge.IsNull());
  EXPECT_TRUE(aLeftEdge.IsSame(aRightEdge));
  EXPECT_NE(aLeftEdge.Orientation(), aRightEdge.Orientation());
  double aFirst = 0.0, aLast = 0.0;
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(aLeftEdge, TopoDS::Face(aLeftFace), aFirst, aLast).IsNull());
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(aLeftEdge, TopoDS::Face(aRightFace), aFirst, aLast).IsNull());
  EXPECT_GE(BRep_Tool::Tolerance(aLeftEdge), 0.001);
  EXPECT_EQ(aPass.EdgeContext().EdgeMap.size(), 7u);
  // The second face's wire closes on the vertices the first face gave the common edge: one vertex
  // per corner, six in all.
  for (const TopoDS_Shape& aFace : {aLeftFace, aRightFace}) {
    const TopoDS_Iterator aWires(aFace);
    EXPECT_TRUE(BRep_Tool::IsClosed(aWires.Value()));
  }
  TopoDS_Compound aBoth;
  BRep_Builder().MakeCompound(aBoth);
  BRep_Builder().Add(aBoth, aLeftFace);
  BRep_Builder().Add(aBoth, aRightFace);
  TopTools_IndexedMapOfShape aVertices;
  TopExp::MapShapes(aBoth, TopAbs_VERTEX, aVertices);
  EXPECT_EQ(aVertices.Extent(), 6);

  Pass anOther;
  const TopoDS_Edge aSeparate = aCommonEdge(anOther.Convert(aRight));
  ASSERT_FALSE(aSeparate.IsNull());
  EXPECT_FALSE(aSeparate.IsSame(aLeftEdge));
}

TEST(CreoG_FaceBuilder, FaceFailsAloneOnBadEdges)
{
  // An edge with one point, an edge without columns for its face, and a face without a primitive:
  // each face fails with a message and the next face of the pass still converts.
  Pass aPass;
  const FacePtr aOnePoint = MakePlaneFace(1);
  const auto aLoop = AddLoop(aOnePoint, Square(0, 0, 1), 1);
  aLoop[1]->crv_pnt_arr.resize(boost::extents[1][4]);
  EXPECT_TRUE(aPass.Convert(aOnePoint).IsNull());

  const FacePtr aNarrow = MakePlaneFace(1);
  const auto aNarrowLoop = AddLoop(aNarrow, Square(0, 0, 1), 1);
  aNarrowLoop[2]->crv_pnt_arr.resize(boost::extents[2][1]);
  EXPECT_TRUE(aPass.Convert(aNarrow).IsNull());

  const FacePtr aBare(new CreoSchema_Surface());
  EXPECT_TRUE(aPass.Convert(aBare).IsNull());

  // An edge of more points than any real edge holds (a thousand) is refused before it is built.
  const FacePtr aDense = MakePlaneFace(1);
  const auto aDenseLoop = AddLoop(aDense, Square(0, 0, 1), 1);
  const std::size_t aDenseRows = 200001;
  aDenseLoop[0]->crv_pnt_arr.resize(boost::extents[aDenseRows][4]);
  for (std::size_t aRow = 0; aRow < aDenseRows; ++aRow) {
    aDenseLoop[0]->crv_pnt_arr[aRow][0] = aDenseLoop[0]->crv_pnt_arr[aRow][2] = double(aRow) / double(aDenseRows - 1);
    aDenseLoop[0]->crv_pnt_arr[aRow][1] = aDenseLoop[0]->crv_pnt_arr[aRow][3] = 0.0;
  }
  EXPECT_TRUE(aPass.Convert(aDense).IsNull());

  const FacePtr aGood = MakePlaneFace(1);
  AddLoop(aGood, Square(5, 5, 1), 1);
  EXPECT_FALSE(aPass.Convert(aGood).IsNull());

  const auto& aMessages = aPass.Generator->Impl().Messages();
  ASSERT_EQ(aMessages.size(), 4u);
  EXPECT_EQ(TCollection_AsciiString(aMessages[2].Text), "Creo surface does not contain primitive surface");
  EXPECT_NE(TCollection_AsciiString(aMessages[3].Text).Search("Edge has more points than a face converts"), -1)
    << TCollection_AsciiString(aMessages[3].Text);
}

namespace {

//! A quarter circle of radius 1 bounding a patch of a unit cylinder (slot 0, its points at u = the angles)
//! and a sector of a plane (slot 1, its points at theRadius times the unit circle), the cylinder's loop
//! and the plane's loop closed by straight edges.
struct QuarterArc
{
  FacePtr Plane, Cylinder;
  EdgePtr Arc;
};

QuarterArc MakeQuarterArc(const std::vector<double>& theAngles, double theRadius)
{
  QuarterArc aFixture;
  aFixture.Plane = MakePlaneFace(1);
  aFixture.Cylinder = new CreoSchema_Surface();
  aFixture.Cylinder->orient = 1;
  boost::intrusive_ptr<CreoSchema_Cylinder> aSurface(new CreoSchema_Cylinder());
  aSurface->radius = 1.0;
  aSurface->local_sys.resize(boost::extents[4][3]);
  for (int anAxis = 0; anAxis < 3; ++anAxis) {
    aSurface->local_sys[anAxis][anAxis] = 1.0;
  }
  aFixture.Cylinder->srf_prim_ptr = aSurface;

  auto aLine = [](const FacePtr& theFace, gp_Pnt2d theFrom, gp_Pnt2d theTo, std::int32_t theDir) {
    EdgePtr anEdge = MakeEdge(theFace.get(), theFrom, theTo, nullptr, theDir, 1);
    KeptEdges().push_back(anEdge);
    return anEdge;
  };
  const EdgePtr anArc(new CreoSchema_Edge());
  anArc->crv_hdr_geom_ptr[0] = aFixture.Cylinder.get();
  anArc->crv_hdr_geom_ptr[1] = aFixture.Plane.get();
  anArc->crv_pnt_dir = {-1, -1};
  anArc->crv_pnt_arr.resize(boost::extents[theAngles.size()][4]);
  for (std::size_t aRow = 0; aRow < theAngles.size(); ++aRow) {
    anArc->crv_pnt_arr[aRow][0] = theAngles[aRow];
    anArc->crv_pnt_arr[aRow][1] = 0.0;
    anArc->crv_pnt_arr[aRow][2] = theRadius * std::cos(theAngles[aRow]);
    anArc->crv_pnt_arr[aRow][3] = theRadius * std::sin(theAngles[aRow]);
  }
  KeptEdges().push_back(anArc);
  aFixture.Arc = anArc;
  const FacePtr& aPlane = aFixture.Plane;
  const FacePtr& aCylinder = aFixture.Cylinder;
  const EdgePtr aPlaneUp = aLine(aPlane, gp_Pnt2d(0, 0), gp_Pnt2d(0, 1), 1);
  const EdgePtr aPlaneIn = aLine(aPlane, gp_Pnt2d(1, 0), gp_Pnt2d(0, 0), 1);
  const EdgePtr aCylUp = aLine(aCylinder, gp_Pnt2d(0, 0), gp_Pnt2d(0, 1), 1);
  const EdgePtr aCylTop = aLine(aCylinder, gp_Pnt2d(M_PI / 2.0, 1), gp_Pnt2d(0, 1), -1);
  const EdgePtr aCylDown = aLine(aCylinder, gp_Pnt2d(M_PI / 2.0, 1), gp_Pnt2d(M_PI / 2.0, 0), 1);
  aPlaneUp->next_crv_hdr_ptr[0] = anArc.get();
  anArc->next_crv_hdr_ptr[1] = aPlaneIn.get();
  aPlaneIn->next_crv_hdr_ptr[0] = aPlaneUp.get();
  aCylUp->next_crv_hdr_ptr[0] = aCylTop.get();
  aCylTop->next_crv_hdr_ptr[0] = aCylDown.get();
  aCylDown->next_crv_hdr_ptr[0] = anArc.get();
  anArc->next_crv_hdr_ptr[0] = aCylUp.get();
  for (const auto& aLoop : {std::make_pair(aPlane, aPlaneUp), std::make_pair(aCylinder, aCylUp)}) {
    boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
    aContour->frst_cntr_crv_hdr_ptr = aLoop.second.get();
    aContour->trv = 1;
    aLoop.first->contours.push_back(aContour);
  }
  return aFixture;
}

} // namespace

TEST(CreoG_FaceBuilder, SharedEdgeValidOnBothFaces)
{
  // A quarter circle bounds a disc sector on a plane and a patch of a unit cylinder. Its points are
  // spaced unevenly, so the two faces' pcurves meet the 3D curve (made from the plane's) at other
  // parameters and, on the cylinder, off the chords: each face must still be valid on its own.
  const QuarterArc aFixture = MakeQuarterArc({0.0, M_PI / 180.0, M_PI / 4.0, M_PI / 2.0}, 1.0);
  const FacePtr& aPlane = aFixture.Plane;
  const FacePtr& aCylinder = aFixture.Cylinder;

  Pass aPass;
  const TopoDS_Shape aPlaneFace = aPass.Convert(aPlane);
  const TopoDS_Shape aCylinderFace = aPass.Convert(aCylinder);
  ASSERT_FALSE(aPlaneFace.IsNull());
  ASSERT_FALSE(aCylinderFace.IsNull());
  EXPECT_NEAR(Area(aCylinderFace), M_PI / 2.0, 0.01);
  EXPECT_TRUE(BRepCheck_Analyzer(aPlaneFace).IsValid());
  EXPECT_TRUE(BRepCheck_Analyzer(aCylinderFace).IsValid());
}

TEST(CreoG_FaceBuilder, LoopThroughAPoleClosesAlongIt)
{
  // An eighth of a sphere, stored as a torus without major radius (as blends meeting at a corner are):
  // its loop runs up one meridian to the pole and down another. In space the loop closes at the pole; in
  // the parameter plane it needs the pole's own edge, or the face cannot be oriented.
  const FacePtr aFace(new CreoSchema_Surface());
  aFace->orient = 1;
  boost::intrusive_ptr<CreoSchema_Torus> aTorus(new CreoSchema_Torus());
  aTorus->radius1 = 0.0;
  aTorus->radius2 = 1.0;
  aTorus->local_sys.resize(boost::extents[4][3]);
  for (int anAxis = 0; anAxis < 3; ++anAxis) {
    aTorus->local_sys[anAxis][anAxis] = 1.0;
  }
  aFace->srf_prim_ptr = aTorus;
  auto aSegment = [&aFace](gp_Pnt2d theFrom, gp_Pnt2d theTo) {
    const int aPoints = 17;
    EdgePtr anEdge(new CreoSchema_Edge());
    anEdge->crv_hdr_geom_ptr[0] = aFace.get();
    anEdge->crv_pnt_dir = {1, 1};
    anEdge->crv_pnt_arr.resize(boost::extents[aPoints][4]);
    for (int aRow = 0; aRow < aPoints; ++aRow) {
      const gp_XY aPoint = theFrom.XY() + (theTo.XY() - theFrom.XY()) * (double(aRow) / (aPoints - 1));
      anEdge->crv_pnt_arr[aRow][0] = anEdge->crv_pnt_arr[aRow][2] = aPoint.X();
      anEdge->crv_pnt_arr[aRow][1] = anEdge->crv_pnt_arr[aRow][3] = aPoint.Y();
    }
    KeptEdges().push_back(anEdge);
    return anEdge;
  };
  // Clockwise in the parameters, as outer loops run: up at u = 0, down at u = pi/2, back along the equator.
  const double aQuarter = M_PI / 2.0;
  const EdgePtr anUp = aSegment(gp_Pnt2d(0.0, 0.0), gp_Pnt2d(0.0, aQuarter));
  const EdgePtr aDown = aSegment(gp_Pnt2d(aQuarter, aQuarter), gp_Pnt2d(aQuarter, 0.0));
  const EdgePtr anEquator = aSegment(gp_Pnt2d(aQuarter, 0.0), gp_Pnt2d(0.0, 0.0));
  anUp->next_crv_hdr_ptr[0] = aDown.get();
  aDown->next_crv_hdr_ptr[0] = anEquator.get();
  anEquator->next_crv_hdr_ptr[0] = anUp.get();
  boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
  aContour->frst_cntr_crv_hdr_ptr = anUp.get();
  aContour->trv = 1;
  aFace->contours.push_back(aContour);

  Pass aPass;
  const TopoDS_Shape aShape = aPass.Convert(aFace);
  ASSERT_FALSE(aShape.IsNull());
  std::size_t aDegenerated = 0;
  for (const TopoDS_Edge& anEdge : EdgesOf(aShape)) {
    aDegenerated += BRep_Tool::Degenerated(anEdge) ? 1 : 0;
  }
  EXPECT_EQ(aDegenerated, 1u);
  EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid());
  EXPECT_NEAR(Area(aShape), M_PI / 2.0, 1.0e-4);
}

TEST(CreoG_FaceBuilder, MicroEdgeKeepsTwoVertices)
{
  // Corners closer than the distance at which a pass merges vertices, as chamfers meet on hexagonal
  // nuts: the short edge between them must not start and end at one vertex.
  for (const double aLength : {0.008, 0.004}) {
    const FacePtr aFace = MakePlaneFace(1);
    const std::vector<gp_Pnt2d> aCorners = {gp_Pnt2d(0, 0), gp_Pnt2d(0, aLength), gp_Pnt2d(0, 1), gp_Pnt2d(1, 1),
                                            gp_Pnt2d(1, 0)};
    AddLoop(aFace, aCorners, 1);
    Pass aPass;
    const TopoDS_Shape aShape = aPass.Convert(aFace);
    ASSERT_FALSE(aShape.IsNull());
    for (const TopoDS_Edge& anEdge : EdgesOf(aShape)) {
      EXPECT_FALSE(TopExp::FirstVertex(anEdge).IsSame(TopExp::LastVertex(anEdge))) << aLength;
    }
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes(aShape, TopAbs_VERTEX, aVertices);
    EXPECT_EQ(aVertices.Extent(), 5) << aLength;
    EXPECT_TRUE(BRepCheck_Analyzer(aShape).IsValid()) << aLength;
    EXPECT_NEAR(Area(aShape), 1.0, 1e-9) << aLength;
  }
}

TEST(CreoG_FaceBuilder, DenseSharedEdgeStaysExactAndLinear)
{
  // A quarter circle of 20,001 points, as thread and gear edges hold a thousand: built first on a
  // cylinder (its 3D curve follows the curve on the surface) and then added to a plane, whose pcurve
  // meets it at the same parameters. Both faces are valid, the edge keeps the added pcurve's tolerance,
  // and the work grows with the points (a quadratic fit or refit would not finish here).
  const std::size_t aCount = 20001;
  std::vector<double> anAngles(aCount);
  for (std::size_t aRow = 0; aRow < aCount; ++aRow) {
    anAngles[aRow] = M_PI / 2.0 * double(aRow) / double(aCount - 1);
  }
  const QuarterArc aFixture = MakeQuarterArc(anAngles, 1.0);
  const FacePtr& aPlane = aFixture.Plane;
  const FacePtr& aCylinder = aFixture.Cylinder;
  const EdgePtr& anArc = aFixture.Arc;

  Pass aPass;
  const TopoDS_Shape aCylinderFace = aPass.Convert(aCylinder);
  const TopoDS_Shape aPlaneFace = aPass.Convert(aPlane);
  ASSERT_FALSE(aCylinderFace.IsNull());
  ASSERT_FALSE(aPlaneFace.IsNull());
  EXPECT_TRUE(BRepCheck_Analyzer(aCylinderFace).IsValid());
  EXPECT_TRUE(BRepCheck_Analyzer(aPlaneFace).IsValid());
  EXPECT_NEAR(Area(aPlaneFace), M_PI / 4.0, 1e-6);

  const TopoDS_Edge& aShared = aPass.EdgeContext().EdgeMap.at(anArc.get()).Edge;
  EXPECT_TRUE(BRep_Tool::SameParameter(aShared));
  EXPECT_LE(BRep_Tool::Tolerance(aShared), 0.001);
  double aFirst = 0.0, aLast = 0.0;
  const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aShared, aFirst, aLast);
  ASSERT_FALSE(aCurve.IsNull());
  for (const double aT : {0.0, 0.1234567, 0.5, 0.987654, 1.0}) {
    const gp_Pnt aPoint = aCurve->Value(aFirst + (aLast - aFirst) * aT);
    EXPECT_NEAR(std::hypot(aPoint.X(), aPoint.Y()), 1.0, 1e-7) << aT;
    EXPECT_NEAR(aPoint.Z(), 0.0, 1e-9) << aT;
  }
}

TEST(CreoG_FaceBuilder, AddedPCurveKeepsItsPointsAndFollowsTheEdge)
{
  // A quarter circle of radius 1 built first on a cylinder, then added to a plane whose 14 points lie
  // exactly on it but whose pcurve, a polyline (one step is tiny), misses it between them by up to
  // 0.002, more than an added pcurve's tolerance: as on real hangers, the points meet and the paths
  // between them do not. The plane's pcurve must keep the file's points at their parameters, follow
  // the 3D curve between them within the edge's tolerance, and leave that tolerance at 0.001.
  // Points stored a few micrometres off the arc are kept as they are, the miss becoming the tolerance,
  // instead of a refit that costs more than the face. A single point stored a hundredth off (as a real
  // fillet's last point) is projected onto the surface from the arc, the others kept.
  struct Case
  {
    double Offset;
    //! The row stored a hundredth off the arc; none when past the last.
    std::size_t Stray;
  };
  for (const Case& aCase : {Case{0.0, 99}, Case{0.003, 99}, Case{0.0, 7}, Case{0.0, 13}, Case{0.003, 7}}) {
    const double anOffset = aCase.Offset;
    SCOPED_TRACE(anOffset);
    SCOPED_TRACE(aCase.Stray);
    std::vector<double> anAngles = {0.0, 0.001};
    for (int aStep = 1; aStep <= 12; ++aStep) {
      anAngles.push_back(M_PI / 24.0 * aStep);
    }
    const std::size_t aCount = anAngles.size();
    const QuarterArc aFixture = MakeQuarterArc(anAngles, 1.0 + anOffset);
    const FacePtr& aPlane = aFixture.Plane;
    const FacePtr& aCylinder = aFixture.Cylinder;
    const EdgePtr& anArc = aFixture.Arc;
    if (aCase.Stray < aCount) {
      anArc->crv_pnt_arr[aCase.Stray][2] *= 1.01;
      anArc->crv_pnt_arr[aCase.Stray][3] *= 1.01;
    }

    Pass aPass;
    const TopoDS_Shape aCylinderFace = aPass.Convert(aCylinder);
    const TopoDS_Shape aPlaneFace = aPass.Convert(aPlane);
    ASSERT_FALSE(aCylinderFace.IsNull());
    ASSERT_FALSE(aPlaneFace.IsNull());
    EXPECT_TRUE(BRepCheck_Analyzer(aCylinderFace).IsValid());
    EXPECT_TRUE(BRepCheck_Analyzer(aPlaneFace).IsValid());

    const TopoDS_Edge& aShared = aPass.EdgeContext().EdgeMap.at(anArc.get()).Edge;
    EXPECT_TRUE(BRep_Tool::SameParameter(aShared));
    const double aTolerance = BRep_Tool::Tolerance(aShared);
    EXPECT_LE(aTolerance, anOffset == 0.0 ? 0.001 : 0.005);
    EXPECT_GE(aTolerance, anOffset);
    double aFirst = 0.0, aLast = 0.0;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aShared, aFirst, aLast);
    double aPFirst = 0.0, aPLast = 0.0;
    const opencascade::handle<Geom2d_Curve> aPCurve =
      BRep_Tool::CurveOnSurface(aShared, TopoDS::Face(aPlaneFace), aPFirst, aPLast);
    ASSERT_FALSE(aCurve.IsNull());
    ASSERT_FALSE(aPCurve.IsNull());
    for (std::size_t aRow = 0; aRow < aCount; ++aRow) {
      const double aT = aFirst + (aLast - aFirst) * double(aRow) / double(aCount - 1);
      const gp_Pnt2d anUV = aPCurve->Value(aT);
      // The stray point lands on the arc.
      const bool aStray = aRow == aCase.Stray;
      const double aRadius = aStray ? 1.0 : 1.0 + anOffset;
      EXPECT_NEAR(anUV.X(), aRadius * std::cos(anAngles[aRow]), aStray ? 1e-9 : 1e-12) << aRow;
      EXPECT_NEAR(anUV.Y(), aRadius * std::sin(anAngles[aRow]), aStray ? 1e-9 : 1e-12) << aRow;
    }
    // The plane is z = 0 in its own parameters: the curve on it is the pcurve itself.
    double aMiss = 0.0;
    for (int aSample = 0; aSample <= 2000; ++aSample) {
      const double aT = aFirst + (aLast - aFirst) * aSample / 2000.0;
      const gp_Pnt2d anUV = aPCurve->Value(aT);
      aMiss = std::max(aMiss, aCurve->Value(aT).Distance(gp_Pnt(anUV.X(), anUV.Y(), 0.0)));
    }
    EXPECT_LE(aMiss, aTolerance);
  }
}

namespace {

//! A closed polyhedron of plane faces as Creo stores one: every edge names its two faces, runs forward
//! on the first and backward on the second, and each face's loop links its edges.
struct Polyhedron
{
  std::vector<gp_Pnt> Corners;
  std::vector<FacePtr> Faces;
  std::vector<EdgePtr> Edges;
  std::vector<std::vector<int>> Loops;
  //! Per face, a corner whose (u, v) on that face is moved, and by how much along x.
  std::map<std::pair<std::size_t, int>, double> Shifts;

  //! theLoop runs around the face as seen from outside, in either sense; theNormal points out.
  void AddFace(std::vector<int> theLoop, const gp_Dir& theNormal)
  {
    const gp_Pnt& anOrigin = Corners[std::size_t(theLoop[0])];
    const gp_Dir anX(gp_Vec(anOrigin, Corners[std::size_t(theLoop[1])]));
    const gp_Dir anY = theNormal.Crossed(anX);
    FacePtr aFace = MakePlaneFace(1);
    auto& aSys = dynamic_cast<CreoSchema_Plane&>(*aFace->srf_prim_ptr).local_sys;
    const gp_XYZ aColumns[3] = {anX.XYZ(), anY.XYZ(), theNormal.XYZ()};
    for (int aColumn = 0; aColumn < 3; ++aColumn) {
      for (int aRow = 0; aRow < 3; ++aRow) {
        aSys[aRow][aColumn] = aColumns[aColumn].Coord(aRow + 1);
      }
      aSys[3][aColumn] = anOrigin.Coord(aColumn + 1);
    }
    // Outer loops run clockwise in the face's parameters.
    double anArea = 0.0;
    for (std::size_t anIndex = 0; anIndex < theLoop.size(); ++anIndex) {
      const gp_Pnt2d aFrom = UV(*aFace, theLoop[anIndex]);
      const gp_Pnt2d aTo = UV(*aFace, theLoop[(anIndex + 1) % theLoop.size()]);
      anArea += aFrom.X() * aTo.Y() - aTo.X() * aFrom.Y();
    }
    if (anArea > 0.0) {
      std::reverse(theLoop.begin(), theLoop.end());
    }
    Faces.push_back(aFace);
    Loops.push_back(theLoop);
  }

  gp_Pnt2d UV(const CreoSchema_Surface& theFace, int theCorner) const
  {
    const auto& aSys = dynamic_cast<const CreoSchema_Plane&>(*theFace.srf_prim_ptr).local_sys;
    const gp_Vec aFromOrigin(gp_Pnt(aSys[3][0], aSys[3][1], aSys[3][2]), Corners[std::size_t(theCorner)]);
    return gp_Pnt2d(aFromOrigin.Dot(gp_Vec(aSys[0][0], aSys[1][0], aSys[2][0])),
                    aFromOrigin.Dot(gp_Vec(aSys[0][1], aSys[1][1], aSys[2][1])));
  }

  //! The edges and contours, once every face is added.
  void Link()
  {
    std::map<std::pair<int, int>, EdgePtr> aByCorners;
    std::vector<std::vector<EdgePtr>> aLoopEdges(Faces.size());
    for (std::size_t aFace = 0; aFace < Faces.size(); ++aFace) {
      const std::vector<int>& aLoop = Loops[aFace];
      for (std::size_t anIndex = 0; anIndex < aLoop.size(); ++anIndex) {
        const int aFrom = aLoop[anIndex], aTo = aLoop[(anIndex + 1) % aLoop.size()];
        const auto aKnown = aByCorners.find({aTo, aFrom});
        EdgePtr anEdge;
        if (aKnown == aByCorners.end()) {
          anEdge = new CreoSchema_Edge();
          anEdge->crv_hdr_geom_ptr[0] = Faces[aFace].get();
          anEdge->crv_pnt_dir = {1, -1};
          anEdge->crv_pnt_arr.resize(boost::extents[2][4]);
          SetPoints(*anEdge, 0, aFace, aFrom, aTo);
          aByCorners[{aFrom, aTo}] = anEdge;
          Edges.push_back(anEdge);
        } else {
          anEdge = aKnown->second;
          anEdge->crv_hdr_geom_ptr[1] = Faces[aFace].get();
          SetPoints(*anEdge, 2, aFace, aTo, aFrom);
        }
        aLoopEdges[aFace].push_back(anEdge);
      }
    }
    for (std::size_t aFace = 0; aFace < Faces.size(); ++aFace) {
      const std::vector<EdgePtr>& anEdges = aLoopEdges[aFace];
      for (std::size_t anIndex = 0; anIndex < anEdges.size(); ++anIndex) {
        const int aSide = anEdges[anIndex]->crv_hdr_geom_ptr[0] == Faces[aFace].get() ? 0 : 1;
        anEdges[anIndex]->next_crv_hdr_ptr[aSide] = anEdges[(anIndex + 1) % anEdges.size()].get();
      }
      boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
      aContour->frst_cntr_crv_hdr_ptr = anEdges.front().get();
      aContour->trv = 1;
      Faces[aFace]->contours.push_back(aContour);
    }
  }

  void SetPoints(CreoSchema_Edge& theEdge, int theColumn, std::size_t theFace, int theFirst, int theSecond) const
  {
    const int aCorners[2] = {theFirst, theSecond};
    for (int aRow = 0; aRow < 2; ++aRow) {
      gp_Pnt2d anUV = UV(*Faces[theFace], aCorners[aRow]);
      const auto aShift = Shifts.find({theFace, aCorners[aRow]});
      if (aShift != Shifts.end()) {
        anUV.SetX(anUV.X() + aShift->second);
      }
      theEdge.crv_pnt_arr[aRow][theColumn] = anUV.X();
      theEdge.crv_pnt_arr[aRow][theColumn + 1] = anUV.Y();
    }
  }
};

} // namespace

TEST(CreoG_FaceBuilder, CornersFollowTheLoops)
{
  // A 2 x 1 x 1 box whose top is cut into two faces and a sliver between them, as where a hexagon's
  // corners are trimmed by a cylinder: the sliver's corners lie closer than the distance within which
  // the corners of a pass are shared. Faces on both sides of the sliver come first, so the second finds
  // the first's corners in reach. Where the faces' loops give no sliver, a corner that one face stores
  // off is still shared, also beyond that distance (a plane's loop and a thread's face were seen to
  // differ by 0.022 mm).
  struct Case
  {
    const char* What;
    double Sliver;
    //! The x offset of one top corner in the (u, v) of one face beside it.
    double Shift;
    int Vertices;
  };
  const Case aCases[] = {
    {"sliver of 0.005", 0.005, 0.0, 12},
    {"sliver of 0.008", 0.008, 0.0, 12},
    {"no sliver, a corner 0.004 off", 0.0, 0.004, 10},
    {"no sliver, a corner 0.03 off", 0.0, 0.03, 10},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.What);
    Polyhedron aBody;
    const double aSplit = 1.0 + aCase.Sliver;
    aBody.Corners = {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0),
                     gp_Pnt(0, 0, 1), gp_Pnt(2, 0, 1), gp_Pnt(2, 1, 1), gp_Pnt(0, 1, 1),
                     gp_Pnt(1, 0, 1), gp_Pnt(aSplit, 0, 1), gp_Pnt(aSplit, 1, 1), gp_Pnt(1, 1, 1)};
    const bool aSliver = aCase.Sliver > 0.0;
    // The two top faces beside the sliver first.
    aBody.AddFace({4, 8, 11, 7}, gp::DZ());
    aBody.AddFace(aSliver ? std::vector<int>{9, 5, 6, 10} : std::vector<int>{8, 5, 6, 11}, gp::DZ());
    if (aSliver) {
      aBody.AddFace({8, 9, 10, 11}, gp::DZ());
    }
    aBody.AddFace({0, 1, 2, 3}, -gp::DZ());
    aBody.AddFace(aSliver ? std::vector<int>{0, 1, 5, 9, 8, 4} : std::vector<int>{0, 1, 5, 8, 4}, -gp::DY());
    aBody.AddFace(aSliver ? std::vector<int>{3, 2, 6, 10, 11, 7} : std::vector<int>{3, 2, 6, 11, 7}, gp::DY());
    aBody.AddFace({0, 3, 7, 4}, -gp::DX());
    aBody.AddFace({1, 2, 6, 5}, gp::DX());
    if (aCase.Shift != 0.0) {
      aBody.Shifts[{1, 8}] = aCase.Shift;
    }
    aBody.Link();
    KeptEdges().insert(KeptEdges().end(), aBody.Edges.begin(), aBody.Edges.end());

    Pass aPass;
    TopoDS_Shell aShell;
    BRep_Builder().MakeShell(aShell);
    for (const FacePtr& aFace : aBody.Faces) {
      const TopoDS_Shape aShape = aPass.Convert(aFace);
      ASSERT_EQ(aShape.ShapeType(), TopAbs_FACE);
      BRep_Builder().Add(aShell, aShape);
    }
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes(aShell, TopAbs_VERTEX, aVertices);
    EXPECT_EQ(aVertices.Extent(), aCase.Vertices);
    for (const TopoDS_Edge& anEdge : EdgesOf(aShell)) {
      EXPECT_FALSE(TopExp::FirstVertex(anEdge).IsSame(TopExp::LastVertex(anEdge)));
    }
    EXPECT_TRUE(BRepCheck_Analyzer(aShell).IsValid());
    TopoDS_Solid aSolid;
    BRep_Builder().MakeSolid(aSolid);
    BRep_Builder().Add(aSolid, aShell);
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(aSolid, aProps);
    // A corner stored off moves the face it bounds by at most that much.
    EXPECT_NEAR(aProps.Mass(), 2.0, 1e-9 + aCase.Shift);
  }
}
