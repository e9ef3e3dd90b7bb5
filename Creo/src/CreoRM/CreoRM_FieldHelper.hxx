#ifndef _CreoRM_FieldHelper_HeaderFile
#define _CreoRM_FieldHelper_HeaderFile

#include <CreoRM_FillContext.hxx>
#include <CreoSchema_Entity.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace telva {
namespace internal {

class CreoRD_FileEntry;
class CreoRD_SingleEntityEntry;

//! Child entries found by name, in entry order; they point into the entry tree.
typedef std::vector<const CreoRD_FileEntry*, telva::Base_Allocator<const CreoRD_FileEntry*>> CreoRM_EntryList;

//! The 32-bit integer value of the first direct child named exactly theName; 0 when there is none or
//! it holds no such value.
std::int32_t FindChildValue(const CreoRD_SingleEntityEntry& theEntry, const char* theName);

//! The direct children named exactly "frst_" + theSuffix or "next_" + theSuffix, in entry order.
CreoRM_EntryList CollectLinkedFields(const CreoRD_SingleEntityEntry& theEntry, const char* theSuffix);

//! The elements of the last direct child named exactly theName when it is an entity array.
CreoRM_EntryList CollectArrayElements(const CreoRD_SingleEntityEntry& theEntry, const char* theName);

//! Reading a found child into a member. Each returns false and leaves the member as it was when the
//! child is null, is not the entry type that the member is read from, or holds fewer values than are
//! read: such a field counts as absent. A 32-bit integer is read from an int or an unsigned int value.
bool ReadField(const CreoRD_FileEntry* theChild, std::int32_t& theValue);
bool ReadField(const CreoRD_FileEntry* theChild, double& theValue);
bool ReadField(const CreoRD_FileEntry* theChild, telva_string& theValue);
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_IntVector& theValues);
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleVector& theValues);
bool ReadField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleArray2D& theValues);

//! A point or direction: all values of a double array that holds at least three.
bool ReadPointField(const CreoRD_FileEntry* theChild, CreoSchema_DoubleVector& theValues);

//! The first values of a double array holding at least as many.
bool ReadFirstValues(const CreoRD_FileEntry* theChild, double* theValues, std::size_t theCount);

//! The first values of an int array holding at least as many.
bool ReadFirstValues(const CreoRD_FileEntry* theChild, std::int32_t* theValues, std::size_t theCount);

template <std::size_t N>
bool ReadField(const CreoRD_FileEntry* theChild, std::array<double, N>& theValues)
{
  return ReadFirstValues(theChild, theValues.data(), N);
}

template <std::size_t N>
bool ReadField(const CreoRD_FileEntry* theChild, std::array<std::int32_t, N>& theValues)
{
  return ReadFirstValues(theChild, theValues.data(), N);
}

//! A nested entity: made by the driver of the child's name and filled from the child. Null when the
//! child is not a single entity entry or its name has no driver.
boost::intrusive_ptr<CreoSchema_Entity> ReadNestedEntity(const CreoRD_FileEntry* theChild,
                                                         const CreoRM_FillContext& theContext);

//! A nested entity of class T; an entity of another class leaves the field absent (null).
template <typename T>
boost::intrusive_ptr<T> ReadNestedEntityOf(const CreoRD_FileEntry* theChild, const CreoRM_FillContext& theContext)
{
  const boost::intrusive_ptr<CreoSchema_Entity> anEntity = ReadNestedEntity(theChild, theContext);
  return boost::intrusive_ptr<T>(dynamic_cast<T*>(anEntity.get()));
}

//! Counts, in the model being built, a reference of theChild that did not resolve.
void NoteUnresolvedReference(const CreoRD_FileEntry& theChild, const CreoRM_FillContext& theContext);

//! A reference: the child's int value names an entity of class T. An absent child leaves the member
//! as it was; a present one sets it, to null when the id does not resolve to a T.
template <typename T>
void ReadReference(const CreoRD_FileEntry* theChild, const CreoRM_FillContext& theContext, T*& theMember)
{
  std::int32_t anId = 0;
  if (!ReadField(theChild, anId)) {
    return;
  }
  theMember = ResolveEntityReference<T>(theContext, anId);
  if (!theMember && anId > 0) {
    NoteUnresolvedReference(*theChild, theContext);
  }
}

} // namespace internal
} // namespace telva

#endif
