#ifndef _NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute_HeaderFile
#define _NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute_HeaderFile

#include <NXSchema_AttrStringTAttribute_AttrStringTAttribute.hxx>

namespace telva {
namespace internal {

//! A string attribute with two references; the second declared one is stored first.
class NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute : public virtual NXSchema_AttrStringTAttribute_AttrStringTAttribute
{
public:
  NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute() = default;
  ~NXSchema_AttrHWStringTAttribute_AttrHWStringTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrStringTAttribute part, then reference2, then reference1; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then reference2, reference1.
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
  NXSchema_BaseEntity* reference1 = nullptr;
  NXSchema_BaseEntity* reference2 = nullptr;
};

} // namespace internal
} // namespace telva

#endif
