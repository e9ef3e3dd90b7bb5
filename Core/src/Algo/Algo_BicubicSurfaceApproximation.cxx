/*
 * Interpolates a grid of points, optionally with derivatives, by a B-spline surface that passes
 * through them. MakeScheme turns one direction's parameters into interpolation conditions and
 * clamped flat knots that leave exactly as many poles as conditions. SolveGrid solves first along
 * v for all rows in one call, then along u over the poles found, each pass through Solve, and
 * hands the net to Algo_MakeBSplineHelper. Perform takes optional tangents at the grid's ends;
 * PerformHermite takes full derivative and twist grids. Failures return a null surface and, when
 * theError is given, a message.
 */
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

//! Where one direction carries derivatives: nowhere, at its two ends, or at every parameter.
enum class Derivatives
{
  None,
  AtEnds,
  AtEveryParam
};

DirectionScheme MakeScheme(const std::vector<double>& theParams, Derivatives theDerivatives)
{
  DirectionScheme aScheme;
  const int aCount = static_cast<int>(theParams.size());
  // Without derivatives the degree drops to the point count minus one when that is below 3: two
  // parameters give degree 1, three give degree 2.
  aScheme.Degree = theDerivatives == Derivatives::None ? std::min(3, aCount - 1) : 3;
  // At a shared parameter the solver wants the derivative on the inner side of the value: after it at the
  // first end and inside, before it at the last.
  for (int anIndex = 0; anIndex < aCount; ++anIndex) {
    const bool isFirst = anIndex == 0;
    const bool isLast = anIndex == aCount - 1;
    const bool withDerivative = theDerivatives == Derivatives::AtEveryParam
                                || (theDerivatives == Derivatives::AtEnds && (isFirst || isLast));
    // AtEnds numbers its two derivatives by end (0 first, 1 last), while AtEveryParam numbers them
    // by parameter index. The value condition always uses the parameter index.
    const int aDerivativeSource = theDerivatives == Derivatives::AtEveryParam ? anIndex : (isLast ? 1 : 0);
    if (withDerivative && isLast) {
      aScheme.Params.push_back(theParams[anIndex]);
      aScheme.Orders.push_back(1);
      aScheme.Sources.push_back(aDerivativeSource);
    }
    aScheme.Params.push_back(theParams[anIndex]);
    aScheme.Orders.push_back(0);
    aScheme.Sources.push_back(anIndex);
    if (withDerivative && !isLast) {
      aScheme.Params.push_back(theParams[anIndex]);
      aScheme.Orders.push_back(1);
      aScheme.Sources.push_back(aDerivativeSource);
    }
  }
  // Both ends are clamped with degree + 1 copies of the first and last parameter. Each interior
  // pattern below keeps flat knots minus degree minus one equal to the condition count. For
  // example, params {0,1,2} with AtEnds give five conditions and knots 0,0,0,0,1,2,2,2,2, so five
  // poles.
  const int anEndMult = aScheme.Degree + 1;
  aScheme.FlatKnots.assign(anEndMult, theParams.front());
  if (theDerivatives == Derivatives::AtEnds) {
    for (int anIndex = 1; anIndex + 1 < aCount; ++anIndex) {
      aScheme.FlatKnots.push_back(theParams[anIndex]);
    }
  } else if (theDerivatives == Derivatives::AtEveryParam) {
    // Double knots: C1 cubic pieces, each fixed by the values and derivatives at its two ends.
    for (int anIndex = 1; anIndex + 1 < aCount; ++anIndex) {
      aScheme.FlatKnots.insert(aScheme.FlatKnots.end(), 2, theParams[anIndex]);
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
  // theData must hold one block per condition and is passed by its first element.
  // BSplCLib::Interpolate overwrites that contiguous storage with the poles.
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
  // Any value other than zero left in aProblem is treated as a singular system.
  BSplCLib::Interpolate(theScheme.Degree, aFlatKnots, aParams, anOrders, theDimension, theData[0], aProblem);
  return aProblem == 0;
}

bool CheckParams(const std::vector<double>& theParams, std::string* theError)
{
  // At least two parameters are needed: a single one gives no span, and MakeScheme would pick
  // degree zero.
  if (theParams.size() < 2) {
    if (theError) {
      *theError = "Too few spline surface parameters";
    }
    return false;
  }
  for (std::size_t anIndex = 0; anIndex < theParams.size(); ++anIndex) {
    // Each parameter must be finite and exceed its predecessor by more than
    // Precision::PConfusion(), so near-duplicates count as not increasing.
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
  // ColLength is the number of rows and RowLength the number of columns; a null array never
  // matches.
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
  // Block theBlock starts at theBlock * theDimension, and each item is an xyz triple. With
  // theDimension 6, block 1, item 1 starts at index 9.
  const std::size_t aBase = theBlock * theDimension + theItem * 3;
  return gp_XYZ(theData[aBase], theData[aBase + 1], theData[aBase + 2]);
}

void SetError(std::string* theError, const char* theText)
{
  if (theError) {
    *theError = theText;
  }
}

//! The tensor-product interpolation of both schemes. Along v it interpolates theRows rows at once: the
//! value (order 0) or v derivative (order 1) of row r at v source s is theVData(r, s, order); then along u,
//! the rows of the v poles that theURow(u source, order) names.
template <typename VData, typename URow>
Handle(Geom_BSplineSurface) SolveGrid(const DirectionScheme& theUScheme,
                                      const DirectionScheme& theVScheme,
                                      std::size_t theRows,
                                      const VData& theVData,
                                      const URow& theURow,
                                      std::string* theError)
{
  // Each v condition contributes one block holding a triple per row, so the v pass interpolates
  // all theRows curves at once with dimension theRows * 3.
  const std::size_t aDimV = theRows * 3;
  std::vector<double> aData;
  aData.reserve(theVScheme.Params.size() * aDimV);
  for (std::size_t aCond = 0; aCond < theVScheme.Params.size(); ++aCond) {
    for (std::size_t aRow = 0; aRow < theRows; ++aRow) {
      Append(aData, theVData(aRow, theVScheme.Sources[aCond], theVScheme.Orders[aCond]));
    }
  }
  for (const double aValue : aData) {
    if (!std::isfinite(aValue)) {
      SetError(theError, "Spline surface value is not a number");
      return Handle(Geom_BSplineSurface)();
    }
  }
  try {
    if (!Solve(theVScheme, static_cast<int>(aDimV), aData)) {
      SetError(theError, "Spline surface interpolation is singular");
      return Handle(Geom_BSplineSurface)();
    }
    // Along u, every column of the poles just found at once.
    const std::size_t aNbVPoles = theVScheme.Params.size();
    // The v pass leaves one pole block per v condition, each still holding a triple per row. For
    // each u condition, the u pass takes the row named by theURow from every one of those blocks.
    const std::size_t aDimU = aNbVPoles * 3;
    std::vector<double> aColumns;
    aColumns.reserve(theUScheme.Params.size() * aDimU);
    for (std::size_t aCond = 0; aCond < theUScheme.Params.size(); ++aCond) {
      const std::size_t aRow = theURow(theUScheme.Sources[aCond], theUScheme.Orders[aCond]);
      for (std::size_t aK = 0; aK < aNbVPoles; ++aK) {
        Append(aColumns, At(aData, aK, aRow, aDimV));
      }
    }
    if (!Solve(theUScheme, static_cast<int>(aDimU), aColumns)) {
      SetError(theError, "Spline surface interpolation is singular");
      return Handle(Geom_BSplineSurface)();
    }
    // After the u pass, block l holds row l of the pole net, one pole per v pole, in the u-first
    // layout MakeBSplineSurface takes.
    std::vector<std::vector<gp_Pnt>> aPoles(theUScheme.Params.size(), std::vector<gp_Pnt>(aNbVPoles));
    for (std::size_t aL = 0; aL < aPoles.size(); ++aL) {
      for (std::size_t aK = 0; aK < aNbVPoles; ++aK) {
        aPoles[aL][aK] = gp_Pnt(At(aColumns, aL, aK, aDimU));
      }
    }
    return Algo_MakeBSplineHelper::MakeBSplineSurface(theUScheme.Degree, theVScheme.Degree, aPoles, nullptr,
                                                      theUScheme.FlatKnots, theVScheme.FlatKnots, -1.0, theError);
  } catch (const Standard_Failure& aFailure) {
    if (theError) {
      *theError = aFailure.GetMessageString();
    }
  }
  return Handle(Geom_BSplineSurface)();
}

gp_XYZ Value(const TColgp_Array2OfPnt& theArray, int theI, int theJ)
{
  // Indices are zero-based offsets from the array's own lower bounds, so arrays numbered from 0 or
  // 1 both work.
  return theArray.Value(theArray.LowerRow() + theI, theArray.LowerCol() + theJ).XYZ();
}

gp_XYZ Value(const TColgp_Array2OfVec* theArray, int theI, int theJ)
{
  // A null array reads as the zero vector. This is what twists become when both tangent sets are
  // given without them.
  return theArray ? theArray->Value(theArray->LowerRow() + theI, theArray->LowerCol() + theJ).XYZ() : gp_XYZ();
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
  // The expected shapes are: points nU by nV; u tangents one row per v parameter and one column
  // per u end; v tangents one row per u parameter and one column per v end. Twists, checked only
  // with both tangent sets, are 2 by 2, indexed u end then v end.
  if (thePoints.ColLength() != aNbU || thePoints.RowLength() != aNbV || (withU && !HasShape(theUTangents, aNbV, 2))
      || (withV && !HasShape(theVTangents, aNbU, 2)) || (withU && withV && theTwists && !HasShape(theTwists, 2, 2))) {
    SetError(theError, "Spline surface arrays do not match its parameters");
    return Handle(Geom_BSplineSurface)();
  }
  // Rows along v: the points, then (with u tangents) the u derivatives at the two u ends.
  const auto aVData = [&](std::size_t theRow, int theSource, int theOrder) {
    const int aRow = static_cast<int>(theRow);
    if (aRow < aNbU) {
      return theOrder == 0 ? Value(thePoints, aRow, theSource) : Value(theVTangents, aRow, theSource);
    }
    // Rows past the points are the two u ends. Their values come from the u tangents at (v
    // parameter, u end), and their v derivatives from the twists at (u end, v end).
    return theOrder == 0 ? Value(theUTangents, theSource, aRow - aNbU) : Value(theTwists, aRow - aNbU, theSource);
  };
  const auto anURow = [&](int theSource, int theOrder) {
    // A u value condition takes its parameter's row, and a u derivative takes its end's extra row.
    // With three u parameters, the last end's derivative is row 4.
    return static_cast<std::size_t>(theOrder == 0 ? theSource : aNbU + theSource);
  };
  // Example: a 3 by 3 grid with both tangent sets gives five conditions each way, five rows of
  // dimension 15 along v, and a 5 by 5 pole net.
  return SolveGrid(MakeScheme(theUParams, withU ? Derivatives::AtEnds : Derivatives::None),
                   MakeScheme(theVParams, withV ? Derivatives::AtEnds : Derivatives::None),
                   static_cast<std::size_t>(aNbU) + (withU ? 2 : 0), aVData, anURow, theError);
}

Handle(Geom_BSplineSurface) Algo_BicubicSurfaceApproximation::PerformHermite(const std::vector<double>& theUParams,
                                                                             const std::vector<double>& theVParams,
                                                                             const TColgp_Array2OfPnt& thePoints,
                                                                             const TColgp_Array2OfVec& theUDerivatives,
                                                                             const TColgp_Array2OfVec& theVDerivatives,
                                                                             const TColgp_Array2OfVec& theTwists,
                                                                             std::string* theError)
{
  if (!CheckParams(theUParams, theError) || !CheckParams(theVParams, theError)) {
    return Handle(Geom_BSplineSurface)();
  }
  const int aNbU = static_cast<int>(theUParams.size());
  const int aNbV = static_cast<int>(theVParams.size());
  // Every array here has the points' shape: one u derivative, one v derivative and one twist per
  // grid point.
  if (thePoints.ColLength() != aNbU || thePoints.RowLength() != aNbV
      || !HasShape(&theUDerivatives, aNbU, aNbV) || !HasShape(&theVDerivatives, aNbU, aNbV)
      || !HasShape(&theTwists, aNbU, aNbV)) {
    SetError(theError, "Spline surface arrays do not match its parameters");
    return Handle(Geom_BSplineSurface)();
  }
  // Rows along v: the points with their v derivatives, then the u derivatives with the twists.
  const auto aVData = [&](std::size_t theRow, int theSource, int theOrder) {
    const int aRow = static_cast<int>(theRow);
    if (aRow < aNbU) {
      return theOrder == 0 ? Value(thePoints, aRow, theSource) : Value(&theVDerivatives, aRow, theSource);
    }
    return theOrder == 0 ? Value(&theUDerivatives, aRow - aNbU, theSource) : Value(&theTwists, aRow - aNbU, theSource);
  };
  const auto anURow = [&](int theSource, int theOrder) {
    // Row nU + i holds the u derivatives at u parameter i, so a u derivative condition with source
    // i takes it.
    return static_cast<std::size_t>(theOrder == 0 ? theSource : aNbU + theSource);
  };
  // Double interior knots give one C1 bicubic piece per grid cell. A 2 by 2 grid on {0,1} gives
  // four conditions per direction, knots 0,0,0,0,1,1,1,1 and a single 4 by 4 pole patch.
  return SolveGrid(MakeScheme(theUParams, Derivatives::AtEveryParam), MakeScheme(theVParams, Derivatives::AtEveryParam),
                   2 * static_cast<std::size_t>(aNbU), aVData, anURow, theError);
}

} // namespace internal
} // namespace telva
