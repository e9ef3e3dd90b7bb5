#ifndef _ParaBase_EDGE_HeaderFile
#define _ParaBase_EDGE_HeaderFile

#include <telva/ParaBase_Entity.hxx>

namespace telva {
namespace internal {

//! An edge of a body, with its integer identifier.
class TELVA_EXPORT EDGE : public ParaBase_Entity
{
public:
  EDGE(int theIndex, int theIdentifier) : ParaBase_Entity(theIndex), myIdentifier(theIdentifier) {}
  ~EDGE() override;
  int Identifier() const { return myIdentifier; }
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  int myIdentifier;
};

} // namespace internal
} // namespace telva

#endif
