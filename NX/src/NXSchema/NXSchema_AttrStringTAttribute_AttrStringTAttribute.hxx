#ifndef _NXSchema_AttrStringTAttribute_AttrStringTAttribute_HeaderFile
#define _NXSchema_AttrStringTAttribute_AttrStringTAttribute_HeaderFile

#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A string attribute.
class NXSchema_AttrStringTAttribute_AttrStringTAttribute : public virtual NXSchema_AttrTAttribute_AttrTAttribute
{
public:
  NXSchema_AttrStringTAttribute_AttrStringTAttribute() = default;
  ~NXSchema_AttrStringTAttribute_AttrStringTAttribute() override;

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
  std::shared_ptr<NXSchema_Strings> value;
};

} // namespace internal
} // namespace telva

#endif
