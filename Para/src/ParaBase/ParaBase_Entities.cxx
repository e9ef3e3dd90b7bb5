/*
 * Defines the entities' out-of-line destructors, how each kind is walked, the two stock visitors
 * and attribute lookup. Accept drives a depth-first walk: a BODY enters itself, then its faces in
 * order, then its edges; an ATTRIB enters itself, then its fields; the other kinds only enter. A
 * false VisitEnter stops descent below that entity. ParaBase_UniqueEntityVisitor sits between the
 * walk and another visitor and drops repeats.
 */
#include <telva/ParaBase_ATTRIB.hxx>
#include <telva/ParaBase_AttributeHelper.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaBase_CHAR_VALUES.hxx>
#include <telva/ParaBase_INT_VALUES.hxx>
#include <telva/ParaBase_Model.hxx>
#include <telva/ParaBase_UniqueEntityVisitor.hxx>
#include <telva/ParaBase_VoidEntityVisitor.hxx>

#include <cstring>


namespace telva {
namespace internal {

ParaBase_Entity::~ParaBase_Entity() = default;
BODY::~BODY() = default;
FACE::~FACE() = default;
EDGE::~EDGE() = default;
ATTRIB::~ATTRIB() = default;
INT_VALUES::~INT_VALUES() = default;
CHAR_VALUES::~CHAR_VALUES() = default;
ParaBase_Model::ParaBase_Model() = default;
ParaBase_Model::~ParaBase_Model() = default;
ParaBase_EntityVisitor::~ParaBase_EntityVisitor() = default;
ParaBase_VoidEntityVisitor::~ParaBase_VoidEntityVisitor() = default;
ParaBase_UniqueEntityVisitor::~ParaBase_UniqueEntityVisitor() = default;

// A body's attributes are not reached by this walk; only its faces and edges are.
void BODY::Accept(ParaBase_EntityVisitor& theVisitor)
{
  if (!theVisitor.VisitEnter(*this)) {
    return;
  }
  for (const boost::intrusive_ptr<FACE>& aFace : myFaces) {
    aFace->Accept(theVisitor);
  }
  for (const boost::intrusive_ptr<EDGE>& anEdge : myEdges) {
    anEdge->Accept(theVisitor);
  }
}

// Faces have no children, so the VisitEnter result has nothing to stop and is ignored.
void FACE::Accept(ParaBase_EntityVisitor& theVisitor)
{
  theVisitor.VisitEnter(*this);
}

void EDGE::Accept(ParaBase_EntityVisitor& theVisitor)
{
  theVisitor.VisitEnter(*this);
}

void ATTRIB::Accept(ParaBase_EntityVisitor& theVisitor)
{
  if (!theVisitor.VisitEnter(*this)) {
    return;
  }
  for (const boost::intrusive_ptr<ParaBase_Entity>& aField : myFields) {
    aField->Accept(theVisitor);
  }
}

void INT_VALUES::Accept(ParaBase_EntityVisitor& theVisitor)
{
  theVisitor.VisitEnter(*this);
}

void CHAR_VALUES::Accept(ParaBase_EntityVisitor& theVisitor)
{
  theVisitor.VisitEnter(*this);
}

// Every entry returns true, so a derived visitor that overrides only some kinds still reaches the
// children of all the others.
bool ParaBase_VoidEntityVisitor::VisitEnter(BODY&) { return true; }
bool ParaBase_VoidEntityVisitor::VisitEnter(FACE&) { return true; }
bool ParaBase_VoidEntityVisitor::VisitEnter(EDGE&) { return true; }
bool ParaBase_VoidEntityVisitor::VisitEnter(ATTRIB&) { return true; }
bool ParaBase_VoidEntityVisitor::VisitEnter(INT_VALUES&) { return true; }
bool ParaBase_VoidEntityVisitor::VisitEnter(CHAR_VALUES&) { return true; }

// firstTime records the address before the wrapped visitor is asked, so an entity counts as seen
// even when that visitor declines it. The short-circuit keeps the wrapped visitor from being
// called on a repeat, and the false result stops descent. The set lives as long as this wrapper,
// so a second Accept through it enters nothing already met.
bool ParaBase_UniqueEntityVisitor::VisitEnter(BODY& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}
bool ParaBase_UniqueEntityVisitor::VisitEnter(FACE& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}
bool ParaBase_UniqueEntityVisitor::VisitEnter(EDGE& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}
bool ParaBase_UniqueEntityVisitor::VisitEnter(ATTRIB& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}
bool ParaBase_UniqueEntityVisitor::VisitEnter(INT_VALUES& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}
bool ParaBase_UniqueEntityVisitor::VisitEnter(CHAR_VALUES& theEntity)
{
  return firstTime(theEntity) && myVisitor.VisitEnter(theEntity);
}

// A null or non-body entity, or a null name, gives a null result. Attributes are scanned in the
// body's order, so with duplicate names the first match wins.
boost::intrusive_ptr<ATTRIB> ParaBase_AttributeHelper::FindAttribute(const boost::intrusive_ptr<ParaBase_Entity>& theEntity, const char* theName)
{
  const boost::intrusive_ptr<BODY> aBody = boost::dynamic_pointer_cast<BODY>(theEntity);
  if (!aBody || !theName) {
    return boost::intrusive_ptr<ATTRIB>();
  }
  for (const boost::intrusive_ptr<ATTRIB>& anAttribute : aBody->Attributes()) {
    if (anAttribute->Name() == theName) {
      return anAttribute;
    }
  }
  return boost::intrusive_ptr<ATTRIB>();
}

} // namespace internal
} // namespace telva
