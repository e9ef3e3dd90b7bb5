#ifndef _NXSchema_LAYER_LAYERParameter_HeaderFile
#define _NXSchema_LAYER_LAYERParameter_HeaderFile

#include <NXSchema_ESBase_ESBaseParameter.hxx>

namespace telva {
namespace internal {

//! The layer settings of a part. Its layer bits are the integer record area of type 65600; it stores nothing
//! of its own.
class NXSchema_LAYER_LAYERParameter : public NXSchema_ESBase_ESBaseParameter
{
public:
  NXSchema_LAYER_LAYERParameter() = default;
  ~NXSchema_LAYER_LAYERParameter() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the ESBase_ESBaseParameter part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table and the class check; nothing of its own.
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
