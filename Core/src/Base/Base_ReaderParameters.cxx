/*
 * Exposes reader settings through a shared_ptr to a Base_ReaderParametersImpl, forwarding each
 * getter and setter to it.
 */
#include <telva/Base_ReaderParameters.hxx>

#include <telva/Base_ReaderParametersImpl.hxx>

namespace telva {

// The shared pointer takes ownership of theImpl.
Base_ReaderParameters::Base_ReaderParameters(internal::Base_ReaderParametersImpl* theImpl) : myImpl(theImpl) {}

Base_ReaderParameters::~Base_ReaderParameters() = default;

// Makes a new impl, so the copy does not share settings with theOther.
Base_ReaderParameters::Base_ReaderParameters(const Base_ReaderParameters& theOther)
  : myImpl(std::make_shared<internal::Base_ReaderParametersImpl>(*theOther.myImpl))
{
}

Base_ReaderParameters& Base_ReaderParameters::operator=(const Base_ReaderParameters& theOther)
{
  if (this != &theOther) {
    // Keeps this object's own impl and copies the settings into it, rather than replacing the
    // pointer.
    myImpl->CopySettings(*theOther.myImpl);
  }
  return *this;
}

bool Base_ReaderParameters::ShapeHealing() const
{
  return myImpl->ShapeHealing();
}

void Base_ReaderParameters::SetShapeHealing(bool theValue)
{
  myImpl->SetShapeHealing(theValue);
}

bool Base_ReaderParameters::DelayedConversion() const
{
  return myImpl->DelayedConversion();
}

void Base_ReaderParameters::SetDelayedConversion(bool theValue)
{
  myImpl->SetDelayedConversion(theValue);
}

} // namespace telva
