// One freeform curve or surface made from the input and converted through the generator: degrees,
// knots, poles, weights, grids, tangent conditions, frames and nested curves come from the bytes, so
// the conversions meet inconsistent counts, short arrays, coincident parameters and non-finite values.
#include "FuzzBytes.hxx"
#include "FuzzInput.hxx"

#include <CreoG_DriverApplier.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_NurbsSurface.hxx>
#include <CreoSchema_Point.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>

#include <telva/Base_GDriverContext.hxx>

#include <cstring>
#include <new>

namespace {

using namespace telva::internal;


// Builds a spline from 0 to 11 interpolation points. Its parameters, tangents and flags are read
// in a fixed order, so one changed byte shifts every value after it.
boost::intrusive_ptr<CreoSchema_Spline> MakeSpline(FuzzBytes& theBytes)
{
  boost::intrusive_ptr<CreoSchema_Spline> aSpline(new CreoSchema_Spline());
  const std::size_t aCount = theBytes.Byte() % 12;
  theBytes.Rows(aSpline->i_pnts, aCount);
  // Below 230 the parameter count matches the point count. Otherwise a second byte gives an
  // independent count from 0 to 11, so the counts can disagree, for example 5 points with 9
  // parameters.
  theBytes.Params(aSpline->params, theBytes.Byte() < 230 ? aCount : theBytes.Byte() % 12);
  if (theBytes.Byte() % 2) {
    theBytes.Rows(aSpline->end_tangts, 2);
  }
  // The per-point tangents are sized from the point count, but Rows may still halve the rows or
  // shrink the columns.
  if (theBytes.Byte() % 2) {
    theBytes.Rows(aSpline->tangts, aCount);
  }
  aSpline->tan_cond = theBytes.Byte() % 6;
  aSpline->flip = theBytes.Byte() % 2 ? -1 : 1;
  aSpline->unscaled = theBytes.Byte() % 2;
  return aSpline;
}

boost::intrusive_ptr<CreoSchema_Entity> MakeCurve(FuzzBytes& theBytes, int theDepth);

boost::intrusive_ptr<CreoSchema_Nurbs> MakeNurbs(FuzzBytes& theBytes)
{
  boost::intrusive_ptr<CreoSchema_Nurbs> aNurbs(new CreoSchema_Nurbs());
  // The byte promotes to int, so the degree is in the range -1 to 3, and -1 is an invalid degree.
  aNurbs->degree = theBytes.Byte() % 5 - 1;
  const std::size_t aCount = theBytes.Byte() % 10;
  for (std::size_t anIndex = 0; anIndex < aCount; ++anIndex) {
    // Bytes of 250 and above put a line entity into the control point list, where a point is
    // expected.
    if (theBytes.Byte() < 250) {
      boost::intrusive_ptr<CreoSchema_Point> aPoint(new CreoSchema_Point());
      aPoint->x = theBytes.Value();
      aPoint->y = theBytes.Value();
      aPoint->z = theBytes.Value();
      aNurbs->controlPoints.push_back(aPoint);
    } else {
      aNurbs->controlPoints.push_back(new CreoSchema_Line());
    }
  }
  // The usual knot count is poles plus degree plus one, and 0 to 2 knots are added on top. For
  // example, 4 poles, degree 3 and an extra 1 give 9 knots instead of 8. Degree -1 adds nothing.
  theBytes.Params(aNurbs->params, aCount + std::size_t(aNurbs->degree + 1) + theBytes.Byte() % 3);
  if (theBytes.Byte() % 2) {
    // The loop runs from the start value down to 2, so it pushes start minus one weights. With 4
    // poles an extra of 0, 1 or 2 gives 3, 4 or 5 weights, and a start of 0 or 1 gives none.
    for (std::size_t anIndex = aCount + theBytes.Byte() % 3; anIndex > 1; --anIndex) {
      aNurbs->weights.push_back(theBytes.Value());
    }
  }
  aNurbs->flip = theBytes.Byte() % 2 ? -1 : 0;
  return aNurbs;
}

// The byte selects a spline, a NURBS curve, a line or the default case. The line's two ends take
// alternating values, first end1 then end2.
boost::intrusive_ptr<CreoSchema_Entity> MakeCurve(FuzzBytes& theBytes, int theDepth)
{
  switch (theBytes.Byte() % 4) {
    case 0: return MakeSpline(theBytes);
    case 1: return MakeNurbs(theBytes);
    case 2: {
      boost::intrusive_ptr<CreoSchema_Line> aLine(new CreoSchema_Line());
      for (int anIndex = 0; anIndex < 3; ++anIndex) {
        aLine->end1.push_back(theBytes.Value());
        aLine->end2.push_back(theBytes.Value());
      }
      return aLine;
    }
    // Only depth 0 may try once more, at depth 1, so the recursion stops after one level. At depth
    // 1, no byte is read here.
    default:
      // Not a curve at all, or nothing.
      return theDepth == 0 && theBytes.Byte() % 2 ? MakeCurve(theBytes, 1) : nullptr;
  }
}

// Uses a grid of 0 to 5 by 0 to 5 points. A 3 by 4 grid asks for 12 interpolation rows, 8 rows of
// end tangents in u and 6 in v, and 4 corner derivatives.
boost::intrusive_ptr<CreoSchema_SplineSurface> MakeSplineSurface(FuzzBytes& theBytes)
{
  boost::intrusive_ptr<CreoSchema_SplineSurface> aSurface(new CreoSchema_SplineSurface());
  const std::size_t aNbU = theBytes.Byte() % 6;
  const std::size_t aNbV = theBytes.Byte() % 6;
  aSurface->tan_cond_u = theBytes.Byte() % 6;
  aSurface->tan_cond_v = theBytes.Byte() % 6;
  theBytes.Params(aSurface->u_params, aNbU);
  theBytes.Params(aSurface->v_params, aNbV);
  theBytes.Rows(aSurface->i_points, aNbU * aNbV);
  theBytes.Rows(aSurface->end_u_tangts, 2 * aNbV);
  theBytes.Rows(aSurface->end_v_tangts, 2 * aNbU);
  theBytes.Rows(aSurface->end_uv_deriv, 4);
  // The interior tangents and twist derivatives are either all present or all absent.
  if (theBytes.Byte() % 2) {
    theBytes.Rows(aSurface->u_tangts, aNbU * aNbV);
    theBytes.Rows(aSurface->v_tangts, aNbU * aNbV);
    theBytes.Rows(aSurface->uv_deriv, aNbU * aNbV);
  }
  return aSurface;
}

// The byte modulo 9 picks the kind. Case 8, the default, makes a second path to a spline, so
// splines come up twice as often as the other kinds.
boost::intrusive_ptr<CreoSchema_Entity> MakeEntity(FuzzBytes& theBytes)
{
  switch (theBytes.Byte() % 9) {
    case 0: return MakeCurve(theBytes, 0);
    case 1: {
      boost::intrusive_ptr<CreoSchema_NurbsSurface> aSurface(new CreoSchema_NurbsSurface());
      aSurface->u_degree = theBytes.Byte() % 5 - 1;
      aSurface->v_degree = theBytes.Byte() % 5 - 1;
      const std::size_t aNbU = theBytes.Byte() % 6;
      const std::size_t aNbV = theBytes.Byte() % 6;
      theBytes.Params(aSurface->u_params, aNbU + std::size_t(aSurface->u_degree + 1));
      theBytes.Params(aSurface->v_params, aNbV + std::size_t(aSurface->v_degree + 1));
      theBytes.Rows(aSurface->c_pnts, aNbU * aNbV);
      // Above 240 the surface gets a single weight of 1.0 whatever its pole count. Otherwise it
      // has no weights.
      if (theBytes.Byte() > 240) {
        aSurface->weights.push_back(1.0);
      }
      return aSurface;
    }
    case 2: return MakeSplineSurface(theBytes);
    case 3: {
      boost::intrusive_ptr<CreoSchema_CylindricalSplineSurface> aSurface(new CreoSchema_CylindricalSplineSurface());
      theBytes.Frame(aSurface->local_sys);
      // From 240 up, the nested surface is left unset.
      if (theBytes.Byte() < 240) {
        aSurface->splsrf = MakeSplineSurface(theBytes);
      }
      return aSurface;
    }
    case 4: {
      boost::intrusive_ptr<CreoSchema_FilletSurface> aSurface(new CreoSchema_FilletSurface());
      // Each of the three curves can independently be null or a line instead of a spline.
      aSurface->pnt_spline = MakeCurve(theBytes, 0);
      aSurface->ctr_spline = MakeCurve(theBytes, 0);
      aSurface->tan_spline = MakeCurve(theBytes, 0);
      aSurface->par_v_0 = theBytes.Value();
      aSurface->par_v_1 = theBytes.Value();
      return aSurface;
    }
    case 5: {
      boost::intrusive_ptr<CreoSchema_RevolutionSurface> aSurface(new CreoSchema_RevolutionSurface());
      theBytes.Frame(aSurface->local_sys);
      aSurface->curve = MakeCurve(theBytes, 0);
      return aSurface;
    }
    case 6: {
      boost::intrusive_ptr<CreoSchema_RuledSurface> aSurface(new CreoSchema_RuledSurface());
      theBytes.Frame(aSurface->local_sys);
      aSurface->curve_1 = MakeCurve(theBytes, 0);
      aSurface->curve_2 = MakeCurve(theBytes, 0);
      return aSurface;
    }
    case 7: {
      boost::intrusive_ptr<CreoSchema_TabulatedCylinder> aSurface(new CreoSchema_TabulatedCylinder());
      theBytes.Frame(aSurface->local_sys);
      aSurface->curve = MakeCurve(theBytes, 0);
      return aSurface;
    }
    default: return MakeSpline(theBytes);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

// Inputs above 4096 bytes are rejected and not kept in the corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize > 4096) {
    return -1;
  }
  FuzzBytes aBytes(theData, theSize);
  // The entity reads its bytes first, so the unit coefficient comes from the first byte after
  // them, or 0 past the end.
  const boost::intrusive_ptr<CreoSchema_Entity> anEntity = MakeEntity(aBytes);
  try {
    const std::shared_ptr<Base_GeneratorV2> aGenerator = MakeGenerator();
    // Gives a coefficient from 1 to 30: byte 45 gives 45 % 30 + 1 = 16, and an exhausted input
    // gives 1.
    aGenerator->UnitCoef() = 1.0 + aBytes.Byte() % 30;
    Base_GDriverContext aContext(*aGenerator);
    opencascade::handle<Standard_Transient> aResult;
    // The converted result is discarded. Only the conversion itself is exercised.
    PasteEntity(anEntity, aResult, aContext);
  } catch (const std::bad_alloc&) {
    // Exceptions that do not derive from std::exception are not caught and end the run as a fault.
    throw;
  } catch (const std::exception&) {
  }
  return 0;
}
