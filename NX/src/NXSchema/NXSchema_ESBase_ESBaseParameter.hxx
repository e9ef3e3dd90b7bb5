#ifndef _NXSchema_ESBase_ESBaseParameter_HeaderFile
#define _NXSchema_ESBase_ESBaseParameter_HeaderFile

#include <NXSchema_RM_RMEntity.hxx>

namespace telva {
namespace internal {

//! A record-manager entity without fields of its own, the base of the parameter classes.
class NXSchema_ESBase_ESBaseParameter : public virtual NXSchema_RM_RMEntity
{
public:
  NXSchema_ESBase_ESBaseParameter() = default;
  ~NXSchema_ESBase_ESBaseParameter() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the RM_RMEntity part; leave.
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
