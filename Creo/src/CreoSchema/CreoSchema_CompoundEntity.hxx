#ifndef _CreoSchema_CompoundEntity_HeaderFile
#define _CreoSchema_CompoundEntity_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace telva {
namespace internal {

//! The entities that share one id, in the order in which they were read. It stands in the parsed
//! model's table in their place; no file entry names it.
class CreoSchema_CompoundEntity : public CreoSchema_Entity
{
public:
  typedef std::vector<boost::intrusive_ptr<CreoSchema_Entity>,
                      telva::Base_Allocator<boost::intrusive_ptr<CreoSchema_Entity>>>
    EntityList;

  CreoSchema_CompoundEntity();
  ~CreoSchema_CompoundEntity() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Appends theEntity to the group, taking a reference.
  void Add(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity);

  //! The members of the group in the order of Add.
  const EntityList& Children() const { return myChildren; }

  //! The first member that is a T, or null. Each class is looked for among the members once, until the
  //! next Add: thousands of references to one shared id must not each walk the whole group.
  //! Not safe to call from several threads at once.
  template <typename T>
  T* FirstMemberOf() const
  {
    const std::type_index aClass(typeid(T));
    for (const auto& aFound : myFirstMembers) {
      if (aFound.first == aClass) {
        return static_cast<T*>(aFound.second);
      }
    }
    T* aMember = nullptr;
    for (const auto& aChild : myChildren) {
      if ((aMember = dynamic_cast<T*>(aChild.get())) != nullptr) {
        break;
      }
    }
    myFirstMembers.emplace_back(aClass, aMember);
    return aMember;
  }

private:
  EntityList myChildren;
  //! Per class asked for, its first member as that class (null when none is one); few classes are asked.
  mutable std::vector<std::pair<std::type_index, void*>> myFirstMembers;
};

} // namespace internal
} // namespace telva

#endif
