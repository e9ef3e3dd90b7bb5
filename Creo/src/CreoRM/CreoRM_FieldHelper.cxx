/*
 * Turns the children of a decoded entry into the members that drivers fill. Name lookups scan an
 * entry's direct children by exact name. Typed reads accept a child only when dynamic_cast finds
 * it is the entry class holding that type, and otherwise report the field absent. A nested entity
 * is built by the driver registered under the child's own name, inside a nesting guard on the
 * shared fill context, and references that resolve to nothing are counted in the model.
 */
#include <CreoRM_FieldHelper.hxx>

#include <CreoBase_Model.hxx>
#include <CreoRD_Array2DEntry.hxx>
#include <CreoRD_ArrayEntry.hxx>
#include <CreoRD_EntityArrayEntry.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRD_ValueEntry.hxx>
#include <CreoRM_BaseDriver.hxx>
#include <CreoRM_DriverRegistry.hxx>

#include <algorithm>
#include <cstring>

namespace telva {
namespace internal {

namespace {

template <typename T>
bool ReadValue(const CreoRD_FileEntry* theChild, T& theValue)
{
  // The cast both rejects null and picks the entry type, so a child holding a double does not
  // match an int read.
  const auto* anEntry = dynamic_cast<const CreoRD_ValueEntry<T>*>(theChild);
  if (!anEntry) {
    return false;
  }
  theValue = anEntry->Value();
  return true;
}

template <typename T, typename Vector>
bool ReadVector(const CreoRD_FileEntry* theChild, Vector& theValues, std::size_t theMinCount)
{
  const auto* anEntry = dynamic_cast<const CreoRD_ArrayEntry<T>*>(theChild);
  // theMinCount 0 accepts any array, even an empty one; a failing child leaves theValues
  // untouched.
  if (!anEntry || anEntry->Values().size() < theMinCount) {
    return false;
  }
  // assign replaces the whole vector, so a reused member keeps no older values past the new size.
  theValues.assign(anEntry->Values().begin(), anEntry->Values().end());
  return true;
}

template <typename T>
bool ReadFirst(const CreoRD_FileEntry* theChild, T* theValues, std::size_t theCount)
{
  const auto* anEntry = dynamic_cast<const CreoRD_ArrayEntry<T>*>(theChild);
  if (!anEntry || anEntry->Values().size() < theCount) {
    return false;
  }
  // Exactly theCount values are copied and the rest ignored; e.g. 5 stored values with theCount 3
  // give the first three.
  std::copy_n(anEntry->Values().begin(), theCount, theValues);
  return true;
}

} // namespace

//==============================================================================
std::int32_t FindChildValue(const CreoRD_SingleEntityEntry& theEntry, const char* theName)
{
  for (const CreoRD_FileEntry& aChild : theEntry.Children()) {
    if (aChild.NameText() == theName) {
      // A child that is found but holds no int leaves this at 0, the same result as no child at
      // all.
      std::int32_t aValue = 0;
      ReadField(&aChild, aValue);
      return aValue;
    }
  }
  return 0;
}

//==============================================================================
CreoRM_EntryList CollectLinkedFields(const CreoRD_SingleEntityEntry& theEntry, const char* theSuffix)
{
  const telva_string aFirst = telva_string("frst_") + theSuffix;
  const telva_string aNext = telva_string("next_") + theSuffix;
  CreoRM_EntryList aList;
  for (const CreoRD_FileEntry& aChild : theEntry.Children()) {
    // Both link names are gathered into one list with duplicates kept, so callers see them in
    // stored order.
    if (aChild.NameText() == aFirst || aChild.NameText() == aNext) {
      aList.push_back(&aChild);
    }
  }
  return aList;
}

//==============================================================================
CreoRM_EntryList CollectArrayElements(const CreoRD_SingleEntityEntry& theEntry, const char* theName)
{
  const CreoRD_FileEntry* aLast = nullptr;
  for (const CreoRD_FileEntry& aChild : theEntry.Children()) {
    if (aChild.NameText() == theName) {
      // The last match wins: if it is not an entity array the list is empty, even when an earlier
      // child of that name is one.
      aLast = &aChild;
    }
  }
  CreoRM_EntryList aList;
  if (const auto* anArray = dynamic_cast<const CreoRD_EntityArrayEntry*>(aLast)) {
    aList.reserve(anArray->Children().size());
    for (const CreoRD_FileEntry& anElement : anArray->Children()) {
      aList.push_back(&anElement);
    }
  }
  return aList;
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, std::int32_t& theValue)
{
  if (ReadValue(theChild, theValue)) {
    return true;
  }
  // Files store some ids unsigned (the "id" of every pgl segment); the 32 bits are the same.
  unsigned int anUnsigned = 0;
  // Values above 2147483647 come out negative; on two's-complement targets 4294967295 reads as -1.
  if (!ReadValue(theChild, anUnsigned)) {
    return false;
  }
  theValue = static_cast<std::int32_t>(anUnsigned);
  return true;
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, double& theValue)
{
  return ReadValue(theChild, theValue);
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, telva_string& theValue)
{
  return ReadValue(theChild, theValue);
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_IntVector& theValues)
{
  return ReadVector<int>(theChild, theValues, 0);
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleVector& theValues)
{
  return ReadVector<double>(theChild, theValues, 0);
}

//==============================================================================
bool ReadPointField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleVector& theValues)
{
  // At least three doubles are needed, and any extra are kept, so a 4-value array gives a
  // 4-element member.
  return ReadVector<double>(theChild, theValues, 3);
}

//==============================================================================
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleArray2D& theValues)
{
  const auto* anEntry = dynamic_cast<const CreoRD_Array2DEntry<double>*>(theChild);
  if (!anEntry) {
    return false;
  }
  const auto& aSource = anEntry->Values();
  // The target takes the source's row and column counts before the element copy, so a source with
  // 0 rows gives an empty target and still succeeds.
  theValues.resize(boost::extents[aSource.shape()[0]][aSource.shape()[1]]);
  for (std::size_t aRow = 0; aRow < aSource.shape()[0]; ++aRow) {
    for (std::size_t aColumn = 0; aColumn < aSource.shape()[1]; ++aColumn) {
      theValues[aRow][aColumn] = aSource[aRow][aColumn];
    }
  }
  return true;
}

//==============================================================================
bool ReadFirstValues(const CreoRD_FileEntry* theChild, double* theValues, std::size_t theCount)
{
  return ReadFirst(theChild, theValues, theCount);
}

//==============================================================================
bool ReadFirstValues(const CreoRD_FileEntry* theChild, std::int32_t* theValues, std::size_t theCount)
{
  return ReadFirst<int>(theChild, theValues, theCount);
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> ReadNestedEntity(const CreoRD_FileEntry* theChild,
                                                         const CreoRM_FillContext& theContext)
{
  const auto* anEntry = dynamic_cast<const CreoRD_SingleEntityEntry*>(theChild);
  if (!anEntry) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  // The registry is looked up by the child's own name, not by the field name it was found under.
  const std::shared_ptr<CreoRM_BaseDriver> aDriver = FindDriver(anEntry->NameText());
  if (!aDriver) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  // Entered before CreateEntity and Fill so that nested reads inside Fill count one level deeper;
  // its destructor restores the depth on return and on a throw.
  const CreoRM_FillContext::NestingGuard aGuard(theContext);
  boost::intrusive_ptr<CreoSchema_Entity> anEntity = aDriver->CreateEntity();
  // Fill takes anEntity by reference and may replace it, so the result can be a different entity
  // from the one created here.
  aDriver->Fill(*anEntry, anEntity, theContext);
  return anEntity;
}

//==============================================================================
void NoteUnresolvedReference(const CreoRD_FileEntry& theChild, const CreoRM_FillContext& theContext)
{
  const telva_string& aName = theChild.NameText();
  // Built from data and size, so the name is copied whole and not cut at a null byte.
  theContext.Model().NoteUnresolvedReference(std::string(aName.data(), aName.size()));
}

} // namespace internal
} // namespace telva

