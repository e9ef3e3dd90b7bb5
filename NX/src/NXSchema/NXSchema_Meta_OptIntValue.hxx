#ifndef _NXSchema_Meta_OptIntValue_HeaderFile
#define _NXSchema_Meta_OptIntValue_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>

namespace telva {
namespace internal {

//! An optional attribute whose value is one int.
class NXSchema_Meta_OptIntValue : public NXSchema_Meta_OptAttValue
{
public:
  NXSchema_Meta_OptIntValue() = default;
  ~NXSchema_Meta_OptIntValue() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the value through the driver that the descriptor names; the value is taken
  //! only when that driver gives exactly a int.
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
