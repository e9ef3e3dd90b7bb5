/*
 * Fills a driver registry from two compile-time tables and answers lookups by key and by class
 * name. Each key-table row carries a schema class, its NX class name, one or two inclusive version
 * ranges, and a function, instantiated from the same template arguments, that registers one
 * NXRM_Driver<T, N> for every version in those ranges. Each newer-table row registers one later
 * version under its own key, served by the driver for a chosen version N. BuildDriverRegistry runs
 * the key table first and the newer table second. GetDriverRegistry does this once into a
 * function-local static, and callers then use Find with keys built by the DriverKey helpers.
 */
#include <NXRM_DriverRegistry.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXSchema_AttrAttribute_AttrAttribute.hxx>
#include <NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute.hxx>
#include <NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute.hxx>
#include <NXSchema_AttrIntTAttribute_AttrIntTAttribute.hxx>
#include <NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute.hxx>
#include <NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute.hxx>
#include <NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute.hxx>
#include <NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute.hxx>
#include <NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute.hxx>
#include <NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute.hxx>
#include <NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute.hxx>
#include <NXSchema_AttrNullTAttribute_AttrNullTAttribute.hxx>
#include <NXSchema_AttrStringTAttribute_AttrStringTAttribute.hxx>
#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_ESBase_ESBaseParameter.hxx>
#include <NXSchema_ESBase_ESPartAttribute.hxx>
#include <NXSchema_FACET_FACETBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>
#include <NXSchema_LAYER_LAYERParameter.hxx>
#include <NXSchema_Meta_OldHashSet.hxx>
#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Meta_OptBoolValue.hxx>
#include <NXSchema_Meta_OptByteValue.hxx>
#include <NXSchema_Meta_OptDoubleValue.hxx>
#include <NXSchema_Meta_OptDoubleValues.hxx>
#include <NXSchema_Meta_OptIntValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_Meta_OptShortValue.hxx>
#include <NXSchema_Meta_OptStringValue.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_Meta_Set.hxx>
#include <NXSchema_Meta_VersionedObject.hxx>
#include <NXSchema_OCCBasicInstance_OCCBasicInstance.hxx>
#include <NXSchema_OCC_OCCBaseOccurrence.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_RMComplex_ATTDIS.hxx>
#include <NXSchema_RMComplex_ATTRBT.hxx>
#include <NXSchema_RMComplex_BBOXVL.hxx>
#include <NXSchema_RMComplex_BSSAPR.hxx>
#include <NXSchema_RMComplex_CLRDEF.hxx>
#include <NXSchema_RMComplex_ESUserAttribute.hxx>
#include <NXSchema_RMComplex_HTCHNG.hxx>
#include <NXSchema_RMComplex_MASSPR.hxx>
#include <NXSchema_RMComplex_NAMREC.hxx>
#include <NXSchema_RMComplex_RSINST.hxx>
#include <NXSchema_RMComplex_VMODNW.hxx>
#include <NXSchema_RMComplex_VMODSG.hxx>
#include <NXSchema_RM_RMComplexRecord.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>
#include <NXSchema_RM_RMDisplayableEntity.hxx>
#include <NXSchema_RM_RMDoubleRecordArea.hxx>
#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_RM_RMIntRecordArea.hxx>
#include <NXSchema_RM_RMLinkRecordArea.hxx>
#include <NXSchema_RM_RMOneComplexRecordArea.hxx>
#include <NXSchema_RM_RMOneIntRecordArea.hxx>
#include <NXSchema_RM_RMOneLinkRecordArea.hxx>
#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_RM_RMStringRecordArea.hxx>
#include <NXSchema_SO_SO.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>
#include <NXSchema_SolidTopol_SolidEdge.hxx>
#include <NXSchema_SolidTopol_SolidFace.hxx>
#include <NXSchema_SolidTopol_SolidSubBody.hxx>
#include <NXSchema_SolidTopol_SolidTopol.hxx>

#include <telva/NXRM_Driver.hxx>

#include <iterator>
#include <utility>

namespace telva {
namespace internal {

namespace {

typedef NXRM_DriverRegistry::TableRow TableRow;

template <class T, int First, int... I>
void AddDriverRange(NXRM_DriverRegistry& theRegistry, const char* theName, std::integer_sequence<int, I...>)
{
  (theRegistry.Add(MakeRegistryKey(theName, First + I),
                   std::unique_ptr<NXRM_BaseDriver>(new NXRM_Driver<T, First + I>())),
   ...);
}

// Registers the first range and, when it is not empty, the second; gaps between the two ranges get
// no driver here.
template <class T, int F1, int L1, int F2, int L2>
void AddDrivers(NXRM_DriverRegistry& theRegistry, const TableRow& theRow)
{
  // The sequence length is L1 − F1 + 1. For the rows 81–103 this is 23, for 30–46 it is 17, and
  // for a single version such as 1–1 it is 1.
  AddDriverRange<T, F1>(theRegistry, theRow.NXName, std::make_integer_sequence<int, L1 - F1 + 1>());
  // if constexpr keeps the second range from being instantiated at all when it is empty. The
  // defaults F2 = 1 and L2 = 0 would otherwise ask for a sequence of length 0 for a range that
  // does not exist, and a reversed pair would give a negative length, which
  // std::make_integer_sequence rejects.
  if constexpr (L2 >= F2) {
    AddDriverRange<T, F2>(theRegistry, theRow.NXName, std::make_integer_sequence<int, L2 - F2 + 1>());
  }
}

//! A row whose class has drivers; the versions come from the same arguments that instantiate them.
template <class T, int F1, int L1, int F2 = 1, int L2 = 0>
constexpr TableRow Row(const char* theSchemaClass, const char* theNXName)
{
  // The stored ranges and the registering function come from the same template arguments, so the
  // versions a row reports always match the drivers it adds. For example, the OCC rows report
  // 81–103 and 106–111 and register 29 drivers each, none of them for 104 or 105.
  return TableRow{theSchemaClass, theNXName, {{F1, L1}, {F2, L2}}, &AddDrivers<T, F1, L1, F2, L2>};
}

using Names = NXBase_HiddenTexts;

// The key table, in fill order.
constexpr TableRow THE_KEY_TABLE[] = {
  Row<NXSchema_RMComplex_ATTDIS, 1, 7>("NXSchema_RMComplex_ATTDIS", Names::RMComplex_ATTDIS),
  Row<NXSchema_RMComplex_ATTRBT, 1, 7>("NXSchema_RMComplex_ATTRBT", Names::RMComplex_ATTRBT),
  Row<NXSchema_AttrAttribute_AttrAttribute, 1, 4>("NXSchema_AttrAttribute_AttrAttribute", Names::Attr_Attribute),
  Row<NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute, 1, 1>(
    "NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute", Names::Attr_DoubleTAttribute),
  Row<NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute, 1, 1>(
    "NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute", Names::Attr_HWStringTAttribute),
  Row<NXSchema_AttrIntTAttribute_AttrIntTAttribute, 1, 1>(
    "NXSchema_AttrIntTAttribute_AttrIntTAttribute", Names::Attr_IntTAttribute),
  Row<NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute, 1, 1>(
    "NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute", Names::Attr_LWDoubleCAttribute),
  Row<NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute, 1, 1>(
    "NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute", Names::Attr_LWDoubleTAttribute),
  Row<NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute, 1, 1>(
    "NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute", Names::Attr_LWIntTAttribute),
  Row<NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute, 1, 1>(
    "NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute", Names::Attr_LWNullCAttribute),
  Row<NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute, 1, 1>(
    "NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute", Names::Attr_LWNullTAttribute),
  Row<NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute, 1, 1>(
    "NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute", Names::Attr_LWStringCAttribute),
  Row<NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute, 1, 1>(
    "NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute", Names::Attr_LWStringTAttribute),
  Row<NXSchema_AttrNullTAttribute_AttrNullTAttribute, 1, 1>(
    "NXSchema_AttrNullTAttribute_AttrNullTAttribute", Names::Attr_NullTAttribute),
  Row<NXSchema_AttrStringTAttribute_AttrStringTAttribute, 1, 1>(
    "NXSchema_AttrStringTAttribute_AttrStringTAttribute", Names::Attr_StringTAttribute),
  Row<NXSchema_AttrTAttribute_AttrTAttribute, 1, 1>("NXSchema_AttrTAttribute_AttrTAttribute", Names::Attr_TAttribute),
  Row<NXSchema_RMComplex_BBOXVL, 1, 7>("NXSchema_RMComplex_BBOXVL", Names::RMComplex_BBOXVL),
  Row<NXSchema_RMComplex_BSSAPR, 1, 7>("NXSchema_RMComplex_BSSAPR", Names::RMComplex_BSSAPR),
  Row<NXSchema_RMComplex_CLRDEF, 1, 7>("NXSchema_RMComplex_CLRDEF", Names::RMComplex_CLRDEF),
  Row<NXSchema_COLOR_COLORTable, 1, 1>("NXSchema_COLOR_COLORTable", Names::COLOR_Table),
  Row<NXSchema_ESBase_ESBaseParameter, 13, 17>("NXSchema_ESBase_ESBaseParameter", Names::ESBase_BaseParameter),
  Row<NXSchema_ESBase_ESPartAttribute, 13, 17>("NXSchema_ESBase_ESPartAttribute", Names::ESBase_PartAttribute),
  Row<NXSchema_RMComplex_ESUserAttribute, 2, 7>("NXSchema_RMComplex_ESUserAttribute", Names::RMComplex_ESUserAttribute),
  Row<NXSchema_FACET_FACETBody, 28, 40>("NXSchema_FACET_FACETBody", Names::FACET_Body),
  Row<NXSchema_FacetJTJT_FacetJTBody, 8, 13>("NXSchema_FacetJTJT_FacetJTBody", Names::FacetJT_Body),
  Row<NXSchema_FacetJTJT_FacetJTBodyLOD, 8, 13>("NXSchema_FacetJTJT_FacetJTBodyLOD", Names::FacetJT_BodyLOD),
  Row<NXSchema_RMComplex_HTCHNG, 1, 7>("NXSchema_RMComplex_HTCHNG", Names::RMComplex_HTCHNG),
  Row<NXSchema_LAYER_LAYERParameter, 1, 1>("NXSchema_LAYER_LAYERParameter", Names::LAYER_Parameter),
  Row<NXSchema_RMComplex_MASSPR, 1, 7>("NXSchema_RMComplex_MASSPR", Names::RMComplex_MASSPR),
  Row<NXSchema_RMComplex_NAMREC, 1, 7>("NXSchema_RMComplex_NAMREC", Names::RMComplex_NAMREC),
  Row<NXSchema_OCCBasicInstance_OCCBasicInstance, 1, 1>("NXSchema_OCCBasicInstance_OCCBasicInstance", Names::OCC_BasicInstance),
  Row<NXSchema_OCC_OCCBaseOccurrence, 81, 103, 106, 111>("NXSchema_OCC_OCCBaseOccurrence", Names::OCC_BaseOccurrence),
  Row<NXSchema_OCC_OCCEntityOccurrence, 81, 103, 106, 111>("NXSchema_OCC_OCCEntityOccurrence", Names::OCC_EntityOccurrence),
  Row<NXSchema_OCC_OCCInstance, 81, 103, 106, 111>("NXSchema_OCC_OCCInstance", Names::OCC_Instance),
  Row<NXSchema_OCC_OCCPart, 81, 103, 106, 111>("NXSchema_OCC_OCCPart", Names::OCC_Part),
  Row<NXSchema_OCC_OCCPartOccurrence, 81, 103, 106, 111>("NXSchema_OCC_OCCPartOccurrence", Names::OCC_PartOccurrence),
  Row<NXSchema_RM_RMComplexRecord, 30, 46>("NXSchema_RM_RMComplexRecord", Names::RM_ComplexRecord),
  Row<NXSchema_RM_RMComplexRecordArea, 30, 46>("NXSchema_RM_RMComplexRecordArea", Names::RM_ComplexRecordArea),
  Row<NXSchema_RM_RMDisplayableEntity, 30, 46>("NXSchema_RM_RMDisplayableEntity", Names::RM_DisplayableEntity),
  Row<NXSchema_RM_RMDoubleRecordArea, 30, 46>("NXSchema_RM_RMDoubleRecordArea", Names::RM_DoubleRecordArea),
  Row<NXSchema_RM_RMEntity, 30, 46>("NXSchema_RM_RMEntity", Names::RM_Entity),
  Row<NXSchema_RM_RMIntRecordArea, 30, 46>("NXSchema_RM_RMIntRecordArea", Names::RM_IntRecordArea),
  Row<NXSchema_RM_RMLinkRecordArea, 30, 46>("NXSchema_RM_RMLinkRecordArea", Names::RM_LinkRecordArea),
  Row<NXSchema_RM_RMOneComplexRecordArea, 30, 46>("NXSchema_RM_RMOneComplexRecordArea", Names::RM_OneComplexRecordArea),
  Row<NXSchema_RM_RMOneIntRecordArea, 30, 46>("NXSchema_RM_RMOneIntRecordArea", Names::RM_OneIntRecordArea),
  Row<NXSchema_RM_RMOneLinkRecordArea, 30, 46>("NXSchema_RM_RMOneLinkRecordArea", Names::RM_OneLinkRecordArea),
  Row<NXSchema_RM_RMRecordArea, 30, 46>("NXSchema_RM_RMRecordArea", Names::RM_RecordArea),
  Row<NXSchema_RM_RMStringRecordArea, 30, 46>("NXSchema_RM_RMStringRecordArea", Names::RM_StringRecordArea),
  Row<NXSchema_RMComplex_RSINST, 1, 7>("NXSchema_RMComplex_RSINST", Names::RMComplex_RSINST),
  Row<NXSchema_SO_SO, 9, 18>("NXSchema_SO_SO", Names::SO_Parms),
  Row<NXSchema_SolidTopol_SolidBody, 6, 21>("NXSchema_SolidTopol_SolidBody", Names::Solid_Body),
  Row<NXSchema_SolidTopol_SolidEdge, 6, 21>("NXSchema_SolidTopol_SolidEdge", Names::Solid_Edge),
  Row<NXSchema_SolidTopol_SolidFace, 6, 21>("NXSchema_SolidTopol_SolidFace", Names::Solid_Face),
  Row<NXSchema_SolidTopol_SolidSubBody, 6, 21>("NXSchema_SolidTopol_SolidSubBody", Names::Solid_SubBody),
  Row<NXSchema_SolidTopol_SolidTopol, 6, 21>("NXSchema_SolidTopol_SolidTopol", Names::Solid_Topol),
  Row<NXSchema_RMComplex_VMODNW, 1, 7>("NXSchema_RMComplex_VMODNW", Names::RMComplex_VMODNW),
  Row<NXSchema_RMComplex_VMODSG, 1, 7>("NXSchema_RMComplex_VMODSG", Names::RMComplex_VMODSG),
  Row<NXSchema_Meta_OldHashSet, 1, 1>("NXSchema_Meta_OldHashSet", Names::Meta_OldHashSet),
  Row<NXSchema_Meta_OptAttValue, 1, 1>("NXSchema_Meta_OptAttValue", Names::Meta_OptAttValue),
  Row<NXSchema_Meta_OptBoolValue, 1, 1>("NXSchema_Meta_OptBoolValue", Names::Meta_OptBoolValue),
  Row<NXSchema_Meta_OptByteValue, 1, 1>("NXSchema_Meta_OptByteValue", Names::Meta_OptByteValue),
  Row<NXSchema_Meta_OptDoubleValue, 1, 1>("NXSchema_Meta_OptDoubleValue", Names::Meta_OptDoubleValue),
  Row<NXSchema_Meta_OptDoubleValues, 1, 1>("NXSchema_Meta_OptDoubleValues", Names::Meta_OptDoubleValues),
  Row<NXSchema_Meta_OptIntValue, 1, 1>("NXSchema_Meta_OptIntValue", Names::Meta_OptIntValue),
  Row<NXSchema_Meta_OptPointerValue, 1, 1>("NXSchema_Meta_OptPointerValue", Names::Meta_OptPointerValue),
  Row<NXSchema_Meta_OptPointerValues, 1, 1>("NXSchema_Meta_OptPointerValues", Names::Meta_OptPointerValues),
  Row<NXSchema_Meta_OptShortValue, 1, 1>("NXSchema_Meta_OptShortValue", Names::Meta_OptShortValue),
  Row<NXSchema_Meta_Oset, 1, 1>("NXSchema_Meta_Oset", Names::Meta_Oset),
  Row<NXSchema_Meta_Set, 1, 1>("NXSchema_Meta_Set", Names::Meta_Set),
  Row<NXSchema_Meta_VersionedObject, 1, 1>("NXSchema_Meta_VersionedObject", Names::Meta_VersionedObject),
  // Beyond the listed classes: the value class of the checksum that NX 2406 facet bodies carry.
  Row<NXSchema_Meta_OptStringValue, 1, 1>("NXSchema_Meta_OptStringValue", Names::Meta_OptStringValue),
};

// Creates a fresh driver for one fixed version N; a newer-table row stores a pointer to this
// function.
template <class T, int N>
std::unique_ptr<NXRM_BaseDriver> MakeDriver()
{
  return std::unique_ptr<NXRM_BaseDriver>(new NXRM_Driver<T, N>());
}

//! A newer version of a class, read by the driver of a listed version N, or by its own when N is the version.
template <class T, int N>
constexpr NXRM_DriverRegistry::NewerRow Newer(const char* theSchemaClass, const char* theNXName, int theVersion,
                                              const char* theRelease)
{
  // The row keeps theVersion as the version to register and N as the driver's version. For
  // example, Newer<..., 111>(..., 113, ...) later registers the key "<name> 113" served by
  // NXRM_Driver<T, 111>. theRelease is only stored in the row.
  return NXRM_DriverRegistry::NewerRow{theSchemaClass, theNXName, theVersion, N, theRelease, &MakeDriver<T, N>};
}

// Versions of newer releases, each seen read exactly to its end in every object of that release's sample files
// that holds it: by the driver of the highest listed version, or, where the row names the version itself, by a
// layout of its own. A version whose holders no driver reads yet joins once it can be measured.
constexpr NXRM_DriverRegistry::NewerRow THE_NEWER_TABLE[] = {
  Newer<NXSchema_OCC_OCCBaseOccurrence, 111>("NXSchema_OCC_OCCBaseOccurrence", Names::OCC_BaseOccurrence, 113,
                                             "NX 1980"),
  Newer<NXSchema_OCC_OCCBaseOccurrence, 111>("NXSchema_OCC_OCCBaseOccurrence", Names::OCC_BaseOccurrence, 114,
                                             "NX 2406"),
  Newer<NXSchema_OCC_OCCEntityOccurrence, 111>("NXSchema_OCC_OCCEntityOccurrence", Names::OCC_EntityOccurrence, 113,
                                               "NX 1980"),
  Newer<NXSchema_OCC_OCCEntityOccurrence, 111>("NXSchema_OCC_OCCEntityOccurrence", Names::OCC_EntityOccurrence, 114,
                                               "NX 2406"),
  Newer<NXSchema_OCC_OCCInstance, 111>("NXSchema_OCC_OCCInstance", Names::OCC_Instance, 113, "NX 1980"),
  Newer<NXSchema_OCC_OCCInstance, 111>("NXSchema_OCC_OCCInstance", Names::OCC_Instance, 114, "NX 2406"),
  Newer<NXSchema_OCC_OCCPart, 111>("NXSchema_OCC_OCCPart", Names::OCC_Part, 113, "NX 1980"),
  Newer<NXSchema_OCC_OCCPart, 111>("NXSchema_OCC_OCCPart", Names::OCC_Part, 114, "NX 2406"),
  Newer<NXSchema_OCC_OCCPartOccurrence, 111>("NXSchema_OCC_OCCPartOccurrence", Names::OCC_PartOccurrence, 113,
                                             "NX 1980"),
  Newer<NXSchema_OCC_OCCPartOccurrence, 114>("NXSchema_OCC_OCCPartOccurrence", Names::OCC_PartOccurrence, 114,
                                             "NX 2406"),
  Newer<NXSchema_RMComplex_ATTDIS, 7>("NXSchema_RMComplex_ATTDIS", Names::RMComplex_ATTDIS, 9, "NX 1953"),
  Newer<NXSchema_RMComplex_ATTDIS, 7>("NXSchema_RMComplex_ATTDIS", Names::RMComplex_ATTDIS, 13, "NX 2406"),
  Newer<NXSchema_RMComplex_CLRDEF, 7>("NXSchema_RMComplex_CLRDEF", Names::RMComplex_CLRDEF, 9, "NX 1953"),
  Newer<NXSchema_RMComplex_NAMREC, 7>("NXSchema_RMComplex_NAMREC", Names::RMComplex_NAMREC, 9, "NX 1953"),
  Newer<NXSchema_RMComplex_MASSPR, 9>("NXSchema_RMComplex_MASSPR", Names::RMComplex_MASSPR, 9, "NX 1953"),
  Newer<NXSchema_RMComplex_BBOXVL, 7>("NXSchema_RMComplex_BBOXVL", Names::RMComplex_BBOXVL, 9, "NX 1953"),
  Newer<NXSchema_LAYER_LAYERParameter, 2>("NXSchema_LAYER_LAYERParameter", Names::LAYER_Parameter, 2, "NX 1953"),
  Newer<NXSchema_RM_RMComplexRecord, 46>("NXSchema_RM_RMComplexRecord", Names::RM_ComplexRecord, 47, "NX 1953"),
  Newer<NXSchema_RM_RMComplexRecordArea, 46>("NXSchema_RM_RMComplexRecordArea", Names::RM_ComplexRecordArea, 47,
                                             "NX 1953"),
  Newer<NXSchema_RM_RMDisplayableEntity, 46>("NXSchema_RM_RMDisplayableEntity", Names::RM_DisplayableEntity, 47,
                                             "NX 1953"),
  Newer<NXSchema_RM_RMDoubleRecordArea, 46>("NXSchema_RM_RMDoubleRecordArea", Names::RM_DoubleRecordArea, 47,
                                            "NX 1953"),
  Newer<NXSchema_RM_RMEntity, 46>("NXSchema_RM_RMEntity", Names::RM_Entity, 47, "NX 1953"),
  Newer<NXSchema_RM_RMIntRecordArea, 46>("NXSchema_RM_RMIntRecordArea", Names::RM_IntRecordArea, 47, "NX 1953"),
  Newer<NXSchema_RM_RMOneComplexRecordArea, 46>("NXSchema_RM_RMOneComplexRecordArea", Names::RM_OneComplexRecordArea,
                                                47, "NX 1953"),
  Newer<NXSchema_RM_RMOneIntRecordArea, 46>("NXSchema_RM_RMOneIntRecordArea", Names::RM_OneIntRecordArea, 47,
                                            "NX 1953"),
  Newer<NXSchema_RM_RMOneLinkRecordArea, 46>("NXSchema_RM_RMOneLinkRecordArea", Names::RM_OneLinkRecordArea, 47,
                                             "NX 1953"),
  Newer<NXSchema_RM_RMRecordArea, 46>("NXSchema_RM_RMRecordArea", Names::RM_RecordArea, 47, "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidBody, 21>("NXSchema_SolidTopol_SolidBody", Names::Solid_Body, 23, "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidEdge, 21>("NXSchema_SolidTopol_SolidEdge", Names::Solid_Edge, 23, "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidFace, 21>("NXSchema_SolidTopol_SolidFace", Names::Solid_Face, 23, "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidSubBody, 21>("NXSchema_SolidTopol_SolidSubBody", Names::Solid_SubBody, 23,
                                              "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidTopol, 21>("NXSchema_SolidTopol_SolidTopol", Names::Solid_Topol, 23, "NX 1953"),
  Newer<NXSchema_SolidTopol_SolidBody, 21>("NXSchema_SolidTopol_SolidBody", Names::Solid_Body, 25, "NX 2406"),
  Newer<NXSchema_SolidTopol_SolidEdge, 21>("NXSchema_SolidTopol_SolidEdge", Names::Solid_Edge, 25, "NX 2406"),
  Newer<NXSchema_SolidTopol_SolidFace, 21>("NXSchema_SolidTopol_SolidFace", Names::Solid_Face, 25, "NX 2406"),
  Newer<NXSchema_SolidTopol_SolidSubBody, 21>("NXSchema_SolidTopol_SolidSubBody", Names::Solid_SubBody, 25,
                                              "NX 2406"),
  Newer<NXSchema_SolidTopol_SolidTopol, 25>("NXSchema_SolidTopol_SolidTopol", Names::Solid_Topol, 25, "NX 2406"),
  Newer<NXSchema_RMComplex_NAMREC, 7>("NXSchema_RMComplex_NAMREC", Names::RMComplex_NAMREC, 13, "NX 2406"),
  Newer<NXSchema_RMComplex_MASSPR, 13>("NXSchema_RMComplex_MASSPR", Names::RMComplex_MASSPR, 13, "NX 2406"),
  Newer<NXSchema_RMComplex_BBOXVL, 7>("NXSchema_RMComplex_BBOXVL", Names::RMComplex_BBOXVL, 13, "NX 2406"),
  Newer<NXSchema_RMComplex_CLRDEF, 7>("NXSchema_RMComplex_CLRDEF", Names::RMComplex_CLRDEF, 13, "NX 2406"),
  Newer<NXSchema_RMComplex_BSSAPR, 7>("NXSchema_RMComplex_BSSAPR", Names::RMComplex_BSSAPR, 13, "NX 2406"),
  Newer<NXSchema_FACET_FACETBody, 40>("NXSchema_FACET_FACETBody", Names::FACET_Body, 41, "NX 2406"),
  Newer<NXSchema_FacetJTJT_FacetJTBody, 13>("NXSchema_FacetJTJT_FacetJTBody", Names::FacetJT_Body, 14, "NX 2406"),
  Newer<NXSchema_FacetJTJT_FacetJTBodyLOD, 13>("NXSchema_FacetJTJT_FacetJTBodyLOD", Names::FacetJT_BodyLOD, 14,
                                               "NX 2406"),
};

} // namespace

// Returns null for a key that was never added. A pointer it returns is owned by the map and stays
// valid for as long as the registry does.
const NXRM_BaseDriver* NXRM_DriverRegistry::Find(const telva_string& theKey) const
{
  const auto anIt = myMap.find(theKey);
  return anIt == myMap.end() ? nullptr : anIt->second.get();
}

bool NXRM_DriverRegistry::Add(const telva_string& theKey, std::unique_ptr<NXRM_BaseDriver> theDriver)
{
  // The class name is everything before the last blank, so "Foo 7" gives "Foo". A key with no
  // blank, as MakeRegistryKey produces for versions of 0 or below, is taken whole.
  const std::size_t aBlank = theKey.rfind(' ');
  // The class name is recorded even when the key below turns out to be a duplicate.
  myClassNames.insert(aBlank == telva_string::npos ? theKey : theKey.substr(0, aBlank));
  // emplace never replaces an entry that already exists. For a duplicate key it returns false and
  // theDriver is not stored.
  return myMap.emplace(theKey, std::move(theDriver)).second;
}

bool NXRM_DriverRegistry::HasClass(const telva_string& theClassName) const
{
  // Answers for any version, because only the part before the version is recorded.
  return myClassNames.count(theClassName) != 0;
}

const NXRM_DriverRegistry::TableRow* NXRM_DriverRegistry::KeyTable(std::size_t& theSize)
{
  // The table is static and constexpr, so the returned pointer stays valid for the whole run;
  // theSize receives the row count.
  theSize = std::size(THE_KEY_TABLE);
  return THE_KEY_TABLE;
}

const NXRM_DriverRegistry::NewerRow* NXRM_DriverRegistry::NewerTable(std::size_t& theSize)
{
  theSize = std::size(THE_NEWER_TABLE);
  return THE_NEWER_TABLE;
}

void BuildDriverRegistry(NXRM_DriverRegistry& theRegistry)
{
  // The key-table ranges go in first. Because Add keeps the first driver for a key, a newer row
  // could never replace a driver already registered by the key table.
  for (const TableRow& aRow : THE_KEY_TABLE) {
    // A row without a registering function adds nothing, but the row stays visible through
    // KeyTable.
    if (aRow.AddDrivers) {
      aRow.AddDrivers(theRegistry, aRow);
    }
  }
  for (const NXRM_DriverRegistry::NewerRow& aRow : THE_NEWER_TABLE) {
    // Each newer row is registered under its own version, and MakeDriver creates a new driver
    // object for it on every build.
    theRegistry.Add(MakeRegistryKey(aRow.NXName, aRow.Version), aRow.MakeDriver());
  }
}

const NXRM_DriverRegistry& GetDriverRegistry()
{
  // A build that throws leaves the static unset, so the next call starts again from an empty registry.
  struct BuiltRegistry : NXRM_DriverRegistry
  {
    // The whole build runs inside the constructor, so the static is only complete once both tables
    // have been applied.
    BuiltRegistry() { BuildDriverRegistry(*this); }
  };
  // Initialising a function-local static happens once, even when several threads make the first
  // call at the same time; later calls return the finished registry.
  static const BuiltRegistry THE_REGISTRY;
  return THE_REGISTRY;
}

} // namespace internal
} // namespace telva
