#ifndef _NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute_HeaderFile
#define _NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute_HeaderFile

#include <NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! An attribute without a value, with one more string value.
class NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute : public NXSchema_AttrLWNullTAttribute_AttrLWNullTAttribute
{
public:
  NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute() = default;
  ~NXSchema_AttrLWNullCAttribute_AttrLWNullCAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrLWNullTAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then cStrings.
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
  std::shared_ptr<NXSchema_Strings> cStrings;
};

} // namespace internal
} // namespace telva

#endif
