/*
 * Declares a visitor that writes the objects of an object-model partition as text. Print starts
 * the block of one object under its id, and the object's Accept walk then calls the VisitEnter and
 * VisitLeave pair of each class part it passes. A VisitEnter starts its part's line through Open
 * and appends the fields through the Field, Flags and Matrix helpers, which format single values
 * through the Value overloads; the matching VisitLeave calls Close. The open parts are kept as a
 * stack, each with its indent. Parts already printed are remembered per object and class name, and
 * sub-objects met are tallied by class name for SubObjects, which the caller reads after printing
 * every block.
 */
#ifndef _Inspect_NXFieldPrinter_HeaderFile
#define _Inspect_NXFieldPrinter_HeaderFile

#include <NXBase_EntityVisitor.hxx>
#include <NXSchema_Vector.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/variant.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace telva {
namespace internal {

// Forward declarations are enough here because these types are only named through pointers,
// references and smart pointers in this header.
class NXBase_OMPartition;
struct NXBase_PartRecordTable;
struct NXSchema_Tag;
class NXSchema_Meta_SubObject;
class NXSchema_Strings;

//! Prints objects of an object-model partition through their Accept walk, one block per object: a line per
//! class part with its own fields, the parts of owned sub-objects indented below their owner. References are
//! printed as object ids and never walked into. Each class's fields come from its VisitEnter; a class without
//! one still has its parts and sub-objects walked, only its own line is missing.
class Inspect_NXFieldPrinter : public NXBase_EntityVisitor
{
public:
  //! thePartRecords, when given, names the part file of each external reference.
  Inspect_NXFieldPrinter(std::ostream& theOut, const NXBase_OMPartition& thePartition,
                         const NXBase_PartRecordTable* thePartRecords = nullptr);

  //! The block of the object under theId.
  void Print(std::uint64_t theId, NXSchema_BaseEntity& theObject);

  //! Sub-objects met in the blocks printed so far, by NX class name.
  const std::map<std::string, std::size_t>& SubObjects() const { return mySubObjects; }

  // Returning false keeps the walk out of a referenced object; the reference shows up only as an
  // id through the Field overload for references.
  bool VisitReference(NXSchema_BaseEntity&) override { return false; }

  // One VisitEnter and VisitLeave pair per class whose own fields get a line; each VisitEnter's
  // result is handed back to the walk.
  bool VisitEnter(NXSchema_Meta_VersionedObject& theObject) override;
  void VisitLeave(NXSchema_Meta_VersionedObject& theObject) override;
  bool VisitEnter(NXSchema_Meta_Set& theObject) override;
  void VisitLeave(NXSchema_Meta_Set& theObject) override;
  bool VisitEnter(NXSchema_Meta_OldHashSet& theObject) override;
  void VisitLeave(NXSchema_Meta_OldHashSet& theObject) override;
  bool VisitEnter(NXSchema_Meta_Oset& theObject) override;
  void VisitLeave(NXSchema_Meta_Oset& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptAttValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptAttValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptBoolValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptBoolValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptByteValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptByteValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptShortValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptShortValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptIntValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptIntValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptStringValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptStringValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptDoubleValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptDoubleValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptDoubleValues& theObject) override;
  void VisitLeave(NXSchema_Meta_OptDoubleValues& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptPointerValue& theObject) override;
  void VisitLeave(NXSchema_Meta_OptPointerValue& theObject) override;
  bool VisitEnter(NXSchema_Meta_OptPointerValues& theObject) override;
  void VisitLeave(NXSchema_Meta_OptPointerValues& theObject) override;

  bool VisitEnter(NXSchema_RM_RMEntity& theObject) override;
  void VisitLeave(NXSchema_RM_RMEntity& theObject) override;
  bool VisitEnter(NXSchema_RM_RMDisplayableEntity& theObject) override;
  void VisitLeave(NXSchema_RM_RMDisplayableEntity& theObject) override;
  bool VisitEnter(NXSchema_RM_RMRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMComplexRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMComplexRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMDoubleRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMDoubleRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMIntRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMIntRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMLinkRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMLinkRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMOneComplexRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMOneComplexRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMOneIntRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMOneIntRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMOneLinkRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMOneLinkRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMStringRecordArea& theObject) override;
  void VisitLeave(NXSchema_RM_RMStringRecordArea& theObject) override;
  bool VisitEnter(NXSchema_RM_RMComplexRecord& theObject) override;
  void VisitLeave(NXSchema_RM_RMComplexRecord& theObject) override;

  bool VisitEnter(NXSchema_RMComplex_ATTDIS& theObject) override;
  void VisitLeave(NXSchema_RMComplex_ATTDIS& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_ATTRBT& theObject) override;
  void VisitLeave(NXSchema_RMComplex_ATTRBT& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_ESUserAttribute& theObject) override;
  void VisitLeave(NXSchema_RMComplex_ESUserAttribute& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_BBOXVL& theObject) override;
  void VisitLeave(NXSchema_RMComplex_BBOXVL& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_BSSAPR& theObject) override;
  void VisitLeave(NXSchema_RMComplex_BSSAPR& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_CLRDEF& theObject) override;
  void VisitLeave(NXSchema_RMComplex_CLRDEF& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_HTCHNG& theObject) override;
  void VisitLeave(NXSchema_RMComplex_HTCHNG& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_MASSPR& theObject) override;
  void VisitLeave(NXSchema_RMComplex_MASSPR& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_NAMREC& theObject) override;
  void VisitLeave(NXSchema_RMComplex_NAMREC& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_RSINST& theObject) override;
  void VisitLeave(NXSchema_RMComplex_RSINST& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_VMODNW& theObject) override;
  void VisitLeave(NXSchema_RMComplex_VMODNW& theObject) override;
  bool VisitEnter(NXSchema_RMComplex_VMODSG& theObject) override;
  void VisitLeave(NXSchema_RMComplex_VMODSG& theObject) override;

  bool VisitEnter(NXSchema_COLOR_COLORTable& theObject) override;
  void VisitLeave(NXSchema_COLOR_COLORTable& theObject) override;
  bool VisitEnter(NXSchema_LAYER_LAYERParameter& theObject) override;
  void VisitLeave(NXSchema_LAYER_LAYERParameter& theObject) override;
  bool VisitEnter(NXSchema_ESBase_ESBaseParameter& theObject) override;
  void VisitLeave(NXSchema_ESBase_ESBaseParameter& theObject) override;
  bool VisitEnter(NXSchema_ESBase_ESPartAttribute& theObject) override;
  void VisitLeave(NXSchema_ESBase_ESPartAttribute& theObject) override;

  bool VisitEnter(NXSchema_AttrAttribute_AttrAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrAttribute_AttrAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrTAttribute_AttrTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrTAttribute_AttrTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrStringTAttribute_AttrStringTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrStringTAttribute_AttrStringTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWStringCAttribute_AttrLWStringCAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrIntTAttribute_AttrIntTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrIntTAttribute_AttrIntTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrNullTAttribute_AttrNullTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrNullTAttribute_AttrNullTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute& theObject) override;
  bool VisitEnter(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute& theObject) override;
  void VisitLeave(NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute& theObject) override;

  //! Also walks subObjects, which the part's own walk leaves out.
  bool VisitEnter(NXSchema_OCC_OCCPart& theObject) override;
  void VisitLeave(NXSchema_OCC_OCCPart& theObject) override;
  bool VisitEnter(NXSchema_OCC_OCCInstance& theObject) override;
  void VisitLeave(NXSchema_OCC_OCCInstance& theObject) override;
  bool VisitEnter(NXSchema_OCCBasicInstance_OCCBasicInstance& theObject) override;
  void VisitLeave(NXSchema_OCCBasicInstance_OCCBasicInstance& theObject) override;
  bool VisitEnter(NXSchema_OCC_OCCPartOccurrence& theObject) override;
  void VisitLeave(NXSchema_OCC_OCCPartOccurrence& theObject) override;
  bool VisitEnter(NXSchema_OCC_OCCBaseOccurrence& theObject) override;
  void VisitLeave(NXSchema_OCC_OCCBaseOccurrence& theObject) override;
  bool VisitEnter(NXSchema_OCC_OCCEntityOccurrence& theObject) override;
  void VisitLeave(NXSchema_OCC_OCCEntityOccurrence& theObject) override;

  bool VisitEnter(NXSchema_SolidTopol_SolidTopol& theObject) override;
  void VisitLeave(NXSchema_SolidTopol_SolidTopol& theObject) override;
  bool VisitEnter(NXSchema_SolidTopol_SolidBody& theObject) override;
  void VisitLeave(NXSchema_SolidTopol_SolidBody& theObject) override;
  bool VisitEnter(NXSchema_SolidTopol_SolidSubBody& theObject) override;
  void VisitLeave(NXSchema_SolidTopol_SolidSubBody& theObject) override;
  bool VisitEnter(NXSchema_SolidTopol_SolidFace& theObject) override;
  void VisitLeave(NXSchema_SolidTopol_SolidFace& theObject) override;
  bool VisitEnter(NXSchema_SolidTopol_SolidEdge& theObject) override;
  void VisitLeave(NXSchema_SolidTopol_SolidEdge& theObject) override;

  bool VisitEnter(NXSchema_SO_SO& theObject) override;
  void VisitLeave(NXSchema_SO_SO& theObject) override;

  bool VisitEnter(NXSchema_FACET_FACETBody& theObject) override;
  void VisitLeave(NXSchema_FACET_FACETBody& theObject) override;
  //! Also walks the levels of detail, which the body's own walk leaves out.
  bool VisitEnter(NXSchema_FacetJTJT_FacetJTBody& theObject) override;
  void VisitLeave(NXSchema_FacetJTJT_FacetJTBody& theObject) override;
  bool VisitEnter(NXSchema_FacetJTJT_FacetJTBodyLOD& theObject) override;
  void VisitLeave(NXSchema_FacetJTJT_FacetJTBodyLOD& theObject) override;

protected:
  //! Starts the line of theClass's part of theObject; false when that part was printed already (the walk of
  //! some classes meets a base part twice). Each Open is matched by one Close, from VisitLeave.
  bool Open(NXSchema_BaseEntity& theObject, const char* theClass);
  // Ends the part begun by the latest Open and takes it off the stack of open parts, so the next
  // line goes back to the enclosing part's indent.
  void Close();

  // The scalar overloads append one field of the current part's line; each formats its value
  // through the Value overload of the same type.
  void Field(const char* theName, bool theValue);
  void Field(const char* theName, std::uint8_t theValue);
  void Field(const char* theName, std::int16_t theValue);
  void Field(const char* theName, std::int32_t theValue);
  void Field(const char* theName, std::uint32_t theValue);
  void Field(const char* theName, const NXSchema_Tag& theTag);
  void Field(const char* theName, double theValue);
  // Printed as the referenced object's id, never walked; for an external reference the part
  // records, when given, name its part file.
  void Field(const char* theName, const NXSchema_BaseEntity* theReference);
  void Field(const char* theName, const std::shared_ptr<NXSchema_Strings>& theStrings);
  //! An owned sub-object: its class, or null; its parts print on their own lines.
  void Field(const char* theName, const boost::intrusive_ptr<NXSchema_Meta_SubObject>& theSubObject);
  // Prints a counted array as one bracketed field, with a leading space to separate it from the
  // previous field and commas only between elements. For example, name "ids" with the three values
  // 4, 7 and 9 prints " ids=[4,7,9]"; a count of zero prints " ids=[]".
  template <class T>
  void Field(const char* theName, const T* theValues, std::size_t theCount)
  {
    myOut << " " << theName << "=[";
    for (std::size_t i = 0; i < theCount; ++i) {
      myOut << (i ? "," : "");
      // The element type picks the Value overload, so an array of std::uint8_t prints numbers and
      // an array of references prints ids.
      Value(theValues[i]);
    }
    myOut << "]";
  }
  // N is deduced from the array type, so a field declared as double[3] forwards a count of 3
  // without the caller stating it.
  template <class T, std::size_t N>
  void Field(const char* theName, const T (&theValues)[N])
  {
    Field(theName, theValues, N);
  }
  // Goes through data() and size(), so an empty vector prints as an empty bracket pair.
  template <class T>
  void Field(const char* theName, const NXSchema_Vector<T>& theValues)
  {
    Field(theName, theValues.data(), theValues.size());
  }
  //! A variant of one flag or an array of flags.
  template <class Variant>
  void Flags(const char* theName, const Variant& theValue)
  {
    // The generic lambda is instantiated once per alternative of the variant, and the alternative
    // held at run time picks which instance runs.
    boost::apply_visitor(
      [&](const auto& theAlternative) {
        // std::decay_t strips the const reference from the deduced type so the comparison with
        // bool can match. Because this is if constexpr, the else branch is never compiled for the
        // bool alternative, which has no data() or size(); every other alternative must provide
        // both.
        if constexpr (std::is_same_v<std::decay_t<decltype(theAlternative)>, bool>) {
          Field(theName, theAlternative);
        } else {
          Field(theName, theAlternative.data(), theAlternative.size());
        }
      },
      theValue);
  }
  //! A 4 by 4 matrix stored row by row, printed as its rows.
  void Matrix(const char* theName, const double (&theValues)[16]);
  //! Walks each owned sub-object of a list that the class's own walk leaves out.
  void Walk(const NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>& theSubObjects);

  void Value(bool theValue);
  // The cast to int makes a byte print as a number; streaming a std::uint8_t directly would write
  // it as a character.
  void Value(std::uint8_t theValue) { myOut << static_cast<int>(theValue); }
  void Value(std::int16_t theValue) { myOut << theValue; }
  void Value(std::int32_t theValue) { myOut << theValue; }
  void Value(std::uint32_t theValue) { myOut << theValue; }
  void Value(double theValue);
  void Value(const NXSchema_BaseEntity* theReference);
  void Value(const std::shared_ptr<NXSchema_Strings>& theStrings);
  void Value(const boost::intrusive_ptr<NXSchema_Meta_SubObject>& theSubObject);

private:
  // One entry for each part line still open, pushed by a successful Open and popped by Close.
  struct Part
  {
    // The object whose part this is; not owned, so it must stay alive while its part is open.
    const NXSchema_BaseEntity* object;
    // Indentation depth of this part's line, which lets a sub-object's parts print below their
    // owner.
    int indent;
  };

  // Held by reference, so the stream must outlive the printer. The nx-om command passes an
  // std::ostringstream and copies it to its output only when --fields is given, so the blocks are
  // built either way.
  std::ostream& myOut;
  // May be null. The nx-om command passes the model index's records for this partition when there
  // are any, otherwise the partition's own records, otherwise null.
  const NXBase_PartRecordTable* myPartRecords;
  // Maps each object to its id, so a reference field can print the id of the object it points to.
  std::unordered_map<const NXSchema_BaseEntity*, std::uint64_t> myIds;
  // Stack of open parts. Because every Open is matched by one Close, the stack is empty again at
  // the end of each block.
  std::vector<Part> myParts;
  // Pairs of object and class name whose line has already been started. Open checks this set, so a
  // base part that the walk meets twice prints only once for the same object.
  std::set<std::pair<const NXSchema_BaseEntity*, std::string>> myPrinted;
  std::set<const NXSchema_BaseEntity*> mySeen;
  // Counts keyed by NX class name, kept across all Print calls on this printer. The nx-om command
  // looks up each class table entry by its name without the prefix, adds the count to that class's
  // created objects and erases the entry.
  std::map<std::string, std::size_t> mySubObjects;
};

} // namespace internal
} // namespace telva

#endif
