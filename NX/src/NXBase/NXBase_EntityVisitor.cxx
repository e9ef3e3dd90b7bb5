/*
 * Supplies the do-nothing defaults of an entity visitor: one VisitEnter/VisitLeave pair per entity
 * class of the schema, plus a single VisitReference for the common base entity. Every VisitEnter
 * and VisitReference returns true and every VisitLeave does nothing. A derived visitor therefore
 * needs to redefine only the classes it acts on and inherits these answers for the rest. The pairs
 * share no state, and what the returned bool steers is decided by the code that calls them.
 */
#include <NXBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

// Defaulted: the base adds no clean-up of its own beyond that of its members.
NXBase_EntityVisitor::~NXBase_EntityVisitor() = default;

// Each class has its own overload pair rather than one generic entry, so which pair runs follows
// the static type of the argument the caller passes. The record-manager complex records such as
// this one are treated no differently from the others here.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_ATTDIS&)
{
  return true;
}

// The leave half of a pair is empty by default, so a visitor that only acts on entry can redefine
// VisitEnter alone. A visitor that keeps per-entity state across the two calls must redefine both,
// since this default undoes nothing set on entry.
void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_ATTDIS&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_ATTRBT&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_ATTRBT&) {}

// NXSchema_AttrAttribute_AttrAttribute has its own pair. Redefining it does not change what the
// more specific attribute pairs below return, because each of them is a separate overload.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrAttribute_AttrAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrAttribute_AttrAttribute&) {}

// A derived visitor that redeclares any one VisitEnter hides every other VisitEnter overload by
// name in its own class scope. A using-declaration of NXBase_EntityVisitor::VisitEnter, and
// likewise of VisitLeave, keeps these defaults reachable through the derived type.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrIntTAttribute_AttrIntTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrIntTAttribute_AttrIntTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrNullTAttribute_AttrNullTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrNullTAttribute_AttrNullTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrStringTAttribute_AttrStringTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrStringTAttribute_AttrStringTAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_AttrTAttribute_AttrTAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_AttrTAttribute_AttrTAttribute&) {}

// The pairs are not grouped by prefix: record-manager complex classes such as BBOXVL sit between
// attribute and colour classes. A new class's pair may go anywhere, but its parameter type must
// match the declaration exactly for the definition to compile.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_BBOXVL&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_BBOXVL&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_BSSAPR&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_BSSAPR&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_CLRDEF&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_CLRDEF&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_COLOR_COLORTable&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_COLOR_COLORTable&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_ESBase_ESBaseParameter&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_ESBase_ESBaseParameter&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_ESBase_ESPartAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_ESBase_ESPartAttribute&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_ESUserAttribute&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_ESUserAttribute&) {}

// FACET_FACETBody and the two FacetJTJT classes are separate types with separate pairs, so a
// visitor that wants all faceted bodies must redefine each of the three.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_FACET_FACETBody&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_FACET_FACETBody&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_FacetJTJT_FacetJTBody&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_FacetJTJT_FacetJTBody&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_FacetJTJT_FacetJTBodyLOD&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_FacetJTJT_FacetJTBodyLOD&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_HTCHNG&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_HTCHNG&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_LAYER_LAYERParameter&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_LAYER_LAYERParameter&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_MASSPR&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_MASSPR&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_NAMREC&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_NAMREC&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCCBasicInstance_OCCBasicInstance&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCCBasicInstance_OCCBasicInstance&) {}

// The occurrence and instance classes each get their own pair as well. Nothing here forwards one
// class's call to another's, so a visitor following assembly structure must redefine every pair it
// needs.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCC_OCCBaseOccurrence&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCC_OCCBaseOccurrence&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCC_OCCEntityOccurrence&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCC_OCCEntityOccurrence&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCC_OCCInstance&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCC_OCCInstance&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCC_OCCPart&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCC_OCCPart&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_OCC_OCCPartOccurrence&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_OCC_OCCPartOccurrence&) {}

// Record-manager records and record areas follow, one pair per kind. The base record area's answer
// says nothing about the specific area kinds, which each answer for themselves.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMComplexRecord&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMComplexRecord&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMComplexRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMComplexRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMDisplayableEntity&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMDisplayableEntity&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMDoubleRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMDoubleRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMEntity&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMEntity&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMIntRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMIntRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMLinkRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMLinkRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMOneComplexRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMOneComplexRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMOneIntRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMOneIntRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMOneLinkRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMOneLinkRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RM_RMStringRecordArea&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RM_RMStringRecordArea&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_RSINST&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_RSINST&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_SO_SO&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SO_SO&) {}

// Body, edge, face, sub-body and topology each default to true independently of one another.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_SolidTopol_SolidBody&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SolidTopol_SolidBody&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_SolidTopol_SolidEdge&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SolidTopol_SolidEdge&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_SolidTopol_SolidFace&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SolidTopol_SolidFace&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_SolidTopol_SolidSubBody&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SolidTopol_SolidSubBody&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_SolidTopol_SolidTopol&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_SolidTopol_SolidTopol&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_VMODNW&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_VMODNW&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_RMComplex_VMODSG&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_RMComplex_VMODSG&) {}

// The metadata value and set classes follow with the same defaults.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OldHashSet&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OldHashSet&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptAttValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptAttValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptBoolValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptBoolValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptByteValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptByteValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptDoubleValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptDoubleValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptDoubleValues&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptDoubleValues&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptIntValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptIntValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptPointerValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptPointerValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptPointerValues&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptPointerValues&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptShortValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptShortValue&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_Oset&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_Oset&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_Set&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_Set&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_VersionedObject&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_VersionedObject&) {}

// NXSchema_ExternalEntity has a pair like any schema class. The OptStringValue pair after it
// stands apart from the other Meta pairs but behaves the same.
bool NXBase_EntityVisitor::VisitEnter(NXSchema_ExternalEntity&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_ExternalEntity&) {}

bool NXBase_EntityVisitor::VisitEnter(NXSchema_Meta_OptStringValue&)
{
  return true;
}

void NXBase_EntityVisitor::VisitLeave(NXSchema_Meta_OptStringValue&) {}

// Unlike the pairs, VisitReference takes the common base type and has no leave counterpart, so one
// overload receives every referenced entity whatever its class. It too answers true by default,
// and a visitor that must tell classes apart here has to inspect the entity itself.
bool NXBase_EntityVisitor::VisitReference(NXSchema_BaseEntity&)
{
  return true;
}

} // namespace internal
} // namespace telva
