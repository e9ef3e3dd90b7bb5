/*
 * Gives the public parameter object its own CreoImpl_ReaderParameters; copying makes a new
 * implementation and copies the other's settings into it instead of sharing it.
 */
#include <telva/Creo_ReaderParameters.hxx>

#include <CreoImpl_ReaderParameters.hxx>

namespace telva {

Creo_ReaderParameters::Creo_ReaderParameters() : Base_ReaderParameters(new internal::CreoImpl_ReaderParameters()) {}

Creo_ReaderParameters::Creo_ReaderParameters(const Creo_ReaderParameters& theOther)
  : Base_ReaderParameters(new internal::CreoImpl_ReaderParameters())
{
  Impl()->CopySettings(*theOther.Impl());
}

Creo_ReaderParameters::~Creo_ReaderParameters() = default;

} // namespace telva
