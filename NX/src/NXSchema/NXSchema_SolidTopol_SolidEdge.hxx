#ifndef _NXSchema_SolidTopol_SolidEdge_HeaderFile
#define _NXSchema_SolidTopol_SolidEdge_HeaderFile

#include <NXSchema_SolidTopol_SolidSubBody.hxx>

namespace telva {
namespace internal {

//! An edge of a solid body; matched to its Parasolid edge through the topology part. No field of its own.
class NXSchema_SolidTopol_SolidEdge : public virtual NXSchema_SolidTopol_SolidSubBody
{
public:
  NXSchema_SolidTopol_SolidEdge() = default;
  ~NXSchema_SolidTopol_SolidEdge() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the sub-body part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part and the class check.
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
