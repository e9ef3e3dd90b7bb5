#ifndef _CreoModelG_Cancelled_HeaderFile
#define _CreoModelG_Cancelled_HeaderFile

#include <telva/Base_Exception.hxx>

namespace telva {
namespace internal {

//! Leaves a Feed whose computation was cancelled: the representation stays unfed and nothing half-built
//! is kept, so the next request computes again.
class CreoModelG_Cancelled : public Base_Exception
{
public:
  CreoModelG_Cancelled() : Base_Exception(Base_UTF16String("The conversion of the part was cancelled.")) {}
};

} // namespace internal
} // namespace telva

#endif
