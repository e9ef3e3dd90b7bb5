#ifndef _NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute_HeaderFile
#define _NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute_HeaderFile

#include <NXSchema_AttrNullTAttribute_AttrNullTAttribute.hxx>

namespace telva {
namespace internal {

//! An attribute without a value or fields of its own.
class NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute : public NXSchema_AttrNullTAttribute_AttrNullTAttribute
{
public:
  NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute() = default;
  ~NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrNullTAttribute part; leave.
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
