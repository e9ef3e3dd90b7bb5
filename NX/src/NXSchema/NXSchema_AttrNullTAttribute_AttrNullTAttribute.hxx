#ifndef _NXSchema_AttrNullTAttribute_AttrNullTAttribute_HeaderFile
#define _NXSchema_AttrNullTAttribute_AttrNullTAttribute_HeaderFile

#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>

namespace telva {
namespace internal {

//! An attribute without a value.
class NXSchema_AttrNullTAttribute_AttrNullTAttribute : public virtual NXSchema_AttrTAttribute_AttrTAttribute
{
public:
  NXSchema_AttrNullTAttribute_AttrNullTAttribute() = default;
  ~NXSchema_AttrNullTAttribute_AttrNullTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrTAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table; nothing of its own.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }
};

} // namespace internal
} // namespace telva

#endif
