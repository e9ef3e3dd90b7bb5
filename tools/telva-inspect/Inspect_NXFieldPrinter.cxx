/*
 * Prints one object-model object with all of its fields as a visitor. Print writes the object
 * line, resets the per-object state and calls Accept. Each class level of the object and of its
 * sub-objects then reaches a VisitEnter, which opens a line through Open, writes its fields and,
 * for sub-object lists, recurses through Walk; the matching VisitLeave pops that level with Close.
 * Open keeps a stack of levels to choose each line's indent, skips a level already printed for the
 * same object, and counts sub-objects by class in mySubObjects, which Print does not clear, so the
 * counts add up across calls. References print as #id through the map the constructor builds from
 * the partition, with file details for external entities taken from the optional part-record
 * table. Strings go through StringsPrinter so every text stays on one line.
 */
#include "Inspect_NXFieldPrinter.hxx"

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_PartRecordTable.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_StringVec.hxx>
#include <NXSchema_StringsVisitor.hxx>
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
#include <NXSchema_Meta_OptStringValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_Meta_OptShortValue.hxx>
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
#include <NXSchema_Tag.hxx>

#include <cstdio>

namespace telva {
namespace internal {

namespace {

//! Prints a string value as quoted texts.
class StringsPrinter : public NXSchema_StringsVisitor
{
public:
  explicit StringsPrinter(std::ostream& theOut)
    : myOut(theOut)
  {
  }
  // A single string prints as one quoted text with no brackets.
  void Visit(const NXSchema_SingleString& theString) override { Quoted(theString.value); }
  // A vector prints as ["a","b"] with commas and no spaces; an empty one prints as [].
  void Visit(const NXSchema_StringVec& theStrings) override
  {
    myOut << "[";
    for (std::size_t i = 0; i < theStrings.values.size(); ++i) {
      myOut << (i ? "," : "");
      Quoted(theStrings.values[i]);
    }
    myOut << "]";
  }

  //! Bytes outside printable ASCII, quotes and backslashes as \xNN, so a block stays one line per part.
  void Quoted(const telva_string& theText)
  {
    // Each byte is tested on its own, so a multi-byte UTF-8 character prints as several escapes; a
    // tab prints as \x09, a quote as \x22 and a byte 0xE9 as \xE9.
    myOut << '"';
    for (const char aChar : theText) {
      // The cast makes bytes above 0x7F compare as 128 to 255 instead of as negative values where
      // char is signed.
      const unsigned char aByte = static_cast<unsigned char>(aChar);
      if (aByte < 0x20 || aByte >= 0x7F || aChar == '"' || aChar == '\\') {
        // Eight bytes hold the four-character escape plus its terminator.
        char aBuffer[8];
        std::snprintf(aBuffer, sizeof(aBuffer), "\\x%02X", aByte);
        myOut << aBuffer;
      } else {
        myOut << aChar;
      }
    }
    myOut << '"';
  }

private:
  // The printer writes to the caller's stream and must not outlive it.
  std::ostream& myOut;
};

} // namespace

// Maps each object of the partition to its entry id so that references elsewhere print as that id.
// Only this map and the record table are kept, not the partition. thePartRecords may be null, in
// which case external references print without a file.
Inspect_NXFieldPrinter::Inspect_NXFieldPrinter(std::ostream& theOut, const NXBase_OMPartition& thePartition,
                                               const NXBase_PartRecordTable* thePartRecords)
  : myOut(theOut),
    myPartRecords(thePartRecords)
{
  for (const auto& anEntry : thePartition) {
    myIds.emplace(anEntry.Object.get(), anEntry.Id);
  }
}

// Clears the per-object state so that indents and skipped levels from the previous object do not
// carry over, and marks the root as seen so it is never counted as a sub-object. Every level then
// starts its own line through Open, and the final newline ends the block.
void Inspect_NXFieldPrinter::Print(std::uint64_t theId, NXSchema_BaseEntity& theObject)
{
  myOut << "object: id=" << theId << " persistent-id=" << theObject.persistentId;
  myParts.clear();
  myPrinted.clear();
  mySeen.clear();
  mySeen.insert(&theObject);
  theObject.Accept(*this);
  myOut << "\n";
}

// Chooses the indent, records the level and prints its class line, and returns false when this
// object's level was already printed so that the caller skips its fields. Example: root X opened
// as class A on an empty stack gets indent 2; X's next level B finds X on the stack and also gets
// 2; a sub-object S opened after that gets 2 + 2 = 4 from the top of the stack.
bool Inspect_NXFieldPrinter::Open(NXSchema_BaseEntity& theObject, const char* theClass)
{
  // A part of the object being printed keeps its indent; an owned sub-object goes one level deeper.
  int anIndent = myParts.empty() ? 2 : myParts.back().indent + 2;
  // The search runs from the top of the stack, and any match on the same object overrides the
  // one-deeper default.
  for (auto aPart = myParts.rbegin(); aPart != myParts.rend(); ++aPart) {
    if (aPart->object == &theObject) {
      anIndent = aPart->indent;
      break;
    }
  }
  // The level is pushed before the duplicate check, so a level that returns false is on the stack
  // too.
  myParts.push_back(Part{&theObject, anIndent});
  // myPrinted stores this object with this class; a second emplace of the same entry within one
  // Print fails, and the level's fields are skipped.
  if (!myPrinted.emplace(&theObject, theClass).second) {
    return false;
  }
  // mySeen holds objects, not classes, so an object with several levels is counted once, under the
  // class of the first level opened on it; the root never counts because Print inserts it first.
  if (mySeen.insert(&theObject).second) {
    ++mySubObjects[theClass];
  }
  // Every level starts a new line, and its fields follow on that line after the colon.
  myOut << "\n" << std::string(static_cast<std::size_t>(anIndent), ' ') << theClass << ":";
  return true;
}

void Inspect_NXFieldPrinter::Close()
{
  // A Close on an empty stack does nothing instead of popping past the bottom.
  if (!myParts.empty()) {
    myParts.pop_back();
  }
}

// Visits each non-null sub-object in order; the current level is still on top of the stack, so
// each one opens two spaces deeper than it.
void Inspect_NXFieldPrinter::Walk(const NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>& theSubObjects)
{
  for (const auto& aSubObject : theSubObjects) {
    if (aSubObject) {
      aSubObject->Accept(*this);
    }
  }
}

// Every Field overload writes a space, the name and an equals sign, then the value through the
// matching Value overload, so all fields of one level stay on its line.
void Inspect_NXFieldPrinter::Field(const char* theName, bool theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

void Inspect_NXFieldPrinter::Field(const char* theName, std::uint8_t theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

void Inspect_NXFieldPrinter::Field(const char* theName, std::int16_t theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

void Inspect_NXFieldPrinter::Field(const char* theName, std::int32_t theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

void Inspect_NXFieldPrinter::Field(const char* theName, std::uint32_t theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

// Example: a value of -1 prints as -1 and a value of 7 prints as #7; a link's #n comes from myIds,
// while a tag's #n is its stored number.
void Inspect_NXFieldPrinter::Field(const char* theName, const NXSchema_Tag& theTag)
{
  // A tag is an object id kept as a number; it may name no object of the partition, and -1 names none.
  myOut << " " << theName << "=";
  if (theTag.value < 0) {
    myOut << theTag.value;
  } else {
    myOut << "#" << theTag.value;
  }
}

// The 16 values are read row by row at index row * 4 + column, and print as [[a,b,c,d] [e,f,g,h]
// ...] with a space between rows.
void Inspect_NXFieldPrinter::Matrix(const char* theName, const double (&theValues)[16])
{
  myOut << " " << theName << "=[";
  for (std::size_t aRow = 0; aRow < 4; ++aRow) {
    myOut << (aRow ? " [" : "[");
    for (std::size_t aColumn = 0; aColumn < 4; ++aColumn) {
      myOut << (aColumn ? "," : "");
      Value(theValues[aRow * 4 + aColumn]);
    }
    myOut << "]";
  }
  myOut << "]";
}

void Inspect_NXFieldPrinter::Field(const char* theName, double theValue)
{
  myOut << " " << theName << "=";
  Value(theValue);
}

void Inspect_NXFieldPrinter::Field(const char* theName, const NXSchema_BaseEntity* theReference)
{
  myOut << " " << theName << "=";
  Value(theReference);
}

void Inspect_NXFieldPrinter::Field(const char* theName, const std::shared_ptr<NXSchema_Strings>& theStrings)
{
  myOut << " " << theName << "=";
  Value(theStrings);
}

void Inspect_NXFieldPrinter::Field(const char* theName,
                                   const boost::intrusive_ptr<NXSchema_Meta_SubObject>& theSubObject)
{
  myOut << " " << theName << "=";
  Value(theSubObject);
}

void Inspect_NXFieldPrinter::Value(bool theValue)
{
  myOut << (theValue ? "true" : "false");
}

// %.10g keeps ten significant digits and drops trailing zeros, so 0.5 prints as 0.5 and
// 12345678901 as 1.23456789e+10; 32 bytes hold any such text.
void Inspect_NXFieldPrinter::Value(double theValue)
{
  char aBuffer[32];
  std::snprintf(aBuffer, sizeof(aBuffer), "%.10g", theValue);
  myOut << aBuffer;
}

// Prints null for no object, ? for an object with no id in the partition, and #id otherwise.
void Inspect_NXFieldPrinter::Value(const NXSchema_BaseEntity* theReference)
{
  if (!theReference) {
    myOut << "null";
    return;
  }
  const auto anId = myIds.find(theReference);
  if (anId == myIds.end()) {
    myOut << "?";
    return;
  }
  myOut << "#" << anId->second;
  // An external entity adds its record index and target. The file name appears only when a
  // part-record table was given and the index lies inside it: with three records, index 2 shows a
  // file while 3 or -1 do not.
  if (const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(theReference)) {
    myOut << "(external record=" << anExternal->recordIndex;
    if (myPartRecords && anExternal->recordIndex >= 0
        && static_cast<std::size_t>(anExternal->recordIndex) < myPartRecords->records.size()) {
      myOut << " file=";
      const auto anIndex = static_cast<std::size_t>(anExternal->recordIndex);
      // The file name goes through the same escaping as other strings, so it cannot break the
      // line.
      StringsPrinter(myOut).Quoted(myPartRecords->records[anIndex].FileName());
    }
    myOut << " target=" << anExternal->targetId << ")";
  }
}

// A null pointer prints null; otherwise the strings object chooses the single or vector form
// through StringsPrinter.
void Inspect_NXFieldPrinter::Value(const std::shared_ptr<NXSchema_Strings>& theStrings)
{
  if (!theStrings) {
    myOut << "null";
    return;
  }
  StringsPrinter aPrinter(myOut);
  theStrings->Accept(aPrinter);
}

// Only presence is printed here; a sub-object's own fields appear only when the traversal visits
// it as a level of its own.
void Inspect_NXFieldPrinter::Value(const boost::intrusive_ptr<NXSchema_Meta_SubObject>& theSubObject)
{
  myOut << (theSubObject ? "sub-object" : "null");
}

// Each VisitEnter follows one pattern: it opens the level under its class text, stops with false
// if the level was already printed, and otherwise writes the level's fields in a fixed order and
// returns true.
bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_VersionedObject& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_VersionedObject)) {
    return false;
  }
  Field("firstShort", o.firstShort);
  Field("secondShort", o.secondShort);
  return true;
}

// Each VisitLeave pops the level that its VisitEnter pushed through Open.
void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_VersionedObject&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_Set& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_Set)) {
    return false;
  }
  Field("setInt", o.setInt);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_Set&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OldHashSet& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OldHashSet)) {
    return false;
  }
  Field("intValues", o.intValues);
  Field("references", o.references);
  Field("firstInt", o.firstInt);
  Field("secondInt", o.secondInt);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OldHashSet&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_Oset& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_Oset)) {
    return false;
  }
  Field("members", o.members);
  Field("firstInt", o.firstInt);
  Field("secondInt", o.secondInt);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_Oset&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptAttValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptAttValue)) {
    return false;
  }
  // The descriptor is written directly rather than through Field: its name and version unchanged,
  // its class through StripClassPrefix.
  myOut << " name=" << o.descriptor.name << " class=" << StripClassPrefix(o.descriptor.valueClass)
        << " version=" << o.descriptor.version;
  Field("next", o.next);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptAttValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptBoolValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptBoolValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptBoolValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptByteValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptByteValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptByteValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptShortValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptShortValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptShortValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptIntValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptIntValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptIntValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptStringValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptStringValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptStringValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptDoubleValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptDoubleValue)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptDoubleValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptDoubleValues& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptDoubleValues)) {
    return false;
  }
  Field("values", o.values);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptDoubleValues&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptPointerValue& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptPointerValue)) {
    return false;
  }
  // The variant's first alternative is a plain entity pointer, printed as a resolved reference;
  // any other alternative is taken as a sub-object pointer, printed as presence only.
  if (o.value.which() == 0) {
    Field("value", boost::get<NXSchema_BaseEntity*>(o.value));
  } else {
    Field("value", boost::get<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(o.value));
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptPointerValue&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_Meta_OptPointerValues& o)
{
  if (!Open(o, NXBase_HiddenTexts::Meta_OptPointerValues)) {
    return false;
  }
  // The same choice as for a single pointer, applied to the whole vector.
  if (o.values.which() == 0) {
    Field("values", boost::get<NXSchema_Vector<NXSchema_BaseEntity*>>(o.values));
  } else {
    Field("values", boost::get<NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>>(o.values));
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_Meta_OptPointerValues&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMEntity& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_Entity)) {
    return false;
  }
  Field("short1", o.short1);
  Field("short2", o.short2);
  Field("short3", o.short3);
  Field("link", o.link);
  Field("optionalAttributes", o.optionalAttributes);
  Field("short4", o.short4);
  Field("short5", o.short5);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMEntity&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMDisplayableEntity& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_DisplayableEntity)) {
    return false;
  }
  Field("colorIndex", o.colorIndex);
  // The flags are stored either 16-bit or 32-bit; which() picks the overload so that the stored
  // width is printed as it is.
  if (o.displayFlags.which() == 0) {
    Field("displayFlags", boost::get<std::int16_t>(o.displayFlags));
  } else {
    Field("displayFlags", boost::get<std::int32_t>(o.displayFlags));
  }
  Field("displayShort", o.displayShort);
  // shown is computed by IsShown rather than stored, and is printed as a bool after the stored
  // fields.
  Field("shown", IsShown(o));
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMDisplayableEntity&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_RecordArea)) {
    return false;
  }
  Field("nextArea", o.nextArea);
  Field("areaType", o.areaType);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMComplexRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_ComplexRecordArea)) {
    return false;
  }
  // The count is printed before Walk, so it stays on this level's line while each record starts
  // its own indented line.
  myOut << " records=" << o.records.size();
  Walk(o.records);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMComplexRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMDoubleRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_DoubleRecordArea)) {
    return false;
  }
  Field("values", o.values);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMDoubleRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMIntRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_IntRecordArea)) {
    return false;
  }
  Field("values", o.values);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMIntRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMLinkRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_LinkRecordArea)) {
    return false;
  }
  Field("links", o.links);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMLinkRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMOneComplexRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_OneComplexRecordArea)) {
    return false;
  }
  Field("record", o.record);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMOneComplexRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMOneIntRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_OneIntRecordArea)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMOneIntRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMOneLinkRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_OneLinkRecordArea)) {
    return false;
  }
  Field("link", o.link);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMOneLinkRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMStringRecordArea& o)
{
  if (!Open(o, NXBase_HiddenTexts::RM_StringRecordArea)) {
    return false;
  }
  Field("strings", o.strings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMStringRecordArea&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RM_RMComplexRecord& theObject)
{
  // This level prints only its class line; any further levels of the same object print at the same
  // indent.
  if (!Open(theObject, NXBase_HiddenTexts::RM_ComplexRecord)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RM_RMComplexRecord&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_ATTDIS& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_ATTDIS)) {
    return false;
  }
  Field("values", o.values);
  Field("intValue", o.intValue);
  Field("reference", o.reference);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_ATTDIS&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_ATTRBT& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_ATTRBT)) {
    return false;
  }
  Field("intValue", o.intValue);
  Field("text1", o.text1);
  Field("text2", o.text2);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_ATTRBT&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_ESUserAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::RMComplex_ESUserAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_ESUserAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_BBOXVL& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_BBOXVL)) {
    return false;
  }
  Field("values1", o.values1);
  Field("values2", o.values2);
  Field("values3", o.values3);
  Field("value4", o.value4);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_BBOXVL&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_BSSAPR& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_BSSAPR)) {
    return false;
  }
  Field("intValue", o.intValue);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_BSSAPR&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_CLRDEF& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_CLRDEF)) {
    return false;
  }
  Field("red", o.red);
  Field("green", o.green);
  Field("blue", o.blue);
  Field("name", o.name);
  Field("intValue", o.intValue);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_CLRDEF&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_HTCHNG& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_HTCHNG)) {
    return false;
  }
  Field("intValue", o.intValue);
  Field("values", o.values);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_HTCHNG&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_MASSPR& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_MASSPR)) {
    return false;
  }
  Field("field1", o.field1);
  Field("field2", o.field2);
  Field("field3", o.field3);
  Field("field4", o.field4);
  Field("field5", o.field5);
  Field("field6", o.field6);
  Field("field7", o.field7);
  Field("field8", o.field8);
  Field("field9", o.field9);
  Field("field10", o.field10);
  // Flags is used for fields 11, 18, 24, 27, 30 and 40; every other field goes through Field.
  Flags("field11", o.field11);
  Field("field12", o.field12);
  Field("field13", o.field13);
  Field("field14", o.field14);
  Field("field15", o.field15);
  Field("field16", o.field16);
  Field("field17", o.field17);
  Flags("field18", o.field18);
  Field("field19", o.field19);
  Field("field20", o.field20);
  Field("field21", o.field21);
  Field("field22", o.field22);
  Field("field23", o.field23);
  Flags("field24", o.field24);
  Field("field25", o.field25);
  Field("field26", o.field26);
  Flags("field27", o.field27);
  Field("field28", o.field28);
  Field("field29", o.field29);
  Flags("field30", o.field30);
  Field("field31", o.field31);
  Field("field32", o.field32);
  Field("field33", o.field33);
  Field("field34", o.field34);
  Field("field35", o.field35);
  Field("field36", o.field36);
  Field("field37", o.field37);
  Field("field38", o.field38);
  Field("field39", o.field39);
  Flags("field40", o.field40);
  Field("field41", o.field41);
  Field("field42", o.field42);
  Field("field43", o.field43);
  Field("field44", o.field44);
  Field("field45", o.field45);
  Field("field46", o.field46);
  Field("field47", o.field47);
  Field("field48", o.field48);
  Field("field49", o.field49);
  Field("field50", o.field50);
  Field("field51", o.field51);
  Field("field52", o.field52);
  Field("field53", o.field53);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_MASSPR&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_NAMREC& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_NAMREC)) {
    return false;
  }
  Field("intValue", o.intValue);
  Field("name", o.name);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_NAMREC&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_RSINST& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_RSINST)) {
    return false;
  }
  Field("reference", o.reference);
  Field("text1", o.text1);
  Field("text2", o.text2);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_RSINST&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_VMODNW& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_VMODNW)) {
    return false;
  }
  Field("values", o.values);
  Field("reference", o.reference);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_VMODNW&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_RMComplex_VMODSG& o)
{
  if (!Open(o, NXBase_HiddenTexts::RMComplex_VMODSG)) {
    return false;
  }
  Field("values", o.values);
  Field("reference", o.reference);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_RMComplex_VMODSG&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_COLOR_COLORTable& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::COLOR_Table)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_COLOR_COLORTable&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_LAYER_LAYERParameter& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::LAYER_Parameter)) {
    return false;
  }
  // An empty values vector skips all three fields, so the level prints only its class line.
  if (!theObject.values.empty()) {
    Field("values", theObject.values);
    Field("intValue1", theObject.intValue1);
    Field("intValue2", theObject.intValue2);
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_LAYER_LAYERParameter&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_ESBase_ESBaseParameter& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::ESBase_BaseParameter)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_ESBase_ESBaseParameter&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_ESBase_ESPartAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::ESBase_PartAttribute)) {
    return false;
  }
  Field("strings1", o.strings1);
  Field("strings2", o.strings2);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_ESBase_ESPartAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrAttribute_AttrAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_Attribute)) {
    return false;
  }
  Field("subObject", o.subObject);
  // number is stored in one of two widths like displayFlags, and which() chooses the overload in
  // the same way.
  if (o.number.which() == 0) {
    Field("number", boost::get<std::int16_t>(o.number));
  } else {
    Field("number", boost::get<std::int32_t>(o.number));
  }
  Field("strings", o.strings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrAttribute_AttrAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrTAttribute_AttrTAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_TAttribute)) {
    return false;
  }
  Field("tStrings", o.tStrings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrTAttribute_AttrTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrStringTAttribute_AttrStringTAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_StringTAttribute)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrStringTAttribute_AttrStringTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_HWStringTAttribute)) {
    return false;
  }
  Field("reference1", o.reference1);
  Field("reference2", o.reference2);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::Attr_LWStringTAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_LWStringCAttribute)) {
    return false;
  }
  Field("cStrings", o.cStrings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrIntTAttribute_AttrIntTAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_IntTAttribute)) {
    return false;
  }
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrIntTAttribute_AttrIntTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::Attr_LWIntTAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_DoubleTAttribute)) {
    return false;
  }
  Field("reference", o.reference);
  Field("value", o.value);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::Attr_LWDoubleTAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_LWDoubleCAttribute)) {
    return false;
  }
  Field("cStrings", o.cStrings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrNullTAttribute_AttrNullTAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::Attr_NullTAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrNullTAttribute_AttrNullTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute& theObject)
{
  if (!Open(theObject, NXBase_HiddenTexts::Attr_LWNullTAttribute)) {
    return false;
  }
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute& o)
{
  if (!Open(o, NXBase_HiddenTexts::Attr_LWNullCAttribute)) {
    return false;
  }
  Field("cStrings", o.cStrings);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute&)
{
  Close();
}

// Links resolve through myIds to #id or ?, and subObject prints as presence only.
bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCC_OCCPart& o)
{
  if (!Open(o, NXBase_HiddenTexts::OCC_Part)) {
    return false;
  }
  Field("firstInstance", o.firstInstance);
  Field("rootOccurrence", o.rootOccurrence);
  Field("text", o.text);
  Field("link1", o.link1);
  Field("link2", o.link2);
  Field("link3", o.link3);
  Field("link4", o.link4);
  Field("link5", o.link5);
  Field("link6", o.link6);
  Field("link7", o.link7);
  Field("link8", o.link8);
  Field("link9", o.link9);
  Field("link10", o.link10);
  Field("link11", o.link11);
  Field("link12", o.link12);
  Field("link13", o.link13);
  Field("link14", o.link14);
  Field("link15", o.link15);
  Field("link16", o.link16);
  Field("link17", o.link17);
  Field("tag", o.tag);
  Field("linkList1", o.linkList1);
  Field("linkList2", o.linkList2);
  Field("linkList3", o.linkList3);
  Field("linkList4", o.linkList4);
  Field("linkList5", o.linkList5);
  Field("linkList6", o.linkList6);
  Field("linkList7", o.linkList7);
  Field("linkList8", o.linkList8);
  Field("linkList9", o.linkList9);
  Field("intList", o.intList);
  Field("int32Value", o.int32Value);
  Field("flag", o.flag);
  Field("subObject", o.subObject);
  // The count stays on this level's line; Walk then prints each non-null entry of subObjects on
  // its own line, two spaces deeper.
  myOut << " subObjects=" << o.subObjects.size();
  Walk(o.subObjects);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCC_OCCPart&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCC_OCCInstance& o)
{
  if (!Open(o, NXBase_HiddenTexts::OCC_Instance)) {
    return false;
  }
  Field("name", o.name);
  Field("childPart", o.childPart);
  // transform prints through Matrix as four rows of four values.
  Matrix("transform", o.transform);
  Field("nextInstance", o.nextInstance);
  Field("link2", o.link2);
  Field("link3", o.link3);
  Field("link4", o.link4);
  Field("text1", o.text1);
  Field("text2", o.text2);
  Field("text3", o.text3);
  Field("tag1", o.tag1);
  Field("tag2", o.tag2);
  Field("tag3", o.tag3);
  Field("int16Value", o.int16Value);
  Field("int32Value", o.int32Value);
  Field("byteValue", o.byteValue);
  Field("flag", o.flag);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCC_OCCInstance&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCCBasicInstance_OCCBasicInstance& theObject)
{
  // With no fields to write, the result of Open is returned directly; a level already printed
  // still yields false.
  return Open(theObject, NXBase_HiddenTexts::OCC_BasicInstance);
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCCBasicInstance_OCCBasicInstance&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCC_OCCPartOccurrence& o)
{
  if (!Open(o, NXBase_HiddenTexts::OCC_PartOccurrence)) {
    return false;
  }
  Field("instanceTag", o.instanceTag);
  Field("firstChild", o.firstChild);
  Field("nextSibling", o.nextSibling);
  Field("firstEntityOccurrence", o.firstEntityOccurrence);
  Field("occurrenceFlags", o.occurrenceFlags);
  Field("link1", o.link1);
  Field("link2", o.link2);
  Field("link3", o.link3);
  // doubleBlock is printed through Matrix like an instance transform, as four rows of four.
  Matrix("doubleBlock", o.doubleBlock);
  Field("tag1", o.tag1);
  Field("tag2", o.tag2);
  Field("tag3", o.tag3);
  Field("tag4", o.tag4);
  Field("text1", o.text1);
  Field("text2", o.text2);
  Field("text3", o.text3);
  Field("int32Value", o.int32Value);
  Field("byte1", o.byte1);
  Field("byte2", o.byte2);
  Field("flag1", o.flag1);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCC_OCCPartOccurrence&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCC_OCCBaseOccurrence& o)
{
  if (!Open(o, NXBase_HiddenTexts::OCC_BaseOccurrence)) {
    return false;
  }
  Field("reference1", o.reference1);
  Field("reference2", o.reference2);
  Field("entityTag", o.entityTag);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCC_OCCBaseOccurrence&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_OCC_OCCEntityOccurrence& theObject)
{
  return Open(theObject, NXBase_HiddenTexts::OCC_EntityOccurrence);
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_OCC_OCCEntityOccurrence&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SolidTopol_SolidTopol& o)
{
  if (!Open(o, NXBase_HiddenTexts::Solid_Topol)) {
    return false;
  }
  // The Parasolid partition and entity ids are printed as plain numbers and are not looked up
  // among the model's partitions.
  Field("parasolidPartitionId", o.parasolidPartitionId);
  Field("parasolidEntityId", o.parasolidEntityId);
  Field("parasolidShort", o.parasolidShort);
  Field("auxShort", o.auxShort);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SolidTopol_SolidTopol&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SolidTopol_SolidBody& o)
{
  if (!Open(o, NXBase_HiddenTexts::Solid_Body)) {
    return false;
  }
  Field("bodyId", o.bodyId);
  Field("bodyFlag", o.bodyFlag);
  Field("topologySet", o.topologySet);
  Field("auxSubObjectA", o.auxSubObjectA);
  Field("auxSubObjectB", o.auxSubObjectB);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SolidTopol_SolidBody&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SolidTopol_SolidSubBody& o)
{
  if (!Open(o, NXBase_HiddenTexts::Solid_SubBody)) {
    return false;
  }
  Field("subBodyReference", o.subBodyReference);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SolidTopol_SolidSubBody&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SolidTopol_SolidFace& o)
{
  if (!Open(o, NXBase_HiddenTexts::Solid_Face)) {
    return false;
  }
  Field("faceReference", o.faceReference);
  Field("faceShort", o.faceShort);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SolidTopol_SolidFace&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SolidTopol_SolidEdge& theObject)
{
  return Open(theObject, NXBase_HiddenTexts::Solid_Edge);
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SolidTopol_SolidEdge&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_SO_SO& o)
{
  if (!Open(o, NXBase_HiddenTexts::SO_Parms)) {
    return false;
  }
  Field("soValue", o.soValue);
  Field("soSubObject", o.soSubObject);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_SO_SO&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_FACET_FACETBody& o)
{
  if (!Open(o, NXBase_HiddenTexts::FACET_Body)) {
    return false;
  }
  Field("intValue", o.intValue);
  Field("shortValue1", o.shortValue1);
  Field("shortValue2", o.shortValue2);
  Field("flag1", o.flag1);
  Field("flag2", o.flag2);
  Field("flag3", o.flag3);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_FACET_FACETBody&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_FacetJTJT_FacetJTBody& o)
{
  if (!Open(o, NXBase_HiddenTexts::FacetJT_Body)) {
    return false;
  }
  Field("text", o.text);
  Field("reference", o.reference);
  Field("intValue", o.intValue);
  // Each level of detail is walked as a sub-object after the count, so its fields appear on an
  // indented line of its own.
  myOut << " levelsOfDetail=" << o.levelsOfDetail.size();
  Walk(o.levelsOfDetail);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_FacetJTJT_FacetJTBody&)
{
  Close();
}

bool Inspect_NXFieldPrinter::VisitEnter(NXSchema_FacetJTJT_FacetJTBodyLOD& o)
{
  if (!Open(o, NXBase_HiddenTexts::FacetJT_BodyLOD)) {
    return false;
  }
  Field("levelIndex", o.levelIndex);
  Field("colorIndices", o.colorIndices);
  Field("useFirstLevelColors", o.useFirstLevelColors);
  Field("intValue", o.intValue);
  Field("fixedWord1", o.fixedWord1);
  Field("fixedWord2", o.fixedWord2);
  Field("fixedWord3", o.fixedWord3);
  Field("fixedWord4", o.fixedWord4);
  Field("fixedWord5", o.fixedWord5);
  Field("fixedWord6", o.fixedWord6);
  Field("intList1", o.intList1);
  Field("intList2", o.intList2);
  Field("intList4", o.intList4);
  Field("intList5", o.intList5);
  Field("intList6", o.intList6);
  Field("subObject", o.subObject);
  return true;
}

void Inspect_NXFieldPrinter::VisitLeave(NXSchema_FacetJTJT_FacetJTBodyLOD&)
{
  Close();
}

} // namespace internal
} // namespace telva
