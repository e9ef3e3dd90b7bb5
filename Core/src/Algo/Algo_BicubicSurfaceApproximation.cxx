#include <telva/Algo_BicubicSurfaceApproximation.hxx>

#include <telva/Algo_MakeBSplineHelper.hxx>

#include <BSplCLib.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

//! The interpolation conditions of one direction and the B-spline space that meets them.
struct DirectionScheme
{
  int Degree = 0;
  std::vector<double> FlatKnots;
  //! One entry per condition: parameter, derivative order, and the data index (a parameter index for
  //! values, an end index 0 or 1 for derivatives).
  std::vector<double> Params;
  std::vector<int> Orders;
  std::vector<int> Sources;
};

DirectionScheme MakeScheme(const std::vector<double>& theParams, bool theWithTangents)
{
  DirectionScheme aScheme;
  const int aCount = static_cast<int>(theParams.size());
  aScheme.Degree = theWithTangents ? 3 : std::min(3, aCount - 1);
  // At a shared parameter the solver wants the derivative on the inner side of the value: after it at the
  // first end, before it at the last.
  for (int anIndex = 0; anIndex < aCount; ++anIndex) {
    const bool isLast = anIndex == aCount - 1;
    if (theWithTangents && isLast) {
      aScheme.Params.push_back(theParams[anIndex]);
      aScheme.Orders.push_back(1);
      aScheme.Sources.push_back(1);
    }
    aScheme.Params.push_back(theParams[anIndex]);
    aScheme.Orders.push_back(0);
    aScheme.Sources.push_back(anIndex);
    if (theWithTangents && anIndex == 0) {
      aScheme.Params.push_back(theParams[anIndex]);
      aScheme.Orders.push_back(1);
      aScheme.Sources.push_back(0);
    }
  }
  const int anEndMult = aScheme.Degree + 1;
  aScheme.FlatKnots.assign(anEndMult, theParams.front());
  if (theWithTangents) {
    for (int anIndex = 1; anIndex + 1 < aCount; ++anIndex) {
      aScheme.FlatKnots.push_back(theParams[anIndex]);
    }
  } else if (aScheme.Degree == 3) {
    // Not-a-knot: the second and the last but one parameters carry no knot.
    for (int anIndex = 2; anIndex + 2 < aCount; ++anIndex) {
      aScheme.FlatKnots.push_back(theParams[anIndex]);
    }
  }
  aScheme.FlatKnots.insert(aScheme.FlatKnots.end(), anEndMult, theParams.back());
  return aScheme;
}

//! Solves the scheme for theDimension values per condition, in place: theData holds one block of
//! theDimension values per condition, and afterwards one block per pole.
bool Solve(const DirectionScheme& theScheme, int theDimension, std::vector<double>& theData)
{
  const int aCount = static_cast<int>(theScheme.Params.size());
  TColStd_Array1OfReal aFlatKnots(1, static_cast<int>(theScheme.FlatKnots.size()));
  for (int anIndex = 0; anIndex < aFlatKnots.Length(); ++anIndex) {
    aFlatKnots.SetValue(anIndex + 1, theScheme.FlatKnots[anIndex]);
  }
  TColStd_Array1OfReal aParams(1, aCount);
  TColStd_Array1OfInteger anOrders(1, aCount);
  for (int anIndex = 0; anIndex < aCount; ++anIndex) {
    aParams.SetValue(anIndex + 1, theScheme.Params[anIndex]);
    anOrders.SetValue(anIndex + 1, theScheme.Orders[anIndex]);
  }
  int aProblem = 0;
  BSplCLib::Interpolate(theScheme.Degree, aFlatKnots, aParams, anOrders, theDimension, theData[0], aProblem);
  return aProblem == 0;
}

bool CheckParams(const std::vector<double>& theParams, std::string* theError)
{
  if (theParams.size() < 2) {
    if (theError) {
      *theError = "Too few spline surface parameters";
    }
    return false;
  }
  for (std::size_t anIndex = 0; anIndex < theParams.size(); ++anIndex) {
    if (!std::isfinite(theParams[anIndex])
        || (anIndex > 0 && theParams[anIndex] - theParams[anIndex - 1] <= Precision::PConfusion())) {
      if (theError) {
        *theError = "Spline surface parameters do not increase";
      }
      return false;
    }
  }
  return true;
}

bool HasShape(const TColgp_Array2OfVec* theArray, int theRows, int theCols)
{
  return theArray && theArray->ColLength() == theRows && theArray->RowLength() == theCols;
}

void Append(std::vector<double>& theData, const gp_XYZ& theValue)
{
  theData.push_back(theValue.X());
  theData.push_back(theValue.Y());
  theData.push_back(theValue.Z());
}

gp_XYZ At(const std::vector<double>& theData, std::size_t theBlock, std::size_t theItem, std::size_t theDimension)
{
  const std::size_t aBase = theBlock * theDimension + theItem * 3;
  return gp_XYZ(theData[aBase], theData[aBase + 1], theData[aBase + 2]);
}

} // namespace

Handle(Geom_BSplineSurface) Algo_BicubicSurfaceApproximation::Perform(const std::vector<double>& theUParams,
                                                                      const std::vector<double>& theVParams,
                                                                      const TColgp_Array2OfPnt& thePoints,
                                                                      const TColgp_Array2OfVec* theUTangents,
                                                                      const TColgp_Array2OfVec* theVTangents,
                                                                      const TColgp_Array2OfVec* theTwists,
                                                                      std::string* theError)
{
  if (!CheckParams(theUParams, theError) || !CheckParams(theVParams, theError)) {
    return Handle(Geom_BSplineSurface)();
  }
  const int aNbU = static_cast<int>(theUParams.size());
  const int aNbV = static_cast<int>(theVParams.size());
  const bool withU = theUTangents != nullptr;
  const bool withV = theVTangents != nullptr;
  if (thePoints.ColLength() != aNbU || thePoints.RowLength() != aNbV || (withU && !HasShape(theUTangents, aNbV, 2))
      || (withV && !HasShape(theVTangents, aNbU, 2)) || (withU && withV && theTwists && !HasShape(theTwists, 2, 2))) {
    if (theError) {
      *theError = "Spline surface arrays do not match its parameters";
    }
    return Handle(Geom_BSplineSurface)();
  }
  const auto aPoint = [&](int theI, int theJ) {
    return thePoints.Value(thePoints.LowerRow() + theI, thePoints.LowerCol() + theJ).XYZ();
  };
  const auto aVec = [](const TColgp_Array2OfVec* theArray, int theI, int theJ) {
    return theArray ? theArray->Value(theArray->LowerRow() + theI, theArray->LowerCol() + theJ).XYZ() : gp_XYZ();
  };

  const DirectionScheme aUScheme = MakeScheme(theUParams, withU);
  const DirectionScheme aVScheme = MakeScheme(theVParams, withV);

  // Along v, every row of points at once, and (with u tangents) the two rows of u derivatives.
  const std::size_t aRows = static_cast<std::size_t>(aNbU) + (withU ? 2 : 0);
  const std::size_t aDimV = aRows * 3;
  std::vector<double> aData;
  aData.reserve(aVScheme.Params.size() * aDimV);
  for (std::size_t aCond = 0; aCond < aVScheme.Params.size(); ++aCond) {
    const int aSource = aVScheme.Sources[aCond];
    const bool isValue = aVScheme.Orders[aCond] == 0;
    for (int anI = 0; anI < aNbU; ++anI) {
      Append(aData, isValue ? aPoint(anI, aSource) : aVec(theVTangents, anI, aSource));
    }
    if (withU) {
      for (int anEnd = 0; anEnd < 2; ++anEnd) {
        Append(aData, isValue ? aVec(theUTangents, aSource, anEnd) : aVec(theTwists, anEnd, aSource));
      }
    }
  }
  for (const double aValue : aData) {
    if (!std::isfinite(aValue)) {
      if (theError) {
        *theError = "Spline surface value is not a number";
      }
      return Handle(Geom_BSplineSurface)();
    }
  }
  try {
    if (!Solve(aVScheme, static_cast<int>(aDimV), aData)) {
      if (theError) {
        *theError = "Spline surface interpolation is singular";
      }
      return Handle(Geom_BSplineSurface)();
    }
    // Along u, every column of the poles just found at once.
    const std::size_t aNbVPoles = aVScheme.Params.size();
    const std::size_t aDimU = aNbVPoles * 3;
    std::vector<double> aColumns;
    aColumns.reserve(aUScheme.Params.size() * aDimU);
    for (std::size_t aCond = 0; aCond < aUScheme.Params.size(); ++aCond) {
      const int aSource = aUScheme.Sources[aCond];
      const std::size_t aRow = aUScheme.Orders[aCond] == 0 ? static_cast<std::size_t>(aSource)
                                                           : static_cast<std::size_t>(aNbU + aSource);
      for (std::size_t aK = 0; aK < aNbVPoles; ++aK) {
        Append(aColumns, At(aData, aK, aRow, aDimV));
      }
    }
    if (!Solve(aUScheme, static_cast<int>(aDimU), aColumns)) {
      if (theError) {
        *theError = "Spline surface interpolation is singular";
      }
      return Handle(Geom_BSplineSurface)();
    }
    std::vector<std::vector<gp_Pnt>> aPoles(aUScheme.Params.size(), std::vector<gp_Pnt>(aNbVPoles));
    for (std::size_t aL = 0; aL < aPoles.size(); ++aL) {
      for (std::size_t aK = 0; aK < aNbVPoles; ++aK) {
        aPoles[aL][aK] = gp_Pnt(At(aColumns, aL, aK, aDimU));
      }
    }
    return Algo_MakeBSplineHelper::MakeBSplineSurface(aUScheme.Degree, aVScheme.Degree, aPoles, nullptr,
                                                      aUScheme.FlatKnots, aVScheme.FlatKnots, -1.0, theError);
  } catch (const Standard_Failure& aFailure) {
    if (theError) {
      *theError = aFailure.GetMessageString();
    }
  }
  return Handle(Geom_BSplineSurface)();
}

} // namespace internal
} // namespace telva
