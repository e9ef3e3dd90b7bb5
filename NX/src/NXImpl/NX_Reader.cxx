/*
 * Gives the NX reader its implementation object and exposes that object's parameters, const or
 * mutable, by downcasting the stored implementation pointer.
 */
#include <telva/NX_Reader.hxx>

#include <NXImpl_Reader.hxx>

namespace telva {

NX_Reader::NX_Reader() : Base_Reader(new internal::NXImpl_Reader()) {}

const NX_ReaderParameters& NX_Reader::Parameters() const
{
  return static_cast<const internal::NXImpl_Reader*>(Impl())->Parameters();
}

NX_ReaderParameters& NX_Reader::Parameters()
{
  return static_cast<internal::NXImpl_Reader*>(Impl())->Parameters();
}

} // namespace telva
