#ifndef _NXSchema_FacetJTJT_FacetJTBodyLOD_HeaderFile
#define _NXSchema_FacetJTJT_FacetJTBodyLOD_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_Vector.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! One level of detail of a facet body: its number (levelIndex) and the colour-table index of each of its
//! shapes. The fixed words are four bytes in the partition's byte order even in packed records.
class NXSchema_FacetJTJT_FacetJTBodyLOD : public virtual NXSchema_Meta_SubObject
{
public:
  NXSchema_FacetJTJT_FacetJTBodyLOD() = default;
  ~NXSchema_FacetJTJT_FacetJTBodyLOD() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true subObject; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! No superclass part: the lists (four, six from 12), subObject (from 11), the six fixed words, intValue,
  //! levelIndex and useFirstLevelColors.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }

public:
  std::uint32_t fixedWord2 = 0;
  std::uint32_t fixedWord1 = 0;
  std::uint32_t fixedWord3 = 0;
  //! Stored from version 12.
  NXSchema_Vector<std::int32_t> intList5;
  //! Stored from version 12.
  NXSchema_Vector<std::int32_t> intList6;
  std::int32_t intValue = 0;
  //! When set and colorIndices is empty, the colours of the body's first level apply.
  bool useFirstLevelColors = false;
  std::uint8_t levelIndex = 0;
  std::uint32_t fixedWord6 = 0;
  //! Colour-table index of each shape of the level, in shape order.
  NXSchema_Vector<std::int32_t> colorIndices;
  NXSchema_Vector<std::int32_t> intList2;
  NXSchema_Vector<std::int32_t> intList4;
  NXSchema_Vector<std::int32_t> intList1;
  std::uint32_t fixedWord5 = 0;
  std::uint32_t fixedWord4 = 0;
  //! Stored from version 11; owned.
  boost::intrusive_ptr<NXSchema_Meta_SubObject> subObject;
};

} // namespace internal
} // namespace telva

#endif
