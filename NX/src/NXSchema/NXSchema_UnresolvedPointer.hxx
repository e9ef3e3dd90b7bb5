#ifndef _NXSchema_UnresolvedPointer_HeaderFile
#define _NXSchema_UnresolvedPointer_HeaderFile

#include <NXSchema_BaseEntity.hxx>

namespace telva {
namespace internal {

//! Placeholder for an object whose class has no driver: keeps only its index in the object table.
class NXSchema_UnresolvedPointer : public NXSchema_BaseEntity
{
public:
  explicit NXSchema_UnresolvedPointer(std::uint64_t theId)
    : id(theId)
  {
  }
  ~NXSchema_UnresolvedPointer() override;

  //! Does nothing.
  void Accept(NXBase_EntityVisitor& theVisitor) override;

public:
  std::uint64_t id = 0;
};

} // namespace internal
} // namespace telva

#endif
