#ifndef _ParaBase_AttributeHelper_HeaderFile
#define _ParaBase_AttributeHelper_HeaderFile

#include <telva/ParaBase_ATTRIB.hxx>

namespace telva {
namespace internal {

class TELVA_EXPORT ParaBase_AttributeHelper
{
public:
  //! The first attribute of theEntity named theName; null when it has none (or is not a body).
  static boost::intrusive_ptr<ATTRIB> FindAttribute(const boost::intrusive_ptr<ParaBase_Entity>& theEntity, const char* theName);
};

} // namespace internal
} // namespace telva

#endif
