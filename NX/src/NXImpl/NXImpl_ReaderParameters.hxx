#ifndef _NXImpl_ReaderParameters_HeaderFile
#define _NXImpl_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParametersImpl.hxx>

namespace telva {
namespace internal {

//! Implementation of NX_ReaderParameters; the NX reader has no setting of its own.
class NXImpl_ReaderParameters : public Base_ReaderParametersImpl
{
public:
  NXImpl_ReaderParameters() = default;
  TELVA_EXPORT ~NXImpl_ReaderParameters() override;
};

} // namespace internal
} // namespace telva

#endif
