#ifndef _NXSchema_StringVec_HeaderFile
#define _NXSchema_StringVec_HeaderFile

#include <NXSchema_Strings.hxx>

#include <telva/Base_Allocator.hxx>

#include <vector>

namespace telva {
namespace internal {

//! A string value holding texts in stored order.
class NXSchema_StringVec : public NXSchema_Strings
{
public:
  NXSchema_StringVec() = default;

  void Accept(NXSchema_StringsVisitor& theVisitor) const override;

public:
  std::vector<telva_string, Base_Allocator<telva_string>> values;
};

} // namespace internal
} // namespace telva

#endif
