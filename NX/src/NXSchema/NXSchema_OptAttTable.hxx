#ifndef _NXSchema_OptAttTable_HeaderFile
#define _NXSchema_OptAttTable_HeaderFile

#include <NXSchema_Vector.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! The optional attributes that a schema class knows, as one table per class: each row names an attribute,
//! the versions at which each of the two operations answers it, and how its value is read. Rows are compared
//! in table order by exact name; the first row whose name matches and whose range holds the version reads.
//! A row without a name stands for an attribute whose name no file seen spells out. A name that no named row
//! knows is read by such a row when it alone answers at that version (or alone has the name's length among
//! several that do): the class declares how its value is stored, and leaving those bytes unread would make
//! the rest of the owning record misread.
class NXSchema_OptAttTable
{
public:
  typedef void (*Reader)(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext);

  struct Row
  {
    constexpr Row(const char* theName, int theFirstSingle, int theLastSingle, int theFirstArray, int theLastArray,
                  Reader theReadSingle, Reader theReadArray, std::size_t theNameLength = 0)
      : Name(theName)
      , FirstSingle(theFirstSingle)
      , LastSingle(theLastSingle)
      , FirstArray(theFirstArray)
      , LastArray(theLastArray)
      , ReadSingle(theReadSingle)
      , ReadArray(theReadArray)
      , NameLength(theNameLength)
    {
    }

    const char* Name; //!< empty when no file seen carries the attribute: such a row never matches by name
    int FirstSingle;  //!< versions answering the single-value operation; none when FirstSingle > LastSingle
    int LastSingle;
    int FirstArray; //!< versions answering the array operation
    int LastArray;
    Reader ReadSingle;
    Reader ReadArray;
    std::size_t NameLength; //!< of an unnamed row, the length its name is known to have; 0 when not known
  };

  //! One value of type T into theValue.
  template <class T>
  static void Single(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext);
  //! An optional vector of T into theValue, empty when its presence byte is not 1.
  template <class T>
  static void Array(Base_ByteView& theView, boost::any& theValue, const NXRM_ParserContext& theContext);

  //! Reads the attribute theName with the first matching row, or with the unnamed row that stands for it;
  //! leaves theValue and the view alone otherwise.
  static void Read(const Row* theRows, std::size_t theCount, bool theArray, int theVersion,
                   Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                   const NXRM_ParserContext& theContext);

  template <std::size_t N>
  static void Read(const Row (&theRows)[N], bool theArray, int theVersion, Base_ByteView& theView,
                   boost::any& theValue, const telva_string& theName, const NXRM_ParserContext& theContext)
  {
    Read(theRows, N, theArray, theVersion, theView, theValue, theName, theContext);
  }
};

//! The parser helper has no int16 vector; this one reads it in the same form.
template <>
void NXSchema_OptAttTable::Array<std::int16_t>(Base_ByteView& theView, boost::any& theValue,
                                                const NXRM_ParserContext& theContext);

} // namespace internal
} // namespace telva

#endif
