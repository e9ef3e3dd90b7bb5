#ifndef _NXRM_OMTexts_HeaderFile
#define _NXRM_OMTexts_HeaderFile

// Texts of the object-model parser that files carry or that its messages use: the class-name prefix, the
// tags, the NX class names that key the driver registry, and the fixed messages. They live here only, so
// that the parser, the drivers and the test fixtures all use the same values.

namespace telva {
namespace internal {
namespace NXRM_OMTexts {

//! Prefix of the stored NX class names; driver keys use the names without it.
constexpr const char* ClassPrefix = "UGS::";
//! Tag at the start of every object-model partition.
constexpr const char* PartitionTag = "OM";
//! Tag in front of the attribute table of the class tables up to format 9.
constexpr const char* AttributeTableTag = "opt_att";

//! NX class name of the root of embedded sub-objects (without prefix).
constexpr const char* SubObjectClass = "OM::SubObject";

// NX class names of the driver registry (without prefix), in registry order.
constexpr const char* RMComplex_ATTDIS = "ATTDIS";
constexpr const char* RMComplex_ATTRBT = "ATTRBT";
constexpr const char* Attr_Attribute = "Attr::Attribute";
constexpr const char* Attr_DoubleTAttribute = "Attr::DoubleTAttribute";
constexpr const char* Attr_HWStringTAttribute = "Attr::HWStringTAttribute";
constexpr const char* Attr_IntTAttribute = "Attr::IntTAttribute";
constexpr const char* Attr_LWDoubleCAttribute = "Attr::LWDoubleCAttribute";
constexpr const char* Attr_LWDoubleTAttribute = "Attr::LWDoubleTAttribute";
constexpr const char* Attr_LWIntTAttribute = "Attr::LWIntTAttribute";
constexpr const char* Attr_LWNullCAttribute = "Attr::LWNullCAttribute";
constexpr const char* Attr_LWNullTAttribute = "Attr::LWNullTAttribute";
constexpr const char* Attr_LWStringCAttribute = "Attr::LWStringCAttribute";
constexpr const char* Attr_LWStringTAttribute = "Attr::LWStringTAttribute";
constexpr const char* Attr_NullTAttribute = "Attr::NullTAttribute";
constexpr const char* Attr_StringTAttribute = "Attr::StringTAttribute";
constexpr const char* Attr_TAttribute = "Attr::TAttribute";
constexpr const char* RMComplex_BBOXVL = "BBOXVL";
constexpr const char* RMComplex_BSSAPR = "BSSAPR";
constexpr const char* RMComplex_CLRDEF = "CLRDEF";
constexpr const char* COLOR_Table = "COLOR_table";
constexpr const char* ESBase_BaseParameter = "ES_base_parameter";
constexpr const char* ESBase_PartAttribute = "ES_part_attribute";
constexpr const char* RMComplex_ESUserAttribute = "ES_user_attribute";
constexpr const char* FACET_Body = "FACET_body";
constexpr const char* FacetJT_Body = "Facet::JT::Body";
constexpr const char* FacetJT_BodyLOD = "Facet::JT::BodyLOD";
constexpr const char* RMComplex_HTCHNG = "HTCHNG";
constexpr const char* LAYER_Parameter = "LAYER_parameter";
constexpr const char* RMComplex_MASSPR = "MASSPR";
constexpr const char* RMComplex_NAMREC = "NAMREC";
constexpr const char* OCC_BasicInstance = "OCC::BasicInstance";
constexpr const char* OCC_BaseOccurrence = "OCC_base_occurrence";
constexpr const char* OCC_EntityOccurrence = "OCC_entity_occurrence";
constexpr const char* OCC_Instance = "OCC_instance";
constexpr const char* OCC_Part = "OCC_part";
constexpr const char* OCC_PartOccurrence = "OCC_part_occurrence";
constexpr const char* RM_ComplexRecord = "RM_complex_record";
constexpr const char* RM_ComplexRecordArea = "RM_complex_record_area";
constexpr const char* RM_DisplayableEntity = "RM_displayable_entity";
constexpr const char* RM_DoubleRecordArea = "RM_double_record_area";
constexpr const char* RM_Entity = "RM_entity";
constexpr const char* RM_IntRecordArea = "RM_int_record_area";
constexpr const char* RM_LinkRecordArea = "RM_link_record_area";
constexpr const char* RM_OneComplexRecordArea = "RM_one_complex_record_area";
constexpr const char* RM_OneIntRecordArea = "RM_one_int_record_area";
constexpr const char* RM_OneLinkRecordArea = "RM_one_link_record_area";
constexpr const char* RM_RecordArea = "RM_record_area";
constexpr const char* RM_StringRecordArea = "RM_string_record_area";
constexpr const char* RMComplex_RSINST = "RSINST";
constexpr const char* SO_Parms = "SO_parms";
constexpr const char* Solid_Body = "Solid::Body";
constexpr const char* Solid_Edge = "Solid::Edge";
constexpr const char* Solid_Face = "Solid::Face";
constexpr const char* Solid_SubBody = "Solid::SubBody";
constexpr const char* Solid_Topol = "Solid::Topol";
constexpr const char* RMComplex_VMODNW = "VMODNW";
constexpr const char* RMComplex_VMODSG = "VMODSG";
constexpr const char* Meta_OldHashSet = "OM::OldHashSet";
constexpr const char* Meta_OptAttValue = "OM::OptAttValue";
constexpr const char* Meta_OptBoolValue = "OM::OptBoolValue";
constexpr const char* Meta_OptByteValue = "OM::OptByteValue";
constexpr const char* Meta_OptDoubleValue = "OM::OptDoubleValue";
constexpr const char* Meta_OptDoubleValues = "OM::OptDoubleValues";
constexpr const char* Meta_OptIntValue = "OM::OptIntValue";
constexpr const char* Meta_OptPointerValue = "OM::OptPointerValue";
constexpr const char* Meta_OptPointerValues = "OM::OptPointerValues";
constexpr const char* Meta_OptShortValue = "OM::OptShortValue";
constexpr const char* Meta_Oset = "OM::Oset";
constexpr const char* Meta_Set = "OM::Set";
constexpr const char* Meta_VersionedObject = "OM::VersionedObject";

// Fixed messages.
constexpr const char* WrongPartitionTag = "Invalid tag of an object-model partition";
constexpr const char* ObjectFailedFormat = "Object %1% could not be read: %2%";
constexpr const char* InvalidCompactIndex = "Bad compact index value";
constexpr const char* InvalidCompactDouble = "Invalid compact double tag";
constexpr const char* NoDriverForSubobject = "No driver found for the sub-object class key ";
constexpr const char* UnresolvedReferenceFormat = "Could not find referenced object %1%";
constexpr const char* MissingSuperclassDriver = "No driver for superclass part of key ";
constexpr const char* MissingOptAttDriverFormat = "Could not find driver for optional attribute %1%";

} // namespace NXRM_OMTexts
} // namespace internal
} // namespace telva

#endif
