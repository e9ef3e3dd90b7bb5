/*
 * Keeps the entities read under one id as an ordered group. Add appends a member and empties the
 * FirstMemberOf cache, and Accept walks the members between VisitEnter and VisitLeave.
 */
#include <CreoSchema_CompoundEntity.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_CompoundEntity::CreoSchema_CompoundEntity() = default;

//==============================================================================
CreoSchema_CompoundEntity::~CreoSchema_CompoundEntity() = default;

//==============================================================================
void CreoSchema_CompoundEntity::Add(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
{
  myChildren.push_back(theEntity);
  // A new member may be the first of some class already asked for, including one cached as null,
  // so every cached lookup is dropped and redone on demand.
  myFirstMembers.clear();
}

//==============================================================================
void CreoSchema_CompoundEntity::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A false return from VisitEnter skips every member but still reaches VisitLeave.
  if (theVisitor.VisitEnter(*this)) {
    // Index loop and an extra reference: a visitor may add to the group or drop other holders.
    for (std::size_t anIndex = 0; anIndex < myChildren.size(); ++anIndex) {
      const boost::intrusive_ptr<CreoSchema_Entity> aChild = myChildren[anIndex];
      if (aChild) {
        aChild->Accept(theVisitor);
      }
    }
  }
  // This is called whether or not VisitEnter let the members be visited, so enter and leave always
  // pair up.
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
