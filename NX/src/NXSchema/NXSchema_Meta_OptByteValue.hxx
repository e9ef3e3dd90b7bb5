#ifndef _NXSchema_Meta_OptByteValue_HeaderFile
#define _NXSchema_Meta_OptByteValue_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>

namespace telva {
namespace internal {

//! An optional attribute whose value is one unsigned char.
class NXSchema_Meta_OptByteValue : public NXSchema_Meta_OptAttValue
{
public:
  NXSchema_Meta_OptByteValue() = default;
  ~NXSchema_Meta_OptByteValue() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the value through the driver that the descriptor names; the value is taken
  //! only when that driver gives exactly a unsigned char.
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
  std::uint8_t value = 0;
};

} // namespace internal
} // namespace telva

#endif
