#ifndef _NXSchema_AttrTAttribute_AttrTAttribute_HeaderFile
#define _NXSchema_AttrTAttribute_AttrTAttribute_HeaderFile

#include <NXSchema_AttrAttribute_AttrAttribute.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! An attribute with a string value of its own; the base of the typed attributes.
class NXSchema_AttrTAttribute_AttrTAttribute : public NXSchema_AttrAttribute_AttrAttribute
{
public:
  NXSchema_AttrTAttribute_AttrTAttribute() = default;
  ~NXSchema_AttrTAttribute_AttrTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then tStrings.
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
  std::shared_ptr<NXSchema_Strings> tStrings;
};

} // namespace internal
} // namespace telva

#endif
