#ifndef _NXSchema_RM_RMEntity_HeaderFile
#define _NXSchema_RM_RMEntity_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_Meta_VersionedObject.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class NXSchema_RM_RMRecordArea;

//! The record-manager entity, base of most objects of a part: a reference to another object (in entity
//! occurrences the next one of a chain), the head of the optional-attribute chain that leads to the
//! entity's record areas, and five 16-bit values.
class NXSchema_RM_RMEntity : public virtual NXSchema_Meta_VersionedObject
{
public:
  NXSchema_RM_RMEntity() = default;
  ~NXSchema_RM_RMEntity() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the versioned part, link and the attribute chain; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then link, optionalAttributes and four 16-bit values in
  //! the order of the version.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  //! The record-area head, the user-attribute list and the name-shown flag, at the versions that know them.
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  std::int16_t short1 = 0;
  std::int16_t short2 = 0;
  //! Stored at version 46 only.
  std::int16_t short3 = 0;
  NXSchema_BaseEntity* link = nullptr;
  boost::intrusive_ptr<NXSchema_Meta_SubObject> optionalAttributes;
  std::int16_t short4 = 0;
  //! Stored up to version 45.
  std::int16_t short5 = 0;
};

//! The first record area of theEntity's chain whose type is theAreaType, or null. Only the first attribute
//! named as the record-area head is looked at; the result adds no reference.
NXSchema_RM_RMRecordArea* FindRecordArea(const NXSchema_RM_RMEntity& theEntity, std::int32_t theAreaType);

} // namespace internal
} // namespace telva

#endif
