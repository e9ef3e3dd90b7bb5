/*
 * Exposes the Creo reader through Base_Reader, which owns a CreoImpl_Reader; the parameter
 * accessors cast Impl() back to it, so SetParameters assigns into the implementation's own
 * parameter object.
 */
#include <telva/Creo_Reader.hxx>

#include <CreoImpl_Reader.hxx>

namespace telva {

Creo_Reader::Creo_Reader() : Base_Reader(new internal::CreoImpl_Reader()) {}

const Creo_ReaderParameters& Creo_Reader::Parameters() const
{
  return static_cast<const internal::CreoImpl_Reader*>(Impl())->Parameters();
}

Creo_ReaderParameters& Creo_Reader::Parameters()
{
  return static_cast<internal::CreoImpl_Reader*>(Impl())->Parameters();
}

void Creo_Reader::SetParameters(const Creo_ReaderParameters& theParameters)
{
  Parameters() = theParameters;
}

} // namespace telva
