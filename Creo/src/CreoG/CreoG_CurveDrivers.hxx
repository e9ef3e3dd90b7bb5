#ifndef _CreoG_CurveDrivers_HeaderFile
#define _CreoG_CurveDrivers_HeaderFile

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_GDriverContext;
class CreoSchema_BaseArc;
class CreoSchema_Conic;
class CreoSchema_Line;

//! Any of the three arc classes: a trimmed circle from t0 to t1, reversed when the arc's sense is -1.
void BaseArcDriver(const boost::intrusive_ptr<CreoSchema_BaseArc>& theEntity,
                   opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

//! A trimmed ellipse from t0 to t1 in the conic's frame, reversed when flip is -1.
void ConicDriver(const boost::intrusive_ptr<CreoSchema_Conic>& theEntity,
                 opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

//! A degree-1 B-spline on [0, 1] from end1 to end2 when flip is 1, from end2 to end1 otherwise.
void LineDriver(const boost::intrusive_ptr<CreoSchema_Line>& theEntity,
                opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

} // namespace internal
} // namespace telva

#endif
