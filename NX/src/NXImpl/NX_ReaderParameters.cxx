/*
 * Builds NX reader parameters on top of a newly created implementation object.
 */
#include <telva/NX_ReaderParameters.hxx>

#include <NXImpl_ReaderParameters.hxx>

namespace telva {

NX_ReaderParameters::NX_ReaderParameters() : Base_ReaderParameters(new internal::NXImpl_ReaderParameters()) {}

} // namespace telva
