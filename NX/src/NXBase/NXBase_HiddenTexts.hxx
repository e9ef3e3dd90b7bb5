#ifndef _NXBase_HiddenTexts_HeaderFile
#define _NXBase_HiddenTexts_HeaderFile

#include <string_view>

namespace telva {
namespace internal {

//! The texts that NX part files carry and the library compares against or prints: signatures, tags, stream
//! names, the model-index magic, the NX class names that key the driver registry, and the fixed messages.
//! They are kept together here so the readers, the drivers and the test writers share them.
struct NXBase_HiddenTexts
{
  //! First eight bytes of a compound file.
  static constexpr std::string_view CompoundFileSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
  //! First eight bytes of a stream-directory container.
  static constexpr std::string_view StreamDirectorySignature{"SPLMSSTR"};
  //! Tags in front of the first and the second directory of a stream-directory container.
  static constexpr std::string_view FirstDirectoryTag{"HEADER"};
  static constexpr std::string_view SecondDirectoryTag{"FOOTER"};
  //! Prefix of every stream-directory name; the stream's key is the name without it.
  static constexpr std::string_view StreamDirectoryRoot{"/Root/"};
  //! Tag at offset 2 of the version header.
  static constexpr std::string_view VersionHeaderTag{"UGII  "};
  //! The partition-directory stream; in a compound file it begins with the version header.
  static constexpr std::string_view PartitionDirectoryStream{"UG_PART/UG_PART"};
  //! The model index stream and the magic at its start.
  static constexpr std::string_view ModelIndexStream{"UG_PART/ExternalReferences"};
  static constexpr std::string_view ModelIndexMagic{"EXTREFSTREAM"};
  static constexpr std::string_view ModelIndexMagicMessage{"Unexpected external references data"};
  //! The trailing JT record stream, tried in this order (compound files, then stream-directory files).
  static constexpr std::string_view TrailingRecordStream{"UG_PART/JT"};
  static constexpr std::string_view TrailingRecordStreamAlternative{"FastLoad/JT"};
  //! Marker in front of every partition inside the partition-directory stream.
  static constexpr std::string_view PartitionMarker{"\xC0\xD1\xF1\xED", 4};
  //! Introduces a referenced part file that was passed over: its path, the separator, the exception's text.
  static constexpr std::string_view SkippedReferenceMessage{"Referenced part file skipped: "};
  static constexpr std::string_view SkippedReferenceReason{" due to: "};
  //! Names a part record that is not a plain file name of the assembly's folder.
  static constexpr std::string_view UnsafeReferenceMessage{
    "Referenced part file outside the part's folder not opened: "};
  //! Names a part record whose file name holds a control character (shown escaped).
  static constexpr std::string_view ControlCharacterReferenceMessage{
    "Referenced part file name holds a control character, not opened: "};
  //! Names a referenced part file that could not be opened (absent or unreadable) where it was looked for.
  static constexpr std::string_view MissingReferenceMessage{"Referenced part file not found or not readable: "};
  //! Names a referenced part file that lies deeper than the nesting budget.
  static constexpr std::string_view DeepReferenceMessage{"Referenced part file nested too deeply, not read: "};

  // Model generation's messages.

  //! A solid body whose Parasolid data could not be read or converted.
  static constexpr std::string_view BodyNotConvertedMessage{"Solid body not converted: "};
  //! An occurrence whose instance was not found; the part file's name follows.
  static constexpr std::string_view OccurrenceWithoutInstanceMessage{"Occurrence without instance skipped in "};
  //! An assembly that contains itself; the part file's name follows.
  static constexpr std::string_view CyclicAssemblyMessage{"Assembly containing itself not followed in "};
  //! Assembly levels nested deeper than the traversal follows; the part file's name follows.
  static constexpr std::string_view DeepAssemblyMessage{"Assembly nested too deeply, not followed in "};
  //! An occurrence chain longer than the traversal follows; the part file's name follows.
  static constexpr std::string_view LongChainMessage{"Occurrence or instance chain too long, cut in "};
  //! An instance whose placement is no transformation (not finite, singular); it keeps the identity.
  static constexpr std::string_view InvalidPlacementMessage{"Instance placement not valid, identity kept in "};

  // The object-model parser's texts. They stay C strings: some are boost::format patterns and others prefix
  // a message built around a key.

  //! Prefix of the stored NX class names; driver keys use the names without it.
  static constexpr const char* ClassPrefix = "UGS::";
  //! Tag at the start of every object-model partition.
  static constexpr const char* PartitionTag = "OM";
  //! Tag in front of the attribute table of the class tables up to format 9.
  static constexpr const char* AttributeTableTag = "opt_att";

  //! NX class name of the root of embedded sub-objects (without prefix).
  static constexpr const char* SubObjectClass = "OM::SubObject";

  // NX class names of the driver registry (without prefix), in registry order.
  static constexpr const char* RMComplex_ATTDIS = "ATTDIS";
  static constexpr const char* RMComplex_ATTRBT = "ATTRBT";
  static constexpr const char* Attr_Attribute = "Attr::Attribute";
  static constexpr const char* Attr_DoubleTAttribute = "Attr::DoubleTAttribute";
  static constexpr const char* Attr_HWStringTAttribute = "Attr::HWStringTAttribute";
  static constexpr const char* Attr_IntTAttribute = "Attr::IntTAttribute";
  static constexpr const char* Attr_LWDoubleCAttribute = "Attr::LWDoubleCAttribute";
  static constexpr const char* Attr_LWDoubleTAttribute = "Attr::LWDoubleTAttribute";
  static constexpr const char* Attr_LWIntTAttribute = "Attr::LWIntTAttribute";
  static constexpr const char* Attr_LWNullCAttribute = "Attr::LWNullCAttribute";
  static constexpr const char* Attr_LWNullTAttribute = "Attr::LWNullTAttribute";
  static constexpr const char* Attr_LWStringCAttribute = "Attr::LWStringCAttribute";
  static constexpr const char* Attr_LWStringTAttribute = "Attr::LWStringTAttribute";
  static constexpr const char* Attr_NullTAttribute = "Attr::NullTAttribute";
  static constexpr const char* Attr_StringTAttribute = "Attr::StringTAttribute";
  static constexpr const char* Attr_TAttribute = "Attr::TAttribute";
  static constexpr const char* RMComplex_BBOXVL = "BBOXVL";
  static constexpr const char* RMComplex_BSSAPR = "BSSAPR";
  static constexpr const char* RMComplex_CLRDEF = "CLRDEF";
  static constexpr const char* COLOR_Table = "COLOR_table";
  static constexpr const char* ESBase_BaseParameter = "ES_base_parameter";
  static constexpr const char* ESBase_PartAttribute = "ES_part_attribute";
  static constexpr const char* RMComplex_ESUserAttribute = "ES_user_attribute";
  static constexpr const char* FACET_Body = "FACET_body";
  static constexpr const char* FacetJT_Body = "Facet::JT::Body";
  static constexpr const char* FacetJT_BodyLOD = "Facet::JT::BodyLOD";
  static constexpr const char* RMComplex_HTCHNG = "HTCHNG";
  static constexpr const char* LAYER_Parameter = "LAYER_parameter";
  static constexpr const char* RMComplex_MASSPR = "MASSPR";
  static constexpr const char* RMComplex_NAMREC = "NAMREC";
  static constexpr const char* OCC_BasicInstance = "OCC::BasicInstance";
  static constexpr const char* OCC_BaseOccurrence = "OCC_base_occurrence";
  static constexpr const char* OCC_EntityOccurrence = "OCC_entity_occurrence";
  static constexpr const char* OCC_Instance = "OCC_instance";
  static constexpr const char* OCC_Part = "OCC_part";
  static constexpr const char* OCC_PartOccurrence = "OCC_part_occurrence";
  static constexpr const char* RM_ComplexRecord = "RM_complex_record";
  static constexpr const char* RM_ComplexRecordArea = "RM_complex_record_area";
  static constexpr const char* RM_DisplayableEntity = "RM_displayable_entity";
  static constexpr const char* RM_DoubleRecordArea = "RM_double_record_area";
  static constexpr const char* RM_Entity = "RM_entity";
  static constexpr const char* RM_IntRecordArea = "RM_int_record_area";
  static constexpr const char* RM_LinkRecordArea = "RM_link_record_area";
  static constexpr const char* RM_OneComplexRecordArea = "RM_one_complex_record_area";
  static constexpr const char* RM_OneIntRecordArea = "RM_one_int_record_area";
  static constexpr const char* RM_OneLinkRecordArea = "RM_one_link_record_area";
  static constexpr const char* RM_RecordArea = "RM_record_area";
  static constexpr const char* RM_StringRecordArea = "RM_string_record_area";
  static constexpr const char* RMComplex_RSINST = "RSINST";
  static constexpr const char* SO_Parms = "SO_parms";
  static constexpr const char* Solid_Body = "Solid::Body";
  static constexpr const char* Solid_Edge = "Solid::Edge";
  static constexpr const char* Solid_Face = "Solid::Face";
  static constexpr const char* Solid_SubBody = "Solid::SubBody";
  static constexpr const char* Solid_Topol = "Solid::Topol";
  static constexpr const char* RMComplex_VMODNW = "VMODNW";
  static constexpr const char* RMComplex_VMODSG = "VMODSG";
  static constexpr const char* Meta_OldHashSet = "OM::OldHashSet";
  static constexpr const char* Meta_OptAttValue = "OM::OptAttValue";
  static constexpr const char* Meta_OptBoolValue = "OM::OptBoolValue";
  static constexpr const char* Meta_OptByteValue = "OM::OptByteValue";
  static constexpr const char* Meta_OptDoubleValue = "OM::OptDoubleValue";
  static constexpr const char* Meta_OptDoubleValues = "OM::OptDoubleValues";
  static constexpr const char* Meta_OptIntValue = "OM::OptIntValue";
  static constexpr const char* Meta_OptPointerValue = "OM::OptPointerValue";
  static constexpr const char* Meta_OptPointerValues = "OM::OptPointerValues";
  static constexpr const char* Meta_OptShortValue = "OM::OptShortValue";
  //! A value class that NX 2406 files carry beyond the listed ones.
  static constexpr const char* Meta_OptStringValue = "OM::OptStringValue";
  static constexpr const char* Meta_Oset = "OM::Oset";
  static constexpr const char* Meta_Set = "OM::Set";
  static constexpr const char* Meta_VersionedObject = "OM::VersionedObject";

  // Optional-attribute names of the record-manager entity.
  static constexpr const char* RecordAreaAttribute = "first_record_area";
  static constexpr const char* UserAttributeListAttribute = "m_userAttributeList";
  static constexpr const char* ObjectNameShownAttribute = "m_isObjectNameShown";
  //! An int32 from version 37 on that no file seen spells out.
  static constexpr const char* RMEntity_IntAttribute = "";

  // Optional-attribute names of the occurrence, solid-topology and facet classes that the files do not spell
  // out in plain text. An empty name is one that no file seen carries: it never matches by name; an attribute
  // whose name the class does not know is read by it where the class's table tells which one it is.
  static constexpr const char* OCCPart_ReferencesAttribute = "";
  static constexpr const char* OCCEntityOccurrence_ReferenceAttribute = "";
  static constexpr const char* SO_ReferencesAttribute = "";
  static constexpr const char* SO_IntAttribute = "";
  static constexpr const char* SolidTopol_SourceAttribute = "m_attributeSource";
  static constexpr const char* SolidTopol_TagAttribute = "";
  //! Known from the version-25 topology on; an integer.
  static constexpr const char* SolidTopol_InheritMaterialAttribute = "m_inhertMaterialFlag";
  static constexpr const char* SolidSubBody_Attribute = "";
  static constexpr const char* SolidFace_ReferenceAttribute = "";
  static constexpr const char* SolidFace_SubObjectAttribute = "";
  static constexpr const char* FACETBody_Attribute = "";
  static constexpr const char* FacetJTBody_IntAttribute = "";
  static constexpr const char* FacetJTBody_StringAttribute = "m_checksum";
  static constexpr const char* ESPartAttribute_Attribute = "";

  // Fixed messages.
  static constexpr const char* WrongPartitionTag = "Invalid tag of an object-model partition";
  static constexpr const char* ObjectFailedFormat = "Object %1% could not be read: %2%";
  static constexpr const char* InvalidCompactIndex = "Bad compact index value";
  static constexpr const char* InvalidCompactDouble = "Invalid compact double tag";
  static constexpr const char* NoDriverForSubobject = "No driver found for the sub-object class key ";
  static constexpr const char* UnresolvedReferenceFormat = "Could not find referenced object %1%";
  static constexpr const char* MissingSuperclassDriver = "No driver for superclass part of key ";
  static constexpr const char* MissingOptAttDriverFormat = "Could not find driver for optional attribute %1%";
};

} // namespace internal
} // namespace telva

#endif
