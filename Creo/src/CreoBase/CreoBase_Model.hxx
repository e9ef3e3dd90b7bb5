#ifndef _CreoBase_Model_HeaderFile
#define _CreoBase_Model_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/mem_fun.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace telva {
namespace internal {

class CreoSchema_Body;

//! The parsed model of one Creo file: its entities by id, the entities without an id, the model
//! kind and the file key. Built by BuildModelFromSections; lives while its file is read.
class CreoBase_Model
{
public:
  //! Model kinds as the file header gives them.
  enum ModelKind
  {
    ModelKind_Part = 0,
    ModelKind_Assembly = 1,
    ModelKind_Other = 2
  };

  //! One element of the entity table.
  struct Element
  {
    std::uint64_t Id;
    boost::intrusive_ptr<CreoSchema_Entity> Entity;

    CreoSchema_Entity* EntityAddress() const { return Entity.get(); }
  };

  struct ByEntity
  {
  };
  struct ById
  {
  };

  //! Entities by id (ordered, unique) and by object (hashed, unique).
  typedef boost::multi_index_container<
    Element,
    boost::multi_index::indexed_by<
      boost::multi_index::hashed_unique<
        boost::multi_index::tag<ByEntity>,
        boost::multi_index::const_mem_fun<Element, CreoSchema_Entity*, &Element::EntityAddress>>,
      boost::multi_index::ordered_unique<boost::multi_index::tag<ById>,
                                         boost::multi_index::member<Element, std::uint64_t, &Element::Id>>>,
    NCollection_StdAllocator<Element>>
    EntityTable;

  typedef std::vector<boost::intrusive_ptr<CreoSchema_Entity>,
                      telva::Base_Allocator<boost::intrusive_ptr<CreoSchema_Entity>>>
    EntityList;

  //! Bodies, not owned: each stands in the unnumbered list too.
  typedef std::vector<CreoSchema_Body*, telva::Base_Allocator<CreoSchema_Body*>> BodyList;

  //! An empty model of kind ModelKind_Other.
  CreoBase_Model();
  ~CreoBase_Model();

  CreoBase_Model(const CreoBase_Model&) = delete;
  CreoBase_Model& operator=(const CreoBase_Model&) = delete;

  //! Enters theEntity under theId. Refuses id 0, an id already present and an entity already present.
  bool AddEntity(std::uint64_t theId, const boost::intrusive_ptr<CreoSchema_Entity>& theEntity);

  //! The entity (plain or compound) under theId, or null.
  boost::intrusive_ptr<CreoSchema_Entity> FindEntity(std::uint64_t theId) const;

  //! Puts theEntity in place of the entity under theId; false when the id is absent or theEntity
  //! stands in the table already.
  bool ReplaceEntity(std::uint64_t theId, const boost::intrusive_ptr<CreoSchema_Entity>& theEntity);

  //! The id under which theEntity itself stands in the table; none for an entity of a create-only
  //! driver, a member of a compound or an entity made inside another entity's Fill.
  boost::optional<std::uint64_t> FindId(const CreoSchema_Entity* theEntity) const;

  //! Appends an entity without an id.
  void AddUnnumberedEntity(const boost::intrusive_ptr<CreoSchema_Entity>& theEntity);

  //! Appends a body to the body list; theBody must stand in the unnumbered list already.
  void AddBody(CreoSchema_Body* theBody);

  //! The solid bodies in file order. Newer files name the first face of each body only here.
  const BodyList& Bodies() const { return myBodies; }

  //! The table; iterate get<ById>() for the entities in ascending id order.
  const EntityTable& Entities() const { return myEntities; }

  //! The entities without an id, in creation order.
  const EntityList& UnnumberedEntities() const { return myUnnumbered; }

  //! 0 part, 1 assembly, 2 neither.
  std::int32_t Kind() const { return myKind; }
  void SetKind(std::int32_t theKind) { myKind = theKind; }

  //! Counts a reference of the field theField whose id named no entity of the expected class.
  //! Diagnostics only: the build passes over such references in silence.
  void NoteUnresolvedReference(const std::string& theField);

  //! References that did not resolve, counted by field name.
  const std::map<std::string, std::size_t>& UnresolvedReferences() const { return myUnresolved; }

  //! The file key; empty until the reader names the model.
  const telva_string& Name() const { return myName; }
  void SetName(const telva_string& theName) { myName = theName; }

private:
  Handle(NCollection_IncAllocator) myAllocator;
  EntityTable myEntities;
  std::int32_t myKind;
  telva_string myName;
  EntityList myUnnumbered;
  BodyList myBodies;
  std::map<std::string, std::size_t> myUnresolved;
};

} // namespace internal
} // namespace telva

#endif
