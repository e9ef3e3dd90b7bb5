/*
 * Provides the first pass shared by the drivers. DefaultRead files an entity under its id and
 * groups entities whose ids clash into one compound. ReadCreatedEntity adds entities without ids
 * to the model's unnumbered list.
 */
#include <CreoRM_BaseDriver.hxx>

#include <CreoBase_Model.hxx>
#include <CreoSchema_CompoundEntity.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoRM_BaseDriver::~CreoRM_BaseDriver() = default;

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> CreoRM_BaseDriver::Read(const CreoRD_SingleEntityEntry& theEntry,
                                                                CreoBase_Model& theModel) const
{
  return DefaultRead(*this, theEntry, theModel);
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> DefaultRead(const CreoRM_BaseDriver& theDriver,
                                                    const CreoRD_SingleEntityEntry& theEntry,
                                                    CreoBase_Model& theModel)
{
  const std::int32_t anId = theDriver.GetId(theEntry);
  // No entity for ids of 0 or below, and Read returns null.
  if (anId <= 0) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  boost::intrusive_ptr<CreoSchema_Entity> anEntity = theDriver.CreateEntity();
  const std::uint64_t aKey = static_cast<std::uint64_t>(anId);
  // If AddEntity does not take the key, an entity already holds it, and the new one is grouped
  // with it. Example: three entries with id 7 end as one compound of three under key 7, in read
  // order.
  if (theModel.AddEntity(aKey, anEntity)) {
    return anEntity;
  }
  const boost::intrusive_ptr<CreoSchema_Entity> aPresent = theModel.FindEntity(aKey);
  if (auto* aCompound = dynamic_cast<CreoSchema_CompoundEntity*>(aPresent.get())) {
    aCompound->Add(anEntity);
  } else {
    // The first clash wraps the present entity and the new one in a compound that replaces them
    // under the key; later clashes land in the branch above.
    const boost::intrusive_ptr<CreoSchema_CompoundEntity> aGroup(new CreoSchema_CompoundEntity());
    aGroup->Add(aPresent);
    aGroup->Add(anEntity);
    theModel.ReplaceEntity(aKey, aGroup);
  }
  // The caller gets the new entity, not the compound, so Fill works on it directly.
  return anEntity;
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> ReadCreatedEntity(const CreoRM_BaseDriver& theDriver,
                                                          CreoBase_Model& theModel)
{
  boost::intrusive_ptr<CreoSchema_Entity> anEntity = theDriver.CreateEntity();
  // No key, so no grouping: each call adds one more entity.
  theModel.AddUnnumberedEntity(anEntity);
  return anEntity;
}

} // namespace internal
} // namespace telva
