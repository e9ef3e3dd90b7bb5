#ifndef _Base_MessageContextProviderV2_HeaderFile
#define _Base_MessageContextProviderV2_HeaderFile

#include <TCollection_ExtendedString.hxx>

namespace telva {
namespace internal {

//! Gives the context text under which a message about an entity is recorded.
template <typename EntityPtr>
class Base_MessageContextProviderV2
{
public:
  virtual ~Base_MessageContextProviderV2() {}
  virtual TCollection_ExtendedString Context(const EntityPtr& theEntity) const = 0;
};

//! The same context text for every entity.
template <typename EntityPtr>
class Base_ConstantMessageContextProviderV2 : public Base_MessageContextProviderV2<EntityPtr>
{
public:
  explicit Base_ConstantMessageContextProviderV2(const TCollection_ExtendedString& theText) : myText(theText) {}

  TCollection_ExtendedString Context(const EntityPtr&) const override { return myText; }

private:
  TCollection_ExtendedString myText;
};

} // namespace internal
} // namespace telva

#endif
