#ifndef _NXSchema_Meta_SubObject_HeaderFile
#define _NXSchema_Meta_SubObject_HeaderFile

#include <NXSchema_BaseEntity.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

//! Root of the classes whose objects live embedded in another object's record; the embedding object owns
//! them, they never enter a partition's object table.
class NXSchema_Meta_SubObject : public NXSchema_BaseEntity
{
public:
  NXSchema_Meta_SubObject() = default;
  ~NXSchema_Meta_SubObject() override;

  //! Visits nothing.
  void Accept(NXBase_EntityVisitor& theVisitor) override;
};

} // namespace internal
} // namespace telva

#endif
