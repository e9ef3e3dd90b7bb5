/*
 * Objects that end through Delete, which deletes this, so they must be heap-allocated.
 */
#include <telva/Base_HandledObject.hxx>

namespace telva {
namespace internal {

Base_HandledObject::~Base_HandledObject() = default;

void Base_HandledObject::Delete() noexcept
{
  delete this;
}

} // namespace internal
} // namespace telva
