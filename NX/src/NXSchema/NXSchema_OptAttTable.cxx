/*
 * Reads optional attribute values with per-class tables of rows. Single and Array read one value
 * or an optional vector of a type through the parser helper and store it in a boost::any. A
 * hand-written int16 Array reads the presence byte and count itself and checks the count against
 * the bytes left. Read looks up the row first by exact name and version. Only when no named row
 * has the name does it fall back to unnamed rows that answer at that version. The explicit
 * instantiations at the end provide each reader that tables point to, since the template bodies
 * exist only here.
 */
#include <NXSchema_OptAttTable.hxx>

#include <NXBase_Exception.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/Base_ByteView.hxx>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace telva {
namespace internal {

template <class T>
void NXSchema_OptAttTable::Single(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext)
{
  // Value-initialised, so a type that Parse leaves untouched still starts at zero or empty.
  T aValue{};
  NXRM_ParserHelper(theView, theContext).Parse(aValue);
  // theValue is replaced only after Parse has returned.
  theValue = aValue;
}

template <class T>
void NXSchema_OptAttTable::Array(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext)
{
  NXSchema_Vector<T> aValues;
  NXRM_ParserHelper(theView, theContext).Parse(aValues);
  theValue = aValues;
}

//! The parser helper reads no vector of int16; the same form, with the count checked before growing.
template <>
void NXSchema_OptAttTable::Array<std::int16_t>(Base_ByteView& theView, boost::any& theValue,
                                                const NXRM_ParserContext& theContext)
{
  NXRM_ParserHelper aHelper(theView, theContext);
  NXSchema_Vector<std::int16_t> aValues;
  // Any presence value other than 1 leaves the vector empty and reads no count.
  std::uint8_t aPresence = 0;
  aHelper.Parse(aPresence);
  if (aPresence == 1) {
    std::int32_t aCount = 0;
    aHelper.Parse(aCount);
    // Example: a count of -1 is rejected here before it could be cast to a huge std::size_t.
    if (aCount < 0) {
      throw std::length_error("NX: negative count of an optional vector");
    }
    // Every item takes at least one byte.
    if (static_cast<std::size_t>(aCount) > theView.Size()) {
      // Example: a count of 1000 with 200 bytes left throws before resize, so no item is read and
      // no large buffer is allocated.
      throw NXBase_Exception(Base_UTF16String("NX: count " + std::to_string(aCount)
                                              + " of an optional vector exceeds the "
                                              + std::to_string(theView.Size()) + " bytes left in the object record"));
    }
    // The vector is sized first, then each int16 is read into place in order.
    aValues.resize(static_cast<std::size_t>(aCount));
    for (std::int16_t& anItem : aValues) {
      aHelper.Parse(anItem);
    }
  }
  // theValue receives the vector even when it is empty because the presence byte was not 1.
  theValue = aValues;
}

void NXSchema_OptAttTable::Read(const Row* theRows, std::size_t theCount, bool theArray, int theVersion,
                                Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                                const NXRM_ParserContext& theContext)
{
  // A range whose first version is greater than its last, such as 1 to 0, never holds, so that
  // operation never answers.
  const auto anAnswers = [theArray, theVersion](const Row& theRow) {
    const int aFirst = theArray ? theRow.FirstArray : theRow.FirstSingle;
    const int aLast = theArray ? theRow.LastArray : theRow.LastSingle;
    return theVersion >= aFirst && theVersion <= aLast;
  };
  const Row* aMatch = nullptr;
  bool isNamed = false;
  // The loop stops at the first match; a named row whose range fails still sets isNamed, so a
  // later row with the same name and another range can still match.
  for (std::size_t i = 0; i < theCount && !aMatch; ++i) {
    const Row& aRow = theRows[i];
    // Rows with an empty name are skipped here; comparing lengths first avoids the full string
    // comparison for most rows.
    if (aRow.Name[0] != '\0' && theName.size() == std::strlen(aRow.Name) && theName == aRow.Name) {
      isNamed = true;
      if (anAnswers(aRow)) {
        aMatch = &aRow;
      }
    }
  }
  // Reached only when no named row has the name; a known name at a version no row covers reads
  // nothing and does not fall through to unnamed rows.
  if (!isNamed) {
    // A name that no named row knows stands for an unnamed row: the one that answers, or the one of the
    // name's length when unnamed rows that read differently answer.
    const Row* aFirstUnnamed = nullptr;
    const Row* aByLength = nullptr;
    bool isOneReader = true;
    std::size_t aSameLength = 0;
    for (std::size_t i = 0; i < theCount; ++i) {
      const Row& aRow = theRows[i];
      // Only unnamed rows whose range holds for this operation and version are counted.
      if (aRow.Name[0] != '\0' || !anAnswers(aRow)) {
        continue;
      }
      if (!aFirstUnnamed) {
        aFirstUnnamed = &aRow;
      } else if ((theArray ? aRow.ReadArray : aRow.ReadSingle)
                 != (theArray ? aFirstUnnamed->ReadArray : aFirstUnnamed->ReadSingle)) {
        isOneReader = false;
      }
      // A NameLength of 0 never matches, so a row that does not know its name's length can be
      // chosen only as the single reader.
      if (aRow.NameLength != 0 && aRow.NameLength == theName.size()) {
        ++aSameLength;
        aByLength = &aRow;
      }
    }
    // Example: two answering unnamed rows with different readers, one with NameLength 12, and a
    // 12-character name give that row; if both had 12 or neither did, nothing matches. With no
    // answering row, aFirstUnnamed is null.
    aMatch = isOneReader ? aFirstUnnamed : (aSameLength == 1 ? aByLength : nullptr);
  }
  if (!aMatch) {
    // No match leaves theValue and the view untouched, so the caller's record position is
    // unchanged.
    return;
  }
  // The reader fills a local value, so if it throws, theValue keeps what it held before.
  boost::any aValue;
  (theArray ? aMatch->ReadArray : aMatch->ReadSingle)(theView, aValue, theContext);
  theValue = std::move(aValue);
}

// Each reader a table points to must be instantiated here; a table naming another type fails to
// link.
template void NXSchema_OptAttTable::Single<bool>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<std::int16_t>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<std::int32_t>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<double>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<NXSchema_Tag>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<NXSchema_BaseEntity*>(Base_ByteView&, boost::any&,
                                                                 const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(Base_ByteView&, boost::any&,
                                                                                          const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Single<std::shared_ptr<NXSchema_Strings>>(Base_ByteView&, boost::any&,
                                                                              const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<bool>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<std::int32_t>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<double>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<NXSchema_Tag>(Base_ByteView&, boost::any&, const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<NXSchema_BaseEntity*>(Base_ByteView&, boost::any&,
                                                                const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<boost::intrusive_ptr<NXSchema_Meta_SubObject>>(Base_ByteView&, boost::any&,
                                                                                         const NXRM_ParserContext&);
template void NXSchema_OptAttTable::Array<std::shared_ptr<NXSchema_Strings>>(Base_ByteView&, boost::any&,
                                                                             const NXRM_ParserContext&);

} // namespace internal
} // namespace telva
