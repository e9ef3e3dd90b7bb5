#ifndef _ParaBase_FACE_HeaderFile
#define _ParaBase_FACE_HeaderFile

#include <telva/ParaBase_Entity.hxx>

namespace telva {
namespace internal {

//! A face of a body, with its integer identifier.
class TELVA_EXPORT FACE : public ParaBase_Entity
{
public:
  FACE(int theIndex, int theIdentifier) : ParaBase_Entity(theIndex), myIdentifier(theIdentifier) {}
  ~FACE() override;
  int Identifier() const { return myIdentifier; }
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  int myIdentifier;
};

} // namespace internal
} // namespace telva

#endif
