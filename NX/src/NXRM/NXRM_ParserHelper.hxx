#ifndef _NXRM_ParserHelper_HeaderFile
#define _NXRM_ParserHelper_HeaderFile

#include <NXRM_AttributeDescriptor.hxx>
#include <NXRM_PrimitiveReader.hxx>
#include <NXSchema_Tag.hxx>
#include <NXSchema_Vector.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace telva {
namespace internal {

class NXRM_ParserContext;
class NXSchema_BaseEntity;
class NXSchema_Meta_OptAttValue;
class NXSchema_Meta_SubObject;
class NXSchema_Strings;

//! Arity tags of the optional-attribute reader: one value, or an optional vector of values.
struct NXRM_SingleValueTag
{
};
struct NXRM_VLATag
{
};

//! The reading operations of object records. Each read starts at the view's position, advances it and
//! returns the helper, so that a driver reads its fields as one chain. Integers are plain or packed as the
//! partition says. A read that would pass the end of the record raises NXBase_Exception.
class NXRM_ParserHelper
{
public:
  NXRM_ParserHelper(Base_ByteView& theView, const NXRM_ParserContext& theContext);

  NXRM_ParserHelper& Parse(bool& theValue);
  NXRM_ParserHelper& Parse(std::uint8_t& theValue);
  NXRM_ParserHelper& Parse(std::int16_t& theValue);
  NXRM_ParserHelper& Parse(std::int32_t& theValue);
  //! Four bytes in the partition's byte order, also when the compact encodings are in force.
  NXRM_ParserHelper& ParseFixedUInt32(std::int32_t& theValue);
  //! The compact double, or 8 bytes in the partition's byte order.
  NXRM_ParserHelper& Parse(double& theValue);
  //! A compact object index: relative to the current object, absolute, or external (offset by the first
  //! external id unless theTableIndex holds); -1 and -2 are reserved.
  NXRM_ParserHelper& ReadCompactIndex(std::int32_t& theValue, bool theTableIndex);
  NXRM_ParserHelper& Parse(NXSchema_Tag& theValue);
  //! A reference to an object of the partition: null for a negative id, null and a level-3 warning for an id
  //! the partition does not hold.
  NXRM_ParserHelper& Parse(NXSchema_BaseEntity*& theValue);
  //! An embedded sub-object, created and read by the driver of the class it names.
  NXRM_ParserHelper& Parse(boost::intrusive_ptr<NXSchema_Meta_SubObject>& theValue);
  //! An attribute-table index; an index outside the table leaves the target.
  NXRM_ParserHelper& Parse(AttributeDescriptor& theValue);
  //! A tagged string: empty, an entry of the current class's string lists, or a length and the text.
  NXRM_ParserHelper& ParseTaggedString(telva_string& theValue);
  //! A string value: null, a vector of tagged strings, or one tagged string.
  NXRM_ParserHelper& Parse(std::shared_ptr<NXSchema_Strings>& theValue);
  NXRM_ParserHelper& ParseIntIntShort(std::int32_t& theFirst, std::int32_t& theSecond, std::int16_t& theThird);
  //! An int16 byte count and that many bytes, passed over.
  NXRM_ParserHelper& Skip();

  //! An optional vector: a presence byte; only when it is 1, an int32 count and that many items. Any other
  //! presence byte leaves the vector as it was. Instantiated for int32, double, bool, tags, references,
  //! sub-objects and string values.
  template <class T>
  NXRM_ParserHelper& Parse(NXSchema_Vector<T>& theValues);

  //! The value of the attribute, read by the driver that the attribute's value class and version name.
  boost::any ParseOptAttValue(const NXSchema_Meta_OptAttValue& theAttribute);
  //! The same for an attribute whose value is an optional vector.
  boost::any ParseOptAttValueVLA(const NXSchema_Meta_OptAttValue& theAttribute);

  Base_ByteView& View() const { return myView; }
  const NXRM_ParserContext& Context() const { return myContext; }

private:
  //! The next theCount bytes of the record, consumed.
  const std::uint8_t* take(std::size_t theCount, const char* theWhat);
  //! A count of items that each take at least one byte: checked against the bytes left.
  std::size_t checkedCount(std::int32_t theCount, const char* theWhat) const;

private:
  Base_ByteView& myView;
  const NXRM_ParserContext& myContext;
  NXRM_PrimitiveReader myReader;
};

} // namespace internal
} // namespace telva

#endif
