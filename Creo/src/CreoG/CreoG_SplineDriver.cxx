#include <CreoG_SplineDriver.hxx>

#include <CreoG_FreeformDrivers.hxx>
#include <CreoG_GeometryHelpers.hxx>
#include <CreoG_Results.hxx>

#include <CreoSchema_Spline.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <cmath>
#include <climits>
#include <limits>
#include <memory>

namespace telva {
namespace internal {

namespace {

const char* const THE_INTERPOLATION_FAILED = "Interpolator failed to create spline curve";

//! Consecutive points closer than this (squared) are approximated, not interpolated.
const double THE_MIN_SQUARED_STEP = 1e-5;
//! Tangents no longer than this constrain nothing.
const double THE_MIN_TANGENT = 1e-4;

bool RowVector(const CreoSchema_DoubleArray2D& theArray, std::size_t theRow, double theCoef, gp_Vec& theVec)
{
  const double aX = theArray[theRow][0] * theCoef;
  const double aY = theArray[theRow][1] * theCoef;
  const double aZ = theArray[theRow][2] * theCoef;
  if (!std::isfinite(aX) || !std::isfinite(aY) || !std::isfinite(aZ)) {
    return false;
  }
  theVec.SetCoord(aX, aY, aZ);
  return true;
}

bool HasPointRows(const CreoSchema_DoubleArray2D& theArray)
{
  return theArray.shape()[0] > 0 && theArray.shape()[1] >= 3;
}

//! The usable tangent at every one of the points, into theTangents: tangent condition 0 or 3 without two
//! usable end tangents, and a tangent row longer than the minimum per point. False otherwise.
bool TangentsAtEveryPoint(const CreoSchema_Spline& theSpline, double theCoef, TColgp_Array1OfVec& theTangents)
{
  if (theSpline.tan_cond != 0 && theSpline.tan_cond != 3) {
    return false;
  }
  gp_Vec aStart, anEnd;
  if (HasPointRows(theSpline.end_tangts) && theSpline.end_tangts.shape()[0] >= 2
      && RowVector(theSpline.end_tangts, 0, theCoef, aStart) && RowVector(theSpline.end_tangts, 1, theCoef, anEnd)
      && aStart.Magnitude() > THE_MIN_TANGENT && anEnd.Magnitude() > THE_MIN_TANGENT) {
    return false;
  }
  const std::size_t aCount = static_cast<std::size_t>(theTangents.Length());
  if (!HasPointRows(theSpline.tangts) || theSpline.tangts.shape()[0] < aCount) {
    return false;
  }
  for (std::size_t aRow = 0; aRow < aCount; ++aRow) {
    gp_Vec aTangent;
    if (!RowVector(theSpline.tangts, aRow, theCoef, aTangent) || !(aTangent.Magnitude() > THE_MIN_TANGENT)) {
      return false;
    }
    theTangents.SetValue(theTangents.Lower() + static_cast<int>(aRow), aTangent);
  }
  return true;
}

//! The cubic through thePoints with theTangents at theParams, one Hermite piece per span: double
//! interior knots, the inner poles a third of a span along the tangents. Local, so points microns apart
//! shape only their own short piece, where a global interpolation may not be solved at all.
Handle(Geom_BSplineCurve) HermiteCurve(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal& theParams,
                                       const TColgp_Array1OfVec& theTangents)
{
  const int aCount = thePoints.Length();
  TColgp_Array1OfPnt aPoles(1, 2 * aCount);
  TColStd_Array1OfReal aKnots(1, aCount);
  TColStd_Array1OfInteger aMults(1, aCount);
  for (int anIndex = 1; anIndex <= aCount; ++anIndex) {
    const gp_Pnt& aPoint = thePoints(thePoints.Lower() + anIndex - 1);
    const gp_Vec& aTangent = theTangents(theTangents.Lower() + anIndex - 1);
    const double aParam = theParams(theParams.Lower() + anIndex - 1);
    aKnots.SetValue(anIndex, aParam);
    aMults.SetValue(anIndex, anIndex == 1 || anIndex == aCount ? 4 : 2);
    if (anIndex > 1) {
      const double aStep = aParam - theParams(theParams.Lower() + anIndex - 2);
      aPoles.SetValue(2 * anIndex - 1, aPoint.Translated(-aTangent * (aStep / 3.0)));
    }
    if (anIndex < aCount) {
      const double aStep = theParams(theParams.Lower() + anIndex) - aParam;
      aPoles.SetValue(2 * anIndex, aPoint.Translated(aTangent * (aStep / 3.0)));
    }
  }
  aPoles.SetValue(1, thePoints(thePoints.Lower()));
  aPoles.SetValue(2 * aCount, thePoints(thePoints.Upper()));
  // Steps or tangents so long that a pole leaves the doubles describe no curve.
  for (int anIndex = aPoles.Lower(); anIndex <= aPoles.Upper(); ++anIndex) {
    const gp_Pnt& aPole = aPoles(anIndex);
    if (!std::isfinite(aPole.X() + aPole.Y() + aPole.Z())) {
      return Handle(Geom_BSplineCurve)();
    }
  }
  try {
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  } catch (const Standard_Failure&) {
    return Handle(Geom_BSplineCurve)();
  }
}

//! The curve that GeomAPI_Interpolate makes through the points under the spline's tangent condition;
//! null where the data or the interpolator refuse it. Exceptions of Open CASCADE pass.
Handle(Geom_BSplineCurve) Interpolate(const CreoSchema_Spline& theSpline, double theCoef,
                                      const Handle(TColgp_HArray1OfPnt)& thePoints,
                                      const Handle(TColStd_HArray1OfReal)& theParams)
{
  const int aCount = thePoints->Length();
  const std::size_t aNb = static_cast<std::size_t>(aCount);
  const bool hasEnds = HasPointRows(theSpline.end_tangts) && theSpline.end_tangts.shape()[0] >= 2;
  gp_Vec aStart, anEnd;
  if (hasEnds
      && (!RowVector(theSpline.end_tangts, 0, theCoef, aStart)
          || !RowVector(theSpline.end_tangts, 1, theCoef, anEnd))) {
    return Handle(Geom_BSplineCurve)();
  }
  const bool isStartUsable = aStart.Magnitude() > THE_MIN_TANGENT;
  const bool isEndUsable = anEnd.Magnitude() > THE_MIN_TANGENT;

  std::unique_ptr<GeomAPI_Interpolate> anInterpolator;
  if (theSpline.tan_cond == 4) {
    // Closed: the last point repeats the first and only closes the period.
    if (aCount < 3) {
      return Handle(Geom_BSplineCurve)();
    }
    Handle(TColgp_HArray1OfPnt) anOpen = new TColgp_HArray1OfPnt(1, aCount - 1);
    for (int anIndex = 1; anIndex < aCount; ++anIndex) {
      anOpen->SetValue(anIndex, thePoints->Value(anIndex));
    }
    anInterpolator.reset(new GeomAPI_Interpolate(anOpen, theParams, Standard_True, 1e-7));
  } else {
    anInterpolator.reset(new GeomAPI_Interpolate(thePoints, theParams, Standard_False, 1e-7));
    TColgp_Array1OfVec aTangents(1, aCount);
    aTangents.Init(gp_Vec());
    Handle(TColStd_HArray1OfBoolean) aFlags = new TColStd_HArray1OfBoolean(1, aCount);
    aFlags->Init(Standard_False);
    if (theSpline.tan_cond == 1 && isStartUsable) {
      aTangents.SetValue(1, aStart);
      aFlags->SetValue(1, Standard_True);
      anInterpolator->Load(aTangents, aFlags, Standard_False);
    } else if (theSpline.tan_cond == 2 && isEndUsable) {
      aTangents.SetValue(aCount, anEnd);
      aFlags->SetValue(aCount, Standard_True);
      anInterpolator->Load(aTangents, aFlags, Standard_False);
    } else if (theSpline.tan_cond == 3 || theSpline.tan_cond == 0) {
      // Real files write 0 for splines whose end tangents shape them: taken as 3, the tabulated
      // cylinders of gear teeth meet their neighbours within 2e-5 mm, without them 0.03 mm apart.
      if (hasEnds && isStartUsable && isEndUsable) {
        anInterpolator->Load(aStart, anEnd, Standard_False);
      } else if (HasPointRows(theSpline.tangts)) {
        // Extra tangent rows beyond the points are not read.
        const std::size_t aRows = std::min(theSpline.tangts.shape()[0], aNb);
        bool isAnyFlagged = false;
        for (std::size_t aRow = 0; aRow < aRows; ++aRow) {
          gp_Vec aTangent;
          if (!RowVector(theSpline.tangts, aRow, theCoef, aTangent)) {
            return Handle(Geom_BSplineCurve)();
          }
          if (aTangent.Magnitude() > THE_MIN_TANGENT) {
            aTangents.SetValue(static_cast<int>(aRow) + 1, aTangent);
            aFlags->SetValue(static_cast<int>(aRow) + 1, Standard_True);
            isAnyFlagged = true;
          }
        }
        if (isAnyFlagged) {
          anInterpolator->Load(aTangents, aFlags, Standard_False);
        }
      }
    }
  }
  anInterpolator->Perform();
  return anInterpolator->IsDone() ? anInterpolator->Curve() : Handle(Geom_BSplineCurve)();
}

} // namespace

Handle(Geom_Curve) MakeSplineCurve(const CreoSchema_Spline& theSpline, double theCoef, std::string& theError)
{
  theError = THE_INTERPOLATION_FAILED;
  const CreoSchema_DoubleArray2D& aPnts = theSpline.i_pnts;
  const std::size_t aNb = aPnts.shape()[0];
  // One point, or parameters that are absent or do not pair with the points, describe no curve; Open
  // CASCADE would throw on them.
  if (aNb < 2 || aPnts.shape()[1] < 3 || theSpline.params.size() != aNb || aNb > std::size_t(INT_MAX)) {
    return Handle(Geom_Curve)();
  }
  const int aCount = static_cast<int>(aNb);
  Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt(1, aCount);
  Handle(TColStd_HArray1OfReal) aParams = new TColStd_HArray1OfReal(1, aCount);
  double aMinStep = std::numeric_limits<double>::max();
  for (int anIndex = 0; anIndex < aCount; ++anIndex) {
    gp_Vec aPoint;
    const double aParam = theSpline.params[anIndex];
    if (!RowVector(aPnts, anIndex, theCoef, aPoint) || !std::isfinite(aParam)
        || (anIndex > 0 && aParam - aParams->Value(anIndex) <= Precision::PConfusion())) {
      return Handle(Geom_Curve)();
    }
    aPoints->SetValue(anIndex + 1, gp_Pnt(aPoint.XYZ()));
    aParams->SetValue(anIndex + 1, aParam);
    if (anIndex > 0) {
      aMinStep = std::min(aMinStep, aPoints->Value(anIndex).SquareDistance(aPoints->Value(anIndex + 1)));
    }
  }

  double aSpread = 0.0;
  for (int anIndex = 2; anIndex <= aCount; ++anIndex) {
    aSpread = std::max(aSpread, aPoints->Value(1).SquareDistance(aPoints->Value(anIndex)));
  }
  // Points all at one place give a curve without length, which no edge can use.
  if (aSpread <= Precision::SquareConfusion()) {
    return Handle(Geom_Curve)();
  }

  // Close points (a thread's helical rail starts with points microns apart) still bound the curve
  // that the file's tangents shape: the polyline through them would cut every arc's chord, 0.1 mm off
  // a 1.7 mm helix. It stands in only where the interpolation cannot be had.
  const bool isClose = aMinStep < THE_MIN_SQUARED_STEP;
  Handle(Geom_BSplineCurve) aCurve;
  if (!isClose) {
    aCurve = Interpolate(theSpline, theCoef, aPoints, aParams);
  } else {
    TColgp_Array1OfVec aTangents(1, aCount);
    if (TangentsAtEveryPoint(theSpline, theCoef, aTangents)) {
      aCurve = HermiteCurve(aPoints->Array1(), aParams->Array1(), aTangents);
    } else {
      try {
        aCurve = Interpolate(theSpline, theCoef, aPoints, aParams);
      } catch (const Standard_Failure&) {
        aCurve.Nullify();
      }
    }
    if (aCurve.IsNull()) {
      aCurve = MakePolyline(aPoints->Array1(), aParams->Array1());
    }
  }
  if (aCurve.IsNull()) {
    return Handle(Geom_Curve)();
  }
  if (theSpline.flip == -1) {
    aCurve->Reverse();
  }
  theError.clear();
  return aCurve;
}

//==============================================================================
void SplineDriver(const boost::intrusive_ptr<CreoSchema_Spline>& theEntity,
                  opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
  const double aCoef = theEntity->unscaled ? 1.0 : theContext.Generator().UnitCoef();
  std::string anError;
  const Handle(Geom_Curve) aCurve = MakeSplineCurve(*theEntity, aCoef, anError);
  if (aCurve.IsNull()) {
    AddFailMessage(theContext.Generator(), theEntity, anError.c_str());
    return;
  }
  theResult = MakeCurveResult(aCurve);
}

} // namespace internal
} // namespace telva
