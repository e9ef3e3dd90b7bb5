#ifndef _ParaBase_EntityVisitor_HeaderFile
#define _ParaBase_EntityVisitor_HeaderFile

#include <telva/Base_Macros.hxx>

namespace telva {
namespace internal {

class ATTRIB;
class BODY;
class CHAR_VALUES;
class EDGE;
class FACE;
class INT_VALUES;

//! Visitor over Parasolid entities: VisitEnter returns whether to descend into the entity's children.
class TELVA_EXPORT ParaBase_EntityVisitor
{
public:
  virtual ~ParaBase_EntityVisitor();
  virtual bool VisitEnter(BODY& theEntity) = 0;
  virtual bool VisitEnter(FACE& theEntity) = 0;
  virtual bool VisitEnter(EDGE& theEntity) = 0;
  virtual bool VisitEnter(ATTRIB& theEntity) = 0;
  virtual bool VisitEnter(INT_VALUES& theEntity) = 0;
  virtual bool VisitEnter(CHAR_VALUES& theEntity) = 0;
};

} // namespace internal
} // namespace telva

#endif
