#ifndef _ParaBase_Entity_HeaderFile
#define _ParaBase_Entity_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace telva {
namespace internal {

class ParaBase_EntityVisitor;

//! One entity of a Parasolid model. Entities are owned by their model (by handle) and refer to each other
//! by handle; the model hands them out in index order.
class TELVA_EXPORT ParaBase_Entity : public Standard_Transient
{
  DEFINE_STANDARD_RTTIEXT(ParaBase_Entity, Standard_Transient)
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
