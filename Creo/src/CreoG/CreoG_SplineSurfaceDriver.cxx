#include <CreoG_SplineSurfaceDriver.hxx>

#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_Results.hxx>

#include <CreoSchema_SplineSurface.hxx>

#include <telva/Algo_BicubicSurfaceApproximation.hxx>

namespace telva {
namespace internal {

namespace {

const int THE_NO_TANGENTS = 4;
//! Most grid points a spline surface may hold: far beyond real surfaces, it bounds the solve.
const std::size_t THE_MAX_GRID_POINTS = 1000000;

gp_XYZ Row(const CreoSchema_DoubleArray2D& theArray, std::size_t theRow, const gp_XYZ& theCoefs)
{
  return gp_XYZ(theArray[theRow][0] * theCoefs.X(), theArray[theRow][1] * theCoefs.Y(),
                theArray[theRow][2] * theCoefs.Z());
}

bool HasRows(const CreoSchema_DoubleArray2D& theArray, std::size_t theRows)
{
  return theArray.shape()[1] >= 3 && theArray.shape()[0] >= theRows;
}

//! theCount pairs: pair k is (row k, row theCount + k).
void ReadEndPairs(const CreoSchema_DoubleArray2D& theArray,
                  std::size_t theCount,
                  const gp_XYZ& theCoefs,
                  TColgp_Array2OfVec& thePairs)
{
  thePairs.Resize(0, static_cast<int>(theCount) - 1, 0, 1, Standard_False);
  for (std::size_t anIndex = 0; anIndex < theCount; ++anIndex) {
    thePairs.SetValue(static_cast<int>(anIndex), 0, gp_Vec(Row(theArray, anIndex, theCoefs)));
    thePairs.SetValue(static_cast<int>(anIndex), 1, gp_Vec(Row(theArray, theCount + anIndex, theCoefs)));
  }
}

bool HasAny(const CreoSchema_SplineSurface& theSurface)
{
  return theSurface.u_tangts.num_elements() != 0 || theSurface.v_tangts.num_elements() != 0
         || theSurface.uv_deriv.num_elements() != 0;
}

//! Whether theSurface is the Hermite surface of its derivatives at every grid point: condition 0 in a
//! direction, or a direction that asks for end tangents and stores none (imported surfaces keep them at
//! every point instead; interpolated through the points alone, such a wall misses its fillets by tenths).
bool IsPerPointHermite(const CreoSchema_SplineSurface& theSurface)
{
  if (!HasAny(theSurface)) {
    return false;
  }
  const bool anUWithoutEnds =
    theSurface.tan_cond_u != THE_NO_TANGENTS && theSurface.end_u_tangts.shape()[0] == 0;
  const bool aVWithoutEnds =
    theSurface.tan_cond_v != THE_NO_TANGENTS && theSurface.end_v_tangts.shape()[0] == 0;
  return theSurface.tan_cond_u == 0 || theSurface.tan_cond_v == 0 || anUWithoutEnds || aVWithoutEnds;
}

//! theNbU x theNbV vectors times theCoef: row k of theArray at (k / theNbV, k % theNbV), as in i_points.
void ReadPerPoint(const CreoSchema_DoubleArray2D& theArray,
                  std::size_t theNbU,
                  std::size_t theNbV,
                  double theCoef,
                  TColgp_Array2OfVec& theVectors)
{
  const gp_XYZ aCoefs(theCoef, theCoef, theCoef);
  theVectors.Resize(0, static_cast<int>(theNbU) - 1, 0, static_cast<int>(theNbV) - 1, Standard_False);
  for (std::size_t anI = 0; anI < theNbU; ++anI) {
    for (std::size_t aJ = 0; aJ < theNbV; ++aJ) {
      theVectors.SetValue(static_cast<int>(anI), static_cast<int>(aJ),
                          gp_Vec(Row(theArray, anI * theNbV + aJ, aCoefs)));
    }
  }
}

} // namespace

bool ReadSplineSurfaceGrid(const CreoSchema_SplineSurface& theSurface,
                           const gp_XYZ& theCoefs,
                           bool theTwistsOptional,
                           CreoG_SplineSurfaceGrid& theGrid,
                           std::string& theError)
{
  const std::size_t aNbU = theSurface.u_params.size();
  const std::size_t aNbV = theSurface.v_params.size();
  theError = "Spline surface arrays do not match its parameters";
  // Each direction needs two values to span a patch; the point rows bound both counts.
  if (aNbU < 2 || aNbV < 2 || theSurface.i_points.shape()[1] < 3 || theSurface.i_points.shape()[0] / aNbU < aNbV) {
    return false;
  }
  // Imported surfaces may ask for end tangents and store none: with no tangent rows at all, that direction is
  // interpolated through its points alone, which the grid allows; an array cut short is refused.
  const bool withU = theSurface.tan_cond_u != THE_NO_TANGENTS && theSurface.end_u_tangts.shape()[0] != 0;
  const bool withV = theSurface.tan_cond_v != THE_NO_TANGENTS && theSurface.end_v_tangts.shape()[0] != 0;
  if ((withU && !HasRows(theSurface.end_u_tangts, 2 * aNbV)) || (withV && !HasRows(theSurface.end_v_tangts, 2 * aNbU))
      || (withU && withV && !theTwistsOptional && !HasRows(theSurface.end_uv_deriv, 4))) {
    return false;
  }
  theGrid.UParams.assign(theSurface.u_params.begin(), theSurface.u_params.end());
  theGrid.VParams.assign(theSurface.v_params.begin(), theSurface.v_params.end());
  theGrid.Points.Resize(0, static_cast<int>(aNbU) - 1, 0, static_cast<int>(aNbV) - 1, Standard_False);
  for (std::size_t anI = 0; anI < aNbU; ++anI) {
    for (std::size_t aJ = 0; aJ < aNbV; ++aJ) {
      theGrid.Points.SetValue(static_cast<int>(anI), static_cast<int>(aJ),
                              gp_Pnt(Row(theSurface.i_points, anI * aNbV + aJ, theCoefs)));
    }
  }
  theGrid.UTangents = TColgp_Array2OfVec();
  theGrid.VTangents = TColgp_Array2OfVec();
  theGrid.Twists = TColgp_Array2OfVec();
  if (withU) {
    ReadEndPairs(theSurface.end_u_tangts, aNbV, theCoefs, theGrid.UTangents);
  }
  if (withV) {
    ReadEndPairs(theSurface.end_v_tangts, aNbU, theCoefs, theGrid.VTangents);
  }
  if (withU && withV && HasRows(theSurface.end_uv_deriv, 4)) {
    // Two blocks of two rows, one block per u end.
    theGrid.Twists.Resize(0, 1, 0, 1, Standard_False);
    for (int anUEnd = 0; anUEnd < 2; ++anUEnd) {
      for (int aVEnd = 0; aVEnd < 2; ++aVEnd) {
        theGrid.Twists.SetValue(anUEnd, aVEnd,
                                gp_Vec(Row(theSurface.end_uv_deriv, std::size_t(2 * anUEnd + aVEnd), theCoefs)));
      }
    }
  }
  theError.clear();
  return true;
}

Handle(Geom_BSplineSurface) MakeSplineSurface(const CreoSchema_SplineSurface& theSurface,
                                              double theCoef,
                                              std::string& theError)
{
  for (const int aCondition : {theSurface.tan_cond_u, theSurface.tan_cond_v}) {
    if (aCondition == 1 || aCondition == 2) {
      theError = "Unsupported spline surface tangent condition";
      return Handle(Geom_BSplineSurface)();
    }
  }
  if (!theSurface.v_params.empty() && theSurface.u_params.size() > THE_MAX_GRID_POINTS / theSurface.v_params.size()) {
    theError = "Spline surface grid has more points than a face converts";
    return Handle(Geom_BSplineSurface)();
  }
  CreoG_SplineSurfaceGrid aGrid;
  if (!ReadSplineSurfaceGrid(theSurface, gp_XYZ(theCoef, theCoef, theCoef), false, aGrid, theError)) {
    return Handle(Geom_BSplineSurface)();
  }
  Handle(Geom_BSplineSurface) aSurface;
  if (IsPerPointHermite(theSurface)) {
    // Derivatives at every grid point fix the surface exactly: the Hermite patches between them.
    const std::size_t aNbU = aGrid.UParams.size();
    const std::size_t aNbV = aGrid.VParams.size();
    for (const CreoSchema_DoubleArray2D* anArray : {&theSurface.u_tangts, &theSurface.v_tangts, &theSurface.uv_deriv}) {
      if (!HasRows(*anArray, aNbU * aNbV)) {
        theError = "Spline surface arrays do not match its parameters";
        return Handle(Geom_BSplineSurface)();
      }
    }
    TColgp_Array2OfVec anUDerivatives, aVDerivatives, aTwists;
    ReadPerPoint(theSurface.u_tangts, aNbU, aNbV, theCoef, anUDerivatives);
    ReadPerPoint(theSurface.v_tangts, aNbU, aNbV, theCoef, aVDerivatives);
    ReadPerPoint(theSurface.uv_deriv, aNbU, aNbV, theCoef, aTwists);
    aSurface = Algo_BicubicSurfaceApproximation::PerformHermite(aGrid.UParams, aGrid.VParams, aGrid.Points,
                                                                anUDerivatives, aVDerivatives, aTwists, &theError);
  } else {
    aSurface = Algo_BicubicSurfaceApproximation::Perform(
      aGrid.UParams, aGrid.VParams, aGrid.Points, aGrid.UTangents.Length() == 0 ? nullptr : &aGrid.UTangents,
      aGrid.VTangents.Length() == 0 ? nullptr : &aGrid.VTangents,
      aGrid.Twists.Length() == 0 ? nullptr : &aGrid.Twists, &theError);
  }
  if (aSurface.IsNull()) {
    theError = "Failed to create spline surface: " + theError;
  }
  return aSurface;
}

//==============================================================================
void SplineSurfaceDriver(const boost::intrusive_ptr<CreoSchema_SplineSurface>& theEntity,
                         opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  std::string anError;
  const Handle(Geom_BSplineSurface) aSurface =
    MakeSplineSurface(*theEntity, theContext.Generator().UnitCoef(), anError);
  if (aSurface.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  theResult = MakeSurfaceResult(aSurface, 1.0, 1.0);
}

} // namespace internal
} // namespace telva
