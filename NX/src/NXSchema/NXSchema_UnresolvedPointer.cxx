/*
 * Defines the placeholder's members: a defaulted destructor and an Accept that visits nothing.
 */
#include <NXSchema_UnresolvedPointer.hxx>

namespace telva {
namespace internal {

NXSchema_UnresolvedPointer::~NXSchema_UnresolvedPointer() = default;

void NXSchema_UnresolvedPointer::Accept(NXBase_EntityVisitor&) {}

} // namespace internal
} // namespace telva
