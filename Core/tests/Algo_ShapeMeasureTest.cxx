#include <telva/Algo_ShapeMeasure.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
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
