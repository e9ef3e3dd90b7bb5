/*
 * Decodes the fields of one object record for the drivers: integers, booleans, doubles, object
 * references, tagged strings, vectors, sub-objects and optional attribute values. Every read goes
 * through the shared byte view and moves it past what it consumed, so drivers must call the Parse
 * methods in the record's field order. When the context reports the compact encoding, doubles and
 * indices use the variable-length forms decoded here; otherwise they are fixed-width in the
 * layout's byte order. Counts and lengths are checked against the bytes left before any
 * allocation. Sub-objects and optional values open a NestingScope. References the partition lacks
 * are logged, not thrown.
 */
#include <NXRM_ParserHelper.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_NoDriverForSubobject.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXSchema_BaseEntity.hxx>
#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_StringVec.hxx>

#include <telva/Base_Logger.hxx>
#include <telva/NXRM_BaseDriver.hxx>

#include <boost/format.hpp>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace telva {
namespace internal {

namespace {

// Structural errors of a record are all raised as NXBase_Exception with the NX prefix; this
// function never returns.
[[noreturn]] void ThrowFormatError(const std::string& theText)
{
  throw NXBase_Exception(Base_UTF16String("NX: " + theText));
}

//! Fits a wide intermediate into an int32 object id or throws.
std::int32_t NarrowIndex(std::int64_t theValue)
{
  // The relative and external forms add to a 64-bit id, so the sum is range-checked here instead
  // of wrapping: current id 2147483647 plus a relative step of +63 throws.
  if (theValue < std::numeric_limits<std::int32_t>::min() || theValue > std::numeric_limits<std::int32_t>::max()) {
    ThrowFormatError("compact index " + std::to_string(theValue) + " does not fit 32 bits");
  }
  return static_cast<std::int32_t>(theValue);
}

//! Places the nine stored exponent bits of a compact double's top 16 bits into the 11-bit exponent field.
std::uint64_t RebiasTop(std::uint32_t theTop)
{
  // The sign bit 0x8000 and the low nibble pass through unchanged; the bits under 0x1FF0 get
  // 0x2FE0 added; the first byte's tag bits (0x6000) are dropped. For example, top 0x1234 gives
  // 0x0004 | (0x1230 + 0x2FE0) = 0x4214.
  return (theTop & 0x800Fu) | ((theTop & 0x1FF0u) + 0x2FE0u);
}

// For each arity tag, picks the driver entry point and the function text handed to the logger, so
// one template serves both single and variable-length optional values.
template <class ArityTag>
struct ArityTraits;

template <>
struct ArityTraits<NXRM_SingleValueTag>
{
  static constexpr const char* Function =
    "boost::any telva::internal::{anonymous}::DoParseOptAttValue(telva::internal::Base_ByteView&, const "
    "telva::internal::NXSchema_Meta_OptAttValue&, const telva::internal::NXRM_ParserContext&) [with ArityTag = "
    "telva::internal::NXRM_SingleValueTag]";

  static void Read(const NXRM_BaseDriver& theDriver, Base_ByteView& theView, boost::any& theValue,
                   const telva_string& theName, const NXRM_ParserContext& theContext)
  {
    theDriver.ParseOptAttValue(theView, theValue, theName, theContext);
  }
};

template <>
struct ArityTraits<NXRM_VLATag>
{
  static constexpr const char* Function =
    "boost::any telva::internal::{anonymous}::DoParseOptAttValue(telva::internal::Base_ByteView&, const "
    "telva::internal::NXSchema_Meta_OptAttValue&, const telva::internal::NXRM_ParserContext&) [with ArityTag = "
    "telva::internal::NXRM_VLATag]";

  static void Read(const NXRM_BaseDriver& theDriver, Base_ByteView& theView, boost::any& theValue,
                   const telva_string& theName, const NXRM_ParserContext& theContext)
  {
    theDriver.ParseOptAttValueVLA(theView, theValue, theName, theContext);
  }
};

//! Reads an optional attribute's value with the driver of the attribute's value class and version.
template <class ArityTag>
boost::any DoParseOptAttValue(Base_ByteView& theView, const NXSchema_Meta_OptAttValue& theAttribute,
                              const NXRM_ParserContext& theContext)
{
  const AttributeDescriptor& aDescriptor = theAttribute.descriptor;
  // The key is the value class without its prefix, then a space, then the descriptor version:
  // value class "UGS::Foo" at version 2 gives "Foo 2".
  telva_string aKey = StripClassPrefix(aDescriptor.valueClass);
  aKey += ' ';
  aKey += std::to_string(aDescriptor.version).c_str();
  boost::any aValue;
  if (const NXRM_BaseDriver* aDriver = theContext.FindDriver(aKey)) {
    // A driver of an optional value may read further nested values, so this read counts against
    // the context's nesting bound.
    NXRM_ParserContext::NestingScope aScope(theContext);
    ArityTraits<ArityTag>::Read(*aDriver, theView, aValue, aDescriptor.name, theContext);
  } else {
    // Without a driver, no byte is consumed and an empty any is returned. The missing key is
    // formatted and logged only when the logger accepts level 3.
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(3)) {
      const std::string aText = (boost::format(NXBase_HiddenTexts::MissingOptAttDriverFormat) % aKey.c_str()).str();
      aLogger.ForcedLog(3, Base_UTF16String(aText), "NX/src/NXRM/NXRM_ParserHelper", 483,
                        ArityTraits<ArityTag>::Function);
    }
  }
  return aValue;
}

} // namespace

NXRM_ParserHelper::NXRM_ParserHelper(Base_ByteView& theView, const NXRM_ParserContext& theContext)
  : myView(theView)
  , myContext(theContext)
  , myReader(theView, theContext.IsCompressed(), theContext.ByteOrder())
{
}

const std::uint8_t* NXRM_ParserHelper::take(std::size_t theCount, const char* theWhat)
{
  // The size check comes before the move, so a short record throws with the view unmoved. On
  // success the returned pointer marks the first of the theCount bytes that were stepped over.
  if (myView.Size() < theCount) {
    ThrowFormatError(std::string("object record ends: ") + theWhat + " needs " + std::to_string(theCount) + " bytes, "
                     + std::to_string(myView.Size()) + " left");
  }
  const std::uint8_t* aBytes = myView.Begin();
  myView.Skip(theCount);
  return aBytes;
}

// Example: a count of 1000 with 20 bytes left throws before any container is resized.
std::size_t NXRM_ParserHelper::checkedCount(std::int32_t theCount, const char* theWhat) const
{
  if (theCount < 0) {
    // A negative count fails the container's growth, as callers of the vector reads expect.
    throw std::length_error(std::string("NX: negative count of ") + theWhat);
  }
  // Every item takes at least one byte, so the bytes left bound the count before anything is allocated.
  if (static_cast<std::size_t>(theCount) > myView.Size()) {
    ThrowFormatError(std::string("count ") + std::to_string(theCount) + " of " + theWhat + " exceeds the "
                     + std::to_string(myView.Size()) + " bytes left in the object record");
  }
  return static_cast<std::size_t>(theCount);
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(bool& theValue)
{
  myReader.ReadBool(theValue);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(std::uint8_t& theValue)
{
  myReader.ReadUInt8(theValue);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(std::int16_t& theValue)
{
  myReader.ReadInt16(theValue);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(std::int32_t& theValue)
{
  myReader.ReadInt32(theValue);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::ParseFixedUInt32(std::int32_t& theValue)
{
  std::uint32_t aValue = 0;
  // Always reads four bytes in the layout's byte order, even under the compact encoding; the bits
  // are kept as they are, so 0xFFFFFFFF becomes -1.
  NXRM_PrimitiveReader(myView, false, myContext.ByteOrder()).ReadUInt32(aValue);
  theValue = static_cast<std::int32_t>(aValue);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(double& theValue)
{
  std::uint64_t aBits = 0;
  // Uncompressed doubles are eight raw bytes in the layout's byte order.
  if (!myContext.IsCompressed()) {
    NXRM_PrimitiveReader(myView, false, myContext.ByteOrder()).ReadUInt64(aBits);
  } else {
    const std::uint8_t aFirst = *take(1, "a compact double");
    // In the compact form, the first byte's bits 0x60 choose the form, bit 0x80 is the sign, and
    // the low bits begin the value.
    switch (aFirst & 0x60u) {
      case 0x00u: {
        static const double THE_CONSTANTS[] = {0.0, 1.0, 2.0, 0.5, 0.25};
        // In the constant form, codes 0 to 4 index the table, so a first byte of 0x83 gives -0.5;
        // codes 5 to 31 throw.
        const unsigned aCode = aFirst & 0x1Fu;
        if (aCode > 4) {
          throw NXBase_Exception(Base_UTF16String(NXBase_HiddenTexts::InvalidCompactDouble));
        }
        theValue = (aFirst & 0x80u) ? -THE_CONSTANTS[aCode] : THE_CONSTANTS[aCode];
        return *this;
      }
      case 0x20u: {
        // In the long form, the first byte and the next byte, rebiased, make the top 16 bits; the
        // six bytes after them fill the rest from high to low, eight bytes in all.
        const std::uint8_t* aBytes = take(7, "a long compact double");
        aBits = RebiasTop((std::uint32_t(aFirst) << 8) | aBytes[0]) << 48;
        for (int i = 1; i < 7; ++i) {
          aBits |= std::uint64_t(aBytes[i]) << (8 * (6 - i));
        }
        break;
      }
      case 0x40u: {
        // The short form holds the doubles whose five middle bytes are equal.
        const std::uint8_t* aBytes = take(3, "a short compact double");
        aBits = RebiasTop((std::uint32_t(aFirst) << 8) | aBytes[0]) << 48;
        // aBytes[1] is copied into bytes 1 to 5 of the value and aBytes[2] is its lowest byte, so
        // 0xAB then 0xCD give low 48 bits of 0xABABABABABCD.
        for (int i = 1; i <= 5; ++i) {
          aBits |= std::uint64_t(aBytes[1]) << (8 * i);
        }
        aBits |= aBytes[2];
        break;
      }
      default: {
        // In the full form, the first byte is only the tag. Eight more bytes follow, always most
        // significant first, whatever the layout's byte order.
        const std::uint8_t* aBytes = take(8, "a full compact double");
        for (int i = 0; i < 8; ++i) {
          aBits = (aBits << 8) | aBytes[i];
        }
        break;
      }
    }
  }
  // memcpy reinterprets the assembled bit pattern as the double.
  std::memcpy(&theValue, &aBits, sizeof(theValue));
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::ReadCompactIndex(std::int32_t& theValue, bool theTableIndex)
{
  // Uncompressed indices are plain int32 values and already absolute.
  if (!myContext.IsCompressed()) {
    myReader.ReadInt32(theValue);
    return *this;
  }
  const std::uint8_t aFirst = *take(1, "a compact index");
  if (aFirst <= 0x7Fu) {
    // Relative to the current object: -64 to +63.
    theValue = NarrowIndex(static_cast<std::int64_t>(myContext.CurrentObjectId()) + aFirst - 64);
  } else if (aFirst <= 0xBFu) {
    // In the absolute form, bits 4 and 5 give one to four further bytes and the low nibble leads
    // the value: 0x81 0x23 gives 0x123, which is 291.
    const std::size_t aFurther = ((aFirst >> 4) & 3u) + 1;
    const std::uint8_t* aBytes = take(aFurther, "a compact index");
    std::uint32_t anIndex = aFirst & 0x0Fu;
    for (std::size_t i = 0; i < aFurther; ++i) {
      anIndex = (anIndex << 8) | aBytes[i];
    }
    theValue = static_cast<std::int32_t>(anIndex);
  } else if (aFirst >= 0xF0u && aFirst <= 0xF3u) {
    // In the external form, the low two bits give one to four further bytes. Unless a table index
    // is read, the first external id is added: with 500 objects, 0xF0 0x07 gives 507.
    const std::size_t aFurther = (aFirst & 3u) + 1;
    const std::uint8_t* aBytes = take(aFurther, "a compact index");
    std::int64_t anIndex = 0;
    for (std::size_t i = 0; i < aFurther; ++i) {
      anIndex = (anIndex << 8) | aBytes[i];
    }
    theValue = NarrowIndex(theTableIndex ? anIndex : anIndex + myContext.FirstExternalId());
  } else if (aFirst == 0xFEu) {
    // -2 and -1 are returned as they are; the object-pointer Parse turns any negative id into
    // null.
    theValue = -2;
  } else if (aFirst == 0xFFu) {
    theValue = -1;
  } else {
    // First bytes from 0xC0 to 0xEF and from 0xF4 to 0xFD match no form and throw.
    throw NXBase_Exception(Base_UTF16String(NXBase_HiddenTexts::InvalidCompactIndex));
  }
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Tag& theValue)
{
  // A tag is read like an object reference, so an external index gets the first external id added.
  return ReadCompactIndex(theValue.value, false);
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_BaseEntity*& theValue)
{
  std::int32_t anId = 0;
  ReadCompactIndex(anId, false);
  if (anId < 0) {
    theValue = nullptr;
    return *this;
  }
  // theValue borrows the raw pointer, and the counted reference taken here is released on return.
  // An id the partition lacks leaves theValue null and is logged, not thrown.
  const boost::intrusive_ptr<NXSchema_BaseEntity> anObject = myContext.FindObject(static_cast<std::uint64_t>(anId));
  theValue = anObject.get();
  if (!anObject) {
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(3)) {
      const std::string aText = (boost::format(NXBase_HiddenTexts::UnresolvedReferenceFormat) % anId).str();
      aLogger.ForcedLog(3, Base_UTF16String(aText), "NX/src/NXRM/NXRM_ParserHelper", 310,
                        "telva::internal::NXRM_ParserHelper& "
                        "telva::internal::NXRM_ParserHelper::Parse(telva::internal::NXSchema_BaseEntity*&)");
    }
  }
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(boost::intrusive_ptr<NXSchema_Meta_SubObject>& theValue)
{
  // An exhausted record leaves theValue as it was. So does a class index outside the table below,
  // and neither raises an error.
  if (myView.IsEmpty()) {
    return *this;
  }
  std::int16_t aClassIndex = 0;
  Parse(aClassIndex);
  if (aClassIndex == -1) {
    theValue.reset();
    return *this;
  }
  const ClassDescriptor* aClass = myContext.ClassDescriptorAt(aClassIndex);
  if (!aClass) {
    return *this;
  }
  // The class name's length goes to the layout's ChargeCopy before the driver key is built from
  // the name.
  myContext.Layout().ChargeCopy(aClass->name.size(), "class names of sub-objects");
  const telva_string aKey = MakeDriverKey(*aClass, true);
  const NXRM_BaseDriver* aDriver = myContext.FindDriver(aKey);
  if (!aDriver) {
    throw NXRM_NoDriverForSubobject(Base_UTF16String(NXBase_HiddenTexts::NoDriverForSubobject + aKey));
  }
  const boost::intrusive_ptr<NXSchema_BaseEntity> anObject = aDriver->CreateObject();
  auto* aSubObject = dynamic_cast<NXSchema_Meta_SubObject*>(anObject.get());
  if (!aSubObject) {
    // A top-level class cannot be embedded; taking it as a sub-object would misread it.
    ThrowFormatError("class " + std::string(aKey.c_str()) + " named as a sub-object is not one");
  }
  // theValue is set before the driver parses, so it holds the sub-object even when that parse
  // throws. The scope bounds how deep sub-objects can nest inside sub-objects.
  theValue = aSubObject;
  NXRM_ParserContext::NestingScope aScope(myContext);
  aDriver->Parse(myView, aSubObject, myContext);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(AttributeDescriptor& theValue)
{
  std::int32_t anIndex = 0;
  // Attribute indices are table indices, so no external offset is added. An index outside the
  // table leaves theValue unchanged.
  ReadCompactIndex(anIndex, true);
  if (anIndex >= 0 && static_cast<std::size_t>(anIndex) < myContext.AttributeCount()) {
    const AttributeDescriptor& anAttribute = myContext.AttributeDescriptorAt(static_cast<std::uint32_t>(anIndex));
    myContext.Layout().ChargeCopy(anAttribute, "attribute entries of optional values");
    theValue = anAttribute;
  }
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::ParseTaggedString(telva_string& theValue)
{
  const std::uint8_t aTag = *take(1, "a string tag");
  // Tag 0 is the empty string and carries no number after it.
  if (aTag == 0) {
    theValue.clear();
    return *this;
  }
  std::int32_t aNumber = 0;
  Parse(aNumber);
  // With tag 5 or 6, the number indexes the current class's first or second string list. With any
  // other tag, it is a byte length.
  if (aTag == 5 || aTag == 6) {
    const ClassDescriptor* aClass = myContext.CurrentClassDescriptor();
    const ClassDescriptor::StringList* aList =
      aClass ? (aTag == 5 ? &aClass->firstStrings : &aClass->secondStrings) : nullptr;
    if (!aList || aNumber < 0 || static_cast<std::size_t>(aNumber) >= aList->size()) {
      ThrowFormatError("string index " + std::to_string(aNumber) + " lies outside the class's string list of "
                       + std::to_string(aList ? aList->size() : 0) + " entries");
    }
    const telva_string& aString = (*aList)[static_cast<std::size_t>(aNumber)];
    myContext.Layout().ChargeCopy(aString.size(), "tagged strings");
    theValue = aString;
    return *this;
  }
  if (aNumber < 0) {
    throw std::length_error("NX: negative length of a tagged string");
  }
  const char* aText = reinterpret_cast<const char*>(take(static_cast<std::size_t>(aNumber), "a tagged string"));
  std::size_t aLength = static_cast<std::size_t>(aNumber);
  // Trailing NUL padding is dropped: length 4 with bytes 'a', 'b', 0, 0 gives "ab".
  while (aLength > 0 && aText[aLength - 1] == '\0') {
    --aLength;
  }
  theValue.assign(aText, aLength);
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::Parse(std::shared_ptr<NXSchema_Strings>& theValue)
{
  if (myView.IsEmpty()) {
    // On an empty record, take raises the usual format error here.
    take(1, "a string value");
  }
  // The kind byte is only peeked at. Kinds 0 and 1 are consumed as markers; any other value is
  // itself the tag of a single string, which ParseTaggedString reads.
  const std::uint8_t aKind = *myView.Begin();
  if (aKind == 0) {
    myView.Skip(1);
    theValue.reset();
  } else if (aKind == 1) {
    myView.Skip(1);
    std::int32_t aCount = 0;
    Parse(aCount);
    auto aStrings = std::allocate_shared<NXSchema_StringVec>(Base_Allocator<NXSchema_StringVec>());
    // The count is checked against the bytes left before the vector grows.
    aStrings->values.resize(checkedCount(aCount, "a string vector"));
    for (telva_string& aString : aStrings->values) {
      ParseTaggedString(aString);
    }
    theValue = std::move(aStrings);
  } else {
    auto aString = std::allocate_shared<NXSchema_SingleString>(Base_Allocator<NXSchema_SingleString>());
    ParseTaggedString(aString->value);
    theValue = std::move(aString);
  }
  return *this;
}

NXRM_ParserHelper& NXRM_ParserHelper::ParseIntIntShort(std::int32_t& theFirst, std::int32_t& theSecond,
                                                       std::int16_t& theThird)
{
  return Parse(theFirst).Parse(theSecond).Parse(theThird);
}

NXRM_ParserHelper& NXRM_ParserHelper::Skip()
{
  std::int16_t aCount = 0;
  Parse(aCount);
  if (aCount < 0) {
    // Moving back would let a record read itself again, or bytes before it.
    ThrowFormatError("negative skip of " + std::to_string(aCount) + " bytes in an object record");
  }
  // Moves forward by the count, so a count of 12 skips twelve bytes; it throws if fewer remain.
  take(static_cast<std::size_t>(aCount), "a skipped block");
  return *this;
}

template <class T>
NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<T>& theValues)
{
  std::uint8_t aPresence = 0;
  Parse(aPresence);
  // A presence byte other than 1 means no vector follows and leaves theValues as it was.
  if (aPresence != 1) {
    return *this;
  }
  std::int32_t aCount = 0;
  Parse(aCount);
  // checkedCount bounds the size before the resize, since each item takes at least one byte.
  theValues.resize(checkedCount(aCount, "an optional vector"));
  for (std::size_t i = 0; i < theValues.size(); ++i) {
    T anItem{};
    Parse(anItem);
    theValues[i] = std::move(anItem);
  }
  return *this;
}

// These explicit instantiations provide the element types that other files use, since the template
// body is defined only in this file.
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<std::shared_ptr<NXSchema_Strings>>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<std::int32_t>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<NXSchema_BaseEntity*>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<double>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<bool>&);
template NXRM_ParserHelper& NXRM_ParserHelper::Parse(NXSchema_Vector<NXSchema_Tag>&);

boost::any NXRM_ParserHelper::ParseOptAttValue(const NXSchema_Meta_OptAttValue& theAttribute)
{
  // Both optional-value entry points share DoParseOptAttValue; only the driver method chosen by
  // the arity tag differs.
  return DoParseOptAttValue<NXRM_SingleValueTag>(myView, theAttribute, myContext);
}

boost::any NXRM_ParserHelper::ParseOptAttValueVLA(const NXSchema_Meta_OptAttValue& theAttribute)
{
  return DoParseOptAttValue<NXRM_VLATag>(myView, theAttribute, myContext);
}

} // namespace internal
} // namespace telva
