#ifndef _NXSchema_StringsVisitor_HeaderFile
#define _NXSchema_StringsVisitor_HeaderFile

namespace telva {
namespace internal {

class NXSchema_SingleString;
class NXSchema_StringVec;

//! Visitor over the two forms of string values.
class NXSchema_StringsVisitor
{
public:
  virtual ~NXSchema_StringsVisitor() = default;

  virtual void Visit(const NXSchema_SingleString& theString) = 0;
  virtual void Visit(const NXSchema_StringVec& theStrings) = 0;
};

} // namespace internal
} // namespace telva

#endif
