#ifndef _CreoImpl_ReaderParameters_HeaderFile
#define _CreoImpl_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParametersImpl.hxx>

namespace telva {
namespace internal {

//! The Creo reader's settings: the core's, nothing more.
class CreoImpl_ReaderParameters : public Base_ReaderParametersImpl
{
public:
  ~CreoImpl_ReaderParameters() override;
};

} // namespace internal
} // namespace telva

#endif
