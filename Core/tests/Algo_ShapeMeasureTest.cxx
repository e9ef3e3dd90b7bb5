#include <telva/Algo_ShapeMeasure.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GProp_GProps.hxx>
#include <TopLoc_Location.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

using telva::internal::Algo_ShapeMeasure;

// Solids and faces are integrated concurrently: each figure must land in its own sum, whatever the order
// in which the integrations finish.
TEST(Algo_ShapeMeasure, SolidsAndLooseFacesOfACompoundAddUpExactly)
{
  const double aRadius = 2.0, aHeight = 5.0;
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape());
  aBuilder.Add(aCompound, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0, 0.0, 0.0), gp::DZ()), aRadius, aHeight).Shape());
  aBuilder.Add(aCompound, BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0.0, 0.0, -4.0), gp::DZ()), 0.0, 4.0, 0.0, 0.5).Face());

  const double aVolume = 6.0 + M_PI * aRadius * aRadius * aHeight;
  const double anArea = 22.0 + 2.0 * M_PI * aRadius * (aRadius + aHeight) + 2.0;
  const Algo_ShapeMeasure aFirst = Algo_ShapeMeasure::Of(aCompound);
  EXPECT_EQ(aFirst.Solids, 2u);
  EXPECT_EQ(aFirst.Shells, 2u);
  EXPECT_EQ(aFirst.Faces, 10u);
  EXPECT_NEAR(aFirst.Volume, aVolume, 1.0e-6 * aVolume);
  EXPECT_NEAR(aFirst.Area, anArea, 1.0e-6 * anArea);
  for (int aRun = 0; aRun < 3; ++aRun) {
    const Algo_ShapeMeasure anOther = Algo_ShapeMeasure::Of(aCompound);
    EXPECT_EQ(anOther.Volume, aFirst.Volume);
    EXPECT_EQ(anOther.Area, aFirst.Area);
  }
}

// A solid's faces are integrated concurrently about the solid's own centre: the volume is the library's
// one-call figure bit for bit, for placed solids and for faces of every kind.
TEST(Algo_ShapeMeasure, SolidVolumeIsTheOneCallFigure)
{
  gp_Trsf aPlacement;
  aPlacement.SetValues(0.0, -1.0, 0.0, 40.0, 1.0, 0.0, 0.0, -7.0, 0.0, 0.0, 1.0, 3.0);
  const TopoDS_Shape aSolids[] = {
    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10.0, 0.0, 0.0), gp_Dir(1.0, 1.0, 0.0)), 2.0, 5.0).Shape(),
    BRepPrimAPI_MakeSphere(gp_Pnt(1.0, 2.0, 3.0), 4.0).Shape(),
    BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(-5.0, 0.0, 1.0), gp::DY()), 6.0, 1.5).Shape(),
    BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeCone(3.0, 1.0, 4.0).Shape()).Shape(),
    BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape().Moved(TopLoc_Location(aPlacement)),
  };
  for (const TopoDS_Shape& aSolid : aSolids) {
    GProp_GProps aProps;
    BRepGProp::VolumeProperties(aSolid, aProps, 1.0e-6);
    EXPECT_EQ(Algo_ShapeMeasure::Of(aSolid).Volume, aProps.Mass());
  }
}
