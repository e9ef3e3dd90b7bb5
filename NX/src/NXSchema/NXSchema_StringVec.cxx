/*
 * Double dispatch: Accept passes this object to the visitor's text-vector overload.
 */
#include <NXSchema_StringVec.hxx>

#include <NXSchema_StringsVisitor.hxx>

namespace telva {
namespace internal {

void NXSchema_StringVec::Accept(NXSchema_StringsVisitor& theVisitor) const
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
