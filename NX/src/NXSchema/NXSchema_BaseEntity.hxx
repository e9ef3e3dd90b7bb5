#ifndef _NXSchema_BaseEntity_HeaderFile
#define _NXSchema_BaseEntity_HeaderFile

#include <telva/Base_HandledObject.hxx>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

class NXBase_EntityVisitor;

//! Base of every class of the NX object model: an intrusively counted object with the persistent id by
//! which other part files and the trailing JT records name it.
//! Objects live in blocks from telva_malloc that start zero-filled, as every schema class expects.
class NXSchema_BaseEntity : public Base_HandledObject
{
public:
  NXSchema_BaseEntity() = default;
  ~NXSchema_BaseEntity() override;

  //! Walk for tools built on the object model; the base visits nothing.
  virtual void Accept(NXBase_EntityVisitor& theVisitor);

  static void* operator new(std::size_t theSize);
  static void operator delete(void* theBlock) noexcept;

public:
  //! Id of the object in its file, set by the object table for top-level objects; 0 otherwise.
  std::int32_t persistentId = 0;
};

} // namespace internal
} // namespace telva

#endif
