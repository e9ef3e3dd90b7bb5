// Closedness of assembled faces: what decides whether a pass's shell becomes a solid.
#include <telva/Algo_Face.hxx>
#include <telva/Algo_Shape.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

using namespace telva::internal;

// The test expects a box and a cylinder to be closed, and a box with one face taken away to be
// open. It also expects a null shape and an empty shell both to report not closed.
TEST(Algo_Shape, IsClosed)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  EXPECT_TRUE(Algo_Shape::IsClosed(aBox));
  // A cylinder's side face meets itself along its seam.
  EXPECT_TRUE(Algo_Shape::IsClosed(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape()));

  TopoDS_Shell anOpen;
  BRep_Builder aBuilder;
  aBuilder.MakeShell(anOpen);
  TopExp_Explorer anExp(aBox, TopAbs_FACE);
  // The first face is skipped, so the shell holds five of the box's six faces. The edges around
  // the gap are then bounded by one face only.
  anExp.Next();
  for (; anExp.More(); anExp.Next()) {
    aBuilder.Add(anOpen, anExp.Current());
  }
  EXPECT_FALSE(Algo_Shape::IsClosed(anOpen));
  EXPECT_FALSE(Algo_Shape::IsClosed(TopoDS_Shape()));
  EXPECT_FALSE(Algo_Shape::IsClosed(TopoDS_Shell()));
}

TEST(Algo_Face, MakeFace)
{
  // A null surface handle is expected to give a null face rather than to throw.
  EXPECT_TRUE(Algo_Face::MakeFace(nullptr, true).IsNull());
  const TopoDS_Face aFace = Algo_Face::MakeFace(new Geom_Plane(gp::XOY()), true);
  EXPECT_FALSE(aFace.IsNull());
}
