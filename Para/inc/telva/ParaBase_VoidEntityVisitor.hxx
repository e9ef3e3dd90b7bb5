#ifndef _ParaBase_VoidEntityVisitor_HeaderFile
#define _ParaBase_VoidEntityVisitor_HeaderFile

#include <telva/ParaBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//! A visitor that does nothing and descends everywhere; derived visitors override what they need.
class TELVA_EXPORT ParaBase_VoidEntityVisitor : public ParaBase_EntityVisitor
{
public:
  ~ParaBase_VoidEntityVisitor() override;
  bool VisitEnter(BODY& theEntity) override;
  bool VisitEnter(FACE& theEntity) override;
  bool VisitEnter(EDGE& theEntity) override;
  bool VisitEnter(ATTRIB& theEntity) override;
  bool VisitEnter(INT_VALUES& theEntity) override;
  bool VisitEnter(CHAR_VALUES& theEntity) override;
};

} // namespace internal
} // namespace telva

#endif
