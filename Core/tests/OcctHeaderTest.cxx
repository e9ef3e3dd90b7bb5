// Building B-rep needs BRep_Builder.hxx, which pulls in the header that setup adds to Debian's OCCT.
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

TEST(Occt, BuildsAndMeasuresABRep)
{
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  aBuilder.Add(aCompound, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
  GProp_GProps aProps;
  BRepGProp::VolumeProperties(aCompound, aProps);
  EXPECT_NEAR(aProps.Mass(), 6000.0, 1e-6);
}
