#ifndef _NXSchema_AttrAttribute_AttrAttribute_HeaderFile
#define _NXSchema_AttrAttribute_AttrAttribute_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/variant.hpp>

#include <memory>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;
class NXSchema_Strings;

//! The root of the attribute classes: an owned sub-object, a number and, at version 3 only, a string value.
class NXSchema_AttrAttribute_AttrAttribute : public virtual NXSchema_Meta_SubObject
{
public:
  //! Stored as 16 bits at version 1, as 32 bits from version 2.
  typedef boost::variant<std::int16_t, std::int32_t> Number;

  NXSchema_AttrAttribute_AttrAttribute() = default;
  ~NXSchema_AttrAttribute_AttrAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the sub-object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! No superclass part: subObject, then at version 3 strings, then number in the width of the version.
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
  boost::intrusive_ptr<NXSchema_Meta_SubObject> subObject;
  Number number = std::int16_t(0);
  std::shared_ptr<NXSchema_Strings> strings;
};

} // namespace internal
} // namespace telva

#endif
