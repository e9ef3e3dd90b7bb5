#ifndef _CreoRD_DataEntry_HeaderFile
#define _CreoRD_DataEntry_HeaderFile

#include <CreoBase_Texts.hxx>
#include <CreoRD_ByteCursor.hxx>
#include <CreoRD_ElementTraits.hxx>
#include <CreoRD_FileEntry.hxx>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace telva {
namespace internal {

//! Base of the data entries: a typed value or array; E is the concrete class.
template <typename E>
class CreoRD_DataEntry : public CreoRD_FileEntry
{
public:
  void Decode(CreoRD_ByteCursor& theCursor) override { static_cast<E&>(*this).DecodeData(theCursor); }
  void Dump(CreoRD_EntryDumper& theDumper) const override { static_cast<const E&>(*this).DumpData(theDumper); }
  //! Data entries hold no entity.
  void Accept(CreoRM_DriverBinder&) const override {}
};

//! The product of array extents; raises CreoRD_InvalidSource when it overflows.
inline std::size_t CreoRD_ShapeProduct(CreoRD_ByteCursor& theCursor, std::size_t theLeft, std::size_t theRight)
{
  if (theLeft != 0 && theRight > std::numeric_limits<std::size_t>::max() / theLeft) {
    theCursor.Fail(CreoBase_Texts::ArrayShapeOverflow);
  }
  return theLeft * theRight;
}

//! The budget an array shape draws: its elements, but at least one per row and per cell, because a dump
//! walks rows and cells even when a later extent is zero.
inline std::size_t CreoRD_ShapeCharge(CreoRD_ByteCursor& theCursor, std::size_t theLeft, std::size_t theRight)
{
  return CreoRD_ShapeProduct(theCursor, std::max<std::size_t>(theLeft, 1), std::max<std::size_t>(theRight, 1));
}

//! Fills theCount elements in storage order: each element may be followed by a repeat counter that gives
//! the number of further copies. A run may not reach past the last element.
template <typename T>
void CreoRD_FillElements(CreoRD_ByteCursor& theCursor, T* theFirst, std::size_t theCount)
{
  std::size_t anIndex = 0;
  while (anIndex < theCount) {
    T aValue = CreoRD_ElementTraits<T>::Read(theCursor);
    std::size_t aRun = 1;
    if (!theCursor.AtEnd()) {
      const std::uint8_t aByte = *theCursor.Position();
      if (aByte >= 0xE4 && aByte <= 0xE7) {
        const std::size_t aCopies = CreoRD_PrimitiveReader::ReadCounterE(theCursor);
        if (aCopies >= theCount - anIndex) {
          theCursor.Fail(CreoBase_Texts::RepeatPastEnd);
        }
        if constexpr (std::is_same<T, telva_string>::value) {
          // Each copy of a text is as long as the text: a counter must not multiply payload bytes unchecked.
          theCursor.ChargeText(aValue.size(), aCopies);
        }
        aRun += aCopies;
      }
    }
    std::fill(theFirst + anIndex, theFirst + anIndex + aRun - 1, aValue);
    theFirst[anIndex + aRun - 1] = std::move(aValue);
    anIndex += aRun;
  }
}

} // namespace internal
} // namespace telva

#endif
