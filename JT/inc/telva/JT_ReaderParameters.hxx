#ifndef _JT_ReaderParameters_HeaderFile
#define _JT_ReaderParameters_HeaderFile

#include <telva/Base_ReaderParametersImpl.hxx>

namespace telva {
namespace internal {

//! Settings of the JT reader: the core's common ones, nothing of its own.
class TELVA_EXPORT JT_ReaderParameters : public Base_ReaderParametersImpl
{
public:
  JT_ReaderParameters() = default;
  ~JT_ReaderParameters() override;
};

} // namespace internal
} // namespace telva

#endif
