#ifndef _Para_ReaderParameters_HeaderFile
#define _Para_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParametersImpl.hxx>

namespace telva {
namespace internal {

//! Settings of the Parasolid reader: the core's common ones, nothing of its own.
class TELVA_EXPORT Para_ReaderParameters : public Base_ReaderParametersImpl
{
public:
  Para_ReaderParameters() = default;
  ~Para_ReaderParameters() override;
};

} // namespace internal
} // namespace telva

#endif
