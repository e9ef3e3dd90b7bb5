/*
 * Implements the parsed model's storage: a two-index entity table (ordered by id, hashed by entity
 * address) whose nodes come from an incremental allocator owned by the model, plus the unnumbered
 * and body lists and the unresolved-reference counts. myAllocator is declared before myEntities,
 * so it exists when the table is built and is destroyed after it.
 */
#include <CreoBase_Model.hxx>

namespace telva {
namespace internal {

namespace {

// Table nodes are small and many; they go with the model as whole blocks.
const size_t THE_TABLE_BLOCK_SIZE = 24600;

} // namespace

//==============================================================================
CreoBase_Model::CreoBase_Model()
  : myAllocator(new NCollection_IncAllocator(THE_TABLE_BLOCK_SIZE)),
    myEntities(EntityTable::ctor_args_list(), NCollection_StdAllocator<Element>(myAllocator)),
    myKind(ModelKind_Other)
{
  // Caps the hashed index at one element per bucket on average, so it rehashes as the table grows
  // rather than letting chains lengthen.
  myEntities.get<ByEntity>().max_load_factor(1.0f);
}

//==============================================================================
CreoBase_Model::~CreoBase_Model() = default;

//==============================================================================
bool CreoBase_Model::AddEntity(std::uint64_t theId, const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
{
  if (theId == 0 || !theEntity) {
    return false;
  }
  // A duplicate id is caught here, and a duplicate entity is caught by insert, whose .second is
  // false when the hashed index already holds that address. Example: after AddEntity(5, e),
  // AddEntity(5, f) stops here and AddEntity(6, e) fails in insert.
  if (myEntities.get<ById>().count(theId) != 0) {
    return false;
  }
  return myEntities.insert(Element{theId, theEntity}).second;
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoBase_Model::FindEntity(std::uint64_t theId) const
{
  const auto& anIndex = myEntities.get<ById>();
  const auto anIter = anIndex.find(theId);
  return anIter == anIndex.end() ? boost::intrusive_ptr<CreoSchema_Entity>() : anIter->Entity;
}

//==============================================================================
bool CreoBase_Model::ReplaceEntity(std::uint64_t theId, const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
{
  auto& anIndex = myEntities.get<ById>();
  const auto anIter = anIndex.find(theId);
  if (anIter == anIndex.end() || !theEntity) {
    return false;
  }
  // replace checks both indexes and leaves the old element if another id holds theEntity's
  // address; putting the same entity back under its own id succeeds.
  return anIndex.replace(anIter, Element{theId, theEntity});
}

//==============================================================================
boost::optional<std::uint64_t> CreoBase_Model::FindId(const CreoSchema_Entity* theEntity) const
{
  const auto& anIndex = myEntities.get<ByEntity>();
  const auto anIter = anIndex.find(const_cast<CreoSchema_Entity*>(theEntity));
  if (anIter == anIndex.end()) {
    return boost::none;
  }
  return anIter->Id;
}

//==============================================================================
void CreoBase_Model::AddUnnumberedEntity(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity)
{
  myUnnumbered.push_back(theEntity);
}

//==============================================================================
void CreoBase_Model::AddBody(CreoSchema_Body* theBody)
{
  if (theBody) {
    myBodies.push_back(theBody);
  }
}

//==============================================================================
void CreoBase_Model::NoteUnresolvedReference(const std::string& theField)
{
  // operator[] creates the entry at 0 on the first note, so a field's first unresolved reference
  // counts as 1.
  ++myUnresolved[theField];
}

} // namespace internal
} // namespace telva
