#ifndef _Base_ReaderParametersImpl_HeaderFile
#define _Base_ReaderParametersImpl_HeaderFile

#include <telva/Base_Macros.hxx>

#include <cstddef>

namespace telva {
namespace internal {

//! The core's reader settings; readers derive from it. Allocated with telva_malloc, freed with telva_free.
class TELVA_EXPORT Base_ReaderParametersImpl
{
public:
  Base_ReaderParametersImpl() = default;
  Base_ReaderParametersImpl(const Base_ReaderParametersImpl&) = default;
  Base_ReaderParametersImpl& operator=(const Base_ReaderParametersImpl&) = default;
  virtual ~Base_ReaderParametersImpl();

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;
  static void* operator new(std::size_t, void* thePlace) noexcept { return thePlace; }
  static void operator delete(void*, void*) noexcept {}

  //! Whether shapes are healed (sewn and fixed) after conversion; on unless the caller turns it off.
  bool ShapeHealing() const { return myShapeHealing; }
  void SetShapeHealing(bool theValue) { myShapeHealing = theValue; }

  //! Whether geometry is converted only when the document first asks for it.
  bool DelayedConversion() const { return myDelayedConversion; }
  void SetDelayedConversion(bool theValue) { myDelayedConversion = theValue; }

  //! Copies the settings of another parameters object of any reader.
  void CopySettings(const Base_ReaderParametersImpl& theOther)
  {
    myShapeHealing = theOther.myShapeHealing;
    myDelayedConversion = theOther.myDelayedConversion;
  }

private:
  bool myShapeHealing = true;
  bool myDelayedConversion = true;
};

} // namespace internal
} // namespace telva

#endif
