// The Meta classes and the schema base: walks of a visitor, ownership of attribute chains, string values.
#include <NXBase_EntityVisitor.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_Meta_OldHashSet.hxx>
#include <NXSchema_Meta_OptIntValue.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_OptPointerValues.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_Meta_VersionedObject.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_StringVec.hxx>
#include <NXSchema_StringsVisitor.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace telva::internal;

namespace {

//! Records the walk; VisitEnter answers myAnswer.
class RecordingVisitor : public NXBase_EntityVisitor
{
public:
  // theAnswer becomes the reply of every VisitEnter; passing false shows that a refused entry
  // still gets its VisitLeave while nothing under the object is walked.
  explicit RecordingVisitor(bool theAnswer = true)
    : myAnswer(theAnswer)
  {
  }

  // Each enter/leave pair writes "<Name" on entry and "Name>" on leave, so a nested walk reads as
  // balanced tags and the expected strings below show the nesting directly.
  bool VisitEnter(NXSchema_Meta_OldHashSet&) override { return enter("OldHashSet"); }
  void VisitLeave(NXSchema_Meta_OldHashSet&) override { leave("OldHashSet"); }
  bool VisitEnter(NXSchema_Meta_Set&) override { return enter("Set"); }
  void VisitLeave(NXSchema_Meta_Set&) override { leave("Set"); }
  bool VisitEnter(NXSchema_Meta_VersionedObject&) override { return enter("Versioned"); }
  void VisitLeave(NXSchema_Meta_VersionedObject&) override { leave("Versioned"); }
  bool VisitEnter(NXSchema_Meta_OptAttValue&) override { return enter("Att"); }
  void VisitLeave(NXSchema_Meta_OptAttValue&) override { leave("Att"); }
  bool VisitEnter(NXSchema_Meta_OptIntValue&) override { return enter("Int"); }
  void VisitLeave(NXSchema_Meta_OptIntValue&) override { leave("Int"); }
  bool VisitEnter(NXSchema_Meta_OptPointerValue&) override { return enter("Pointer"); }
  void VisitLeave(NXSchema_Meta_OptPointerValue&) override { leave("Pointer"); }
  bool VisitEnter(NXSchema_Meta_OptPointerValues&) override { return enter("Pointers"); }
  void VisitLeave(NXSchema_Meta_OptPointerValues&) override { leave("Pointers"); }
  bool VisitEnter(NXSchema_Meta_Oset&) override { return enter("Oset"); }
  void VisitLeave(NXSchema_Meta_Oset&) override { leave("Oset"); }
  bool VisitEnter(NXSchema_ExternalEntity&) override { return enter("External"); }
  void VisitLeave(NXSchema_ExternalEntity&) override { leave("External"); }

  // Returns a copy of the text so far; the text keeps growing across repeated Accept calls on the
  // same visitor.
  std::string Walk() const { return myWalk; }

private:
  bool enter(const char* theName)
  {
    // No separator is added, so adjacent tags run together, as in "<SetSet>" for a superclass part
    // with nothing inside it.
    myWalk += std::string("<") + theName;
    return myAnswer;
  }
  void leave(const char* theName) { myWalk += std::string(theName) + ">"; }

  bool myAnswer;
  std::string myWalk;
};

// The set is entered first, then its Set superclass part is entered and left, then each member in
// stored order, and last comes the set's own leave.
TEST(NXSchema_MetaTest, WalksNestSuperclassPartsAndMembers)
{
  boost::intrusive_ptr<NXSchema_Meta_OldHashSet> aSet(new NXSchema_Meta_OldHashSet());
  boost::intrusive_ptr<NXSchema_Meta_VersionedObject> aVersioned(new NXSchema_Meta_VersionedObject());
  boost::intrusive_ptr<NXSchema_ExternalEntity> anExternal(new NXSchema_ExternalEntity(0, 1, 2, 3));
  // The null middle member leaves no trace in the expected walk: only the versioned object and the
  // external entity appear.
  aSet->references = {aVersioned.get(), nullptr, anExternal.get()};
  RecordingVisitor aVisitor;
  aSet->Accept(aVisitor);
  EXPECT_EQ("<OldHashSet<SetSet><VersionedVersioned><ExternalExternal>OldHashSet>", aVisitor.Walk());

  // Without entry, neither the superclass part nor a member is visited, and the leave still comes.
  RecordingVisitor aRefusing(false);
  // The set's entry is refused, so only its own enter and leave are recorded; the same visitor
  // then adds the external entity's pair to the same text.
  aSet->Accept(aRefusing);
  EXPECT_EQ("<OldHashSetOldHashSet>", aRefusing.Walk());
  anExternal->Accept(aRefusing);
  EXPECT_EQ("<OldHashSetOldHashSet><ExternalExternal>", aRefusing.Walk());

  // A pointer value: its attribute part with the rest of the chain, then the held object.
  boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> aPointer(new NXSchema_Meta_OptPointerValue());
  boost::intrusive_ptr<NXSchema_Meta_Oset> anOset(new NXSchema_Meta_Oset());
  // The chain element's walk nests inside the pointer value's attribute part:
  // "<Att<Int<AttAtt>Int>Att>" comes before the held object's "<OsetOset>".
  aPointer->next = new NXSchema_Meta_OptIntValue();
  aPointer->value = boost::intrusive_ptr<NXSchema_Meta_SubObject>(anOset);
  RecordingVisitor aChainVisitor;
  aPointer->Accept(aChainVisitor);
  EXPECT_EQ("<Pointer<Att<Int<AttAtt>Int>Att><OsetOset>Pointer>", aChainVisitor.Walk());

  boost::intrusive_ptr<NXSchema_Meta_OptPointerValues> aPointers(new NXSchema_Meta_OptPointerValues());
  // As with the set, the null entry is skipped; the attribute part shows as an empty "<AttAtt>"
  // because it has no next element.
  aPointers->values = NXSchema_Vector<NXSchema_BaseEntity*>{nullptr, aVersioned.get()};
  RecordingVisitor aValuesVisitor;
  aPointers->Accept(aValuesVisitor);
  EXPECT_EQ("<Pointers<AttAtt><VersionedVersioned>Pointers>", aValuesVisitor.Walk());
}

// value and next hold objects by counted pointer, but a value that names a base entity does not
// add to that entity's count.
TEST(NXSchema_MetaTest, ValuesOwnSubObjectsNotReferences)
{
  boost::intrusive_ptr<NXSchema_BaseEntity> aReferenced(new NXSchema_Meta_VersionedObject());
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aHeld(new NXSchema_Meta_Oset());
  {
    boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> aHolder(new NXSchema_Meta_OptPointerValue());
    aHolder->value = aHeld;
    boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> aPointer(new NXSchema_Meta_OptPointerValue());
    aPointer->value = aReferenced.get();
    aHolder->next = aPointer;
    // Two holders of aHeld: the local pointer and aHolder->value. aReferenced stays at 1 even
    // though aPointer->value names it.
    EXPECT_EQ(2, aHeld->RefCount());
    EXPECT_EQ(1, aReferenced->RefCount());
  }
  // Leaving the scope releases aHolder, which drops its value (aHeld back to 1) and its next
  // element aPointer, which was owned only by the chain.
  EXPECT_EQ(1, aHeld->RefCount());
  EXPECT_EQ(1, aReferenced->RefCount());
}

TEST(NXSchema_MetaTest, LongAttributeChainsAreReleasedWithoutDeepRecursion)
{
  // A million elements: a destructor that released its next one recursively would exhaust the stack.
  boost::intrusive_ptr<NXSchema_Meta_OptAttValue> aHead(new NXSchema_Meta_OptIntValue());
  NXSchema_Meta_OptAttValue* aLast = aHead.get();
  boost::intrusive_ptr<NXSchema_Meta_SubObject> aShared;
  // Each new element is owned only by the next field of the one before it, so releasing the head
  // frees the whole chain up to any element held elsewhere.
  for (int i = 0; i < 1000000; ++i) {
    NXSchema_Meta_OptAttValue* anElement = new NXSchema_Meta_OptIntValue();
    aLast->next = anElement;
    aLast = anElement;
    // Elements 999990 through 999999 make up the shared tail, so ten elements should remain once
    // the head is released.
    if (i == 999990) {
      aShared = anElement; // held elsewhere too: it and its tail survive the chain
    }
  }
  aHead.reset();
  ASSERT_TRUE(aShared);
  // After the reset, aShared is the only holder, so the chain released everything before the
  // shared element and left no reference to it.
  EXPECT_EQ(1, aShared->RefCount());
  std::size_t aTail = 0;
  // Counts the surviving tail by following next until it is null: 10 for the elements from index
  // 999990 on.
  for (auto* anElement = dynamic_cast<NXSchema_Meta_OptAttValue*>(aShared.get()); anElement;
       anElement = dynamic_cast<NXSchema_Meta_OptAttValue*>(anElement->next.get())) {
    ++aTail;
  }
  EXPECT_EQ(10u, aTail);
}

//! Records which form of string value was visited.
class StringsRecorder : public NXSchema_StringsVisitor
{
public:
  void Visit(const NXSchema_SingleString& theString) override
  {
    // Appends the text of the single value, so "name" yields "single:name".
    myWalk += "single:" + std::string(theString.value.c_str());
  }
  void Visit(const NXSchema_StringVec& theStrings) override
  {
    // Appends only the number of strings, so {"a", "b"} yields "vector:2".
    myWalk += "vector:" + std::to_string(theStrings.values.size());
  }
  std::string myWalk;
};

TEST(NXSchema_MetaTest, StringValuesVisitTheirForm)
{
  StringsRecorder aRecorder;
  NXSchema_SingleString("name").Accept(aRecorder);
  NXSchema_StringVec aVector;
  aVector.values = {"a", "b"};
  aVector.Accept(aRecorder);
  // Both calls write into one recorder, so the two forms appear in the order they were visited.
  EXPECT_EQ("single:namevector:2", aRecorder.myWalk);
}

} // namespace
