#ifndef _NXSchema_AttrIntTAttribute_AttrIntTAttribute_HeaderFile
#define _NXSchema_AttrIntTAttribute_AttrIntTAttribute_HeaderFile

#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>

namespace telva {
namespace internal {

//! An integer attribute.
class NXSchema_AttrIntTAttribute_AttrIntTAttribute : public virtual NXSchema_AttrTAttribute_AttrTAttribute
{
public:
  NXSchema_AttrIntTAttribute_AttrIntTAttribute() = default;
  ~NXSchema_AttrIntTAttribute_AttrIntTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrTAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then value.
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
  std::int32_t value = 0;
};

} // namespace internal
} // namespace telva

#endif
