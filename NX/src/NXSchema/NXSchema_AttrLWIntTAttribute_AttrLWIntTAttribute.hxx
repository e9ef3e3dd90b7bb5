#ifndef _NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute_HeaderFile
#define _NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute_HeaderFile

#include <NXSchema_AttrIntTAttribute_AttrIntTAttribute.hxx>

namespace telva {
namespace internal {

//! An integer attribute without fields of its own.
class NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute : public NXSchema_AttrIntTAttribute_AttrIntTAttribute
{
public:
  NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute() = default;
  ~NXSchema_AttrLWIntTAttribute_AttrLWIntTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrIntTAttribute part; leave.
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
