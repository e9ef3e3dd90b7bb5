/*
 * Double dispatch: Accept passes this object to the visitor's single-text overload.
 */
#include <NXSchema_SingleString.hxx>

#include <NXSchema_StringsVisitor.hxx>

namespace telva {
namespace internal {

void NXSchema_SingleString::Accept(NXSchema_StringsVisitor& theVisitor) const
{
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
