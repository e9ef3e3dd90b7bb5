#ifndef _CreoG_SplineSurfaceDriver_HeaderFile
#define _CreoG_SplineSurfaceDriver_HeaderFile

#include <Geom_BSplineSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_Array2OfVec.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

class CreoSchema_SplineSurface;

//! The grid of a spline surface entity, checked against its parameters and read into arrays indexed from 0.
struct CreoG_SplineSurfaceGrid
{
  std::vector<double> UParams;
  std::vector<double> VParams;
  //! nu x nv points.
  TColgp_Array2OfPnt Points;
  //! nv x 2: (j, e) the u derivative at u end e; empty when the u ends carry no tangents.
  TColgp_Array2OfVec UTangents;
  //! nu x 2: (i, e) the v derivative at v end e; empty when the v ends carry no tangents.
  TColgp_Array2OfVec VTangents;
  //! 2 x 2: (a, b) the twist at u end a and v end b; empty unless both ends carry tangents.
  TColgp_Array2OfVec Twists;
};

//! Reads the grid of theSurface. theCoefs multiplies the three components of every point and vector (the
//! unit coefficient for all three, or for radius and height only when the grid is cylindrical). A tangent
//! condition of 4 gives no tangents in that direction, any other asks for them, unless the tangent array of
//! that direction has no rows (the direction is then interpolated through the points alone); with tangents
//! both ways the twists are asked for too, or taken as zero when theTwistsOptional. False, with the reason in
//! theError, when an array is smaller than the parameters ask for.
bool ReadSplineSurfaceGrid(const CreoSchema_SplineSurface& theSurface,
                           const gp_XYZ& theCoefs,
                           bool theTwistsOptional,
                           CreoG_SplineSurfaceGrid& theGrid,
                           std::string& theError);

//! The bicubic surface through the grid of a spline surface entity, lengths multiplied by theCoef,
//! parametrised by the entity's own parameters. A surface that carries derivatives at every grid point
//! is the C1 surface with those derivatives where a direction has condition 0 or asks for end tangents
//! it does not store; otherwise condition 0 is read like 3. Null, with the reason in theError, for a
//! tangent condition of 1 or 2, or a grid that cannot be read or interpolated.
Handle(Geom_BSplineSurface) MakeSplineSurface(const CreoSchema_SplineSurface& theSurface,
                                              double theCoef,
                                              std::string& theError);

} // namespace internal
} // namespace telva

#endif
