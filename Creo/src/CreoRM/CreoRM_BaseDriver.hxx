#ifndef _CreoRM_BaseDriver_HeaderFile
#define _CreoRM_BaseDriver_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <cstdint>

namespace telva {
namespace internal {

class CreoBase_Model;
class CreoRD_SingleEntityEntry;
class CreoRM_FillContext;

//! Creates and fills the entities of one registry key. Drivers are stateless: one object serves
//! every entry of its key.
class CreoRM_BaseDriver
{
public:
  virtual ~CreoRM_BaseDriver();

  //! A new, empty entity of the driver's class.
  virtual boost::intrusive_ptr<CreoSchema_Entity> CreateEntity() const = 0;

  //! First pass of the model build: creates the entity of theEntry and enters it in theModel.
  //! Returns null when no entity results.
  virtual boost::intrusive_ptr<CreoSchema_Entity> Read(const CreoRD_SingleEntityEntry& theEntry,
                                                       CreoBase_Model& theModel) const;

  //! The id of theEntry, or 0 (no id).
  virtual std::int32_t GetId(const CreoRD_SingleEntityEntry& theEntry) const = 0;

  //! Second pass: reads the fields of theEntry into theEntity. A primitive surface that stands for
  //! another face's primitive surface replaces theEntity.
  virtual void Fill(const CreoRD_SingleEntityEntry& theEntry,
                    boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                    const CreoRM_FillContext& theContext) const = 0;
};

//! Read of the drivers with an id: no entity for an id of 0 or less; entities that share an id are
//! grouped into one compound in the table, in the order in which they are read.
boost::intrusive_ptr<CreoSchema_Entity> DefaultRead(const CreoRM_BaseDriver& theDriver,
                                                    const CreoRD_SingleEntityEntry& theEntry,
                                                    CreoBase_Model& theModel);

//! Read of the create-only drivers: every entry gives an entity in the model's unnumbered list.
boost::intrusive_ptr<CreoSchema_Entity> ReadCreatedEntity(const CreoRM_BaseDriver& theDriver,
                                                          CreoBase_Model& theModel);

} // namespace internal
} // namespace telva

#endif
