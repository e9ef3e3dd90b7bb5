#ifndef _Base_Binder_HeaderFile
#define _Base_Binder_HeaderFile

#include <telva/Base_HandledObject.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

//! One paste of a generator: the entity and what it became (null when it produced nothing).
class TELVA_EXPORT Base_Binder : public Base_HandledObject
{
public:
  Base_Binder(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
              const opencascade::handle<Standard_Transient>& theResult, bool theConverted)
    : myEntity(theEntity), myResult(theResult), myConverted(theConverted)
  {
  }
  ~Base_Binder() override;

  const boost::intrusive_ptr<Base_HandledObject>& Entity() const { return myEntity; }
  const opencascade::handle<Standard_Transient>& Result() const { return myResult; }
  bool IsConverted() const { return myConverted; }

private:
  boost::intrusive_ptr<Base_HandledObject> myEntity;
  opencascade::handle<Standard_Transient> myResult;
  bool myConverted;
};

} // namespace internal
} // namespace telva

#endif
