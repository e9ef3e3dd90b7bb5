#ifndef _ParaBase_UniqueEntityVisitor_HeaderFile
#define _ParaBase_UniqueEntityVisitor_HeaderFile

#include <telva/ParaBase_EntityVisitor.hxx>

#include <unordered_set>

namespace telva {
namespace internal {

class ParaBase_Entity;

//! Passes each entity to the wrapped visitor once: an entity met again (an edge shared by two faces) is
//! neither visited nor descended into.
class TELVA_EXPORT ParaBase_UniqueEntityVisitor : public ParaBase_EntityVisitor
{
public:
  explicit ParaBase_UniqueEntityVisitor(ParaBase_EntityVisitor& theVisitor) : myVisitor(theVisitor) {}
  ~ParaBase_UniqueEntityVisitor() override;
  bool VisitEnter(BODY& theEntity) override;
  bool VisitEnter(FACE& theEntity) override;
  bool VisitEnter(EDGE& theEntity) override;
  bool VisitEnter(ATTRIB& theEntity) override;
  bool VisitEnter(INT_VALUES& theEntity) override;
  bool VisitEnter(CHAR_VALUES& theEntity) override;

private:
  bool firstTime(const ParaBase_Entity& theEntity) { return myVisited.insert(&theEntity).second; }

  ParaBase_EntityVisitor& myVisitor;
  std::unordered_set<const ParaBase_Entity*> myVisited;
};

} // namespace internal
} // namespace telva

#endif
