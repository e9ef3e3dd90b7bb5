#ifndef _CreoSchema_CompoundEntity_HeaderFile
#define _CreoSchema_CompoundEntity_HeaderFile

#include <CreoSchema_Entity.hxx>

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

private:
  EntityList myChildren;
};

} // namespace internal
} // namespace telva

#endif
