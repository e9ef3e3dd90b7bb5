/*
 * Root of the embedded objects; its Accept visits nothing and leaves any walk to subclasses.
 */
#include <NXSchema_Meta_SubObject.hxx>

namespace telva {
namespace internal {

NXSchema_Meta_SubObject::~NXSchema_Meta_SubObject() = default;

void NXSchema_Meta_SubObject::Accept(NXBase_EntityVisitor&) {}

} // namespace internal
} // namespace telva
