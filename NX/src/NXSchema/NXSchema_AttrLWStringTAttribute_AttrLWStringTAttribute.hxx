#ifndef _NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute_HeaderFile
#define _NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute_HeaderFile

#include <NXSchema_AttrStringTAttribute_AttrStringTAttribute.hxx>

namespace telva {
namespace internal {

//! A string attribute without fields of its own.
class NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute : public virtual NXSchema_AttrStringTAttribute_AttrStringTAttribute
{
public:
  NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute() = default;
  ~NXSchema_AttrLWStringTAttribute_AttrLWStringTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrStringTAttribute part; leave.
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
