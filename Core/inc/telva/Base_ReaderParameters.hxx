#ifndef _Base_ReaderParameters_HeaderFile
#define _Base_ReaderParameters_HeaderFile

#include <telva/Base_Macros.hxx>

#include <memory>

namespace telva {

namespace internal {
class Base_ReaderParametersImpl;
}

//! Public face of a reader's settings. It owns its implementation through a shared handle, so that the
//! providers made by a transfer keep the settings alive after the reader is gone.
class TELVA_EXPORT Base_ReaderParameters
{
public:
  virtual ~Base_ReaderParameters();
  //! Copies share nothing: the settings are copied into the target's own implementation.
  Base_ReaderParameters(const Base_ReaderParameters& theOther);
  Base_ReaderParameters& operator=(const Base_ReaderParameters& theOther);

  bool ShapeHealing() const;
  void SetShapeHealing(bool theValue);
  bool DelayedConversion() const;
  void SetDelayedConversion(bool theValue);

  const std::shared_ptr<internal::Base_ReaderParametersImpl>& Impl() const { return myImpl; }

protected:
  //! Takes ownership of theImpl.
  explicit Base_ReaderParameters(internal::Base_ReaderParametersImpl* theImpl);

private:
  std::shared_ptr<internal::Base_ReaderParametersImpl> myImpl;
};

} // namespace telva

#endif
