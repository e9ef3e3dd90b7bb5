/*
 * Registers ModelData_ElementTarget with the Open CASCADE run-time type system as a subclass of
 * Standard_Transient.
 */
#include <telva/ModelData_ElementTarget.hxx>

namespace telva {

IMPLEMENT_STANDARD_RTTIEXT(ModelData_ElementTarget, Standard_Transient)

} // namespace telva
