#ifndef _ParaBase_Entity_HeaderFile
#define _ParaBase_Entity_HeaderFile

#include <telva/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class ParaBase_EntityVisitor;

//! One entity of a Parasolid model. Entities are counted objects, so that the core's geometry generator
//! can convert them; the model owns them and they refer to each other through boost::intrusive_ptr. The
//! model hands them out in index order.
class TELVA_EXPORT ParaBase_Entity : public Base_HandledObject
{
public:
  explicit ParaBase_Entity(int theIndex) : myIndex(theIndex) {}
  ~ParaBase_Entity() override;

  //! Position in the model's entity list.
  int Index() const { return myIndex; }

  //! Lets theVisitor enter the entity and, when it asks to descend, the entities below it.
  virtual void Accept(ParaBase_EntityVisitor& theVisitor) = 0;

private:
  int myIndex;
};

} // namespace internal
} // namespace telva

#endif
