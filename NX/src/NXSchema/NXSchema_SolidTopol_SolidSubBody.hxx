#ifndef _NXSchema_SolidTopol_SolidSubBody_HeaderFile
#define _NXSchema_SolidTopol_SolidSubBody_HeaderFile

#include <NXSchema_SolidTopol_SolidTopol.hxx>

namespace telva {
namespace internal {

//! The topology below the body level (faces and edges): a reference to another object (not owned).
class NXSchema_SolidTopol_SolidSubBody : public virtual NXSchema_SolidTopol_SolidTopol
{
public:
  NXSchema_SolidTopol_SolidSubBody() = default;
  ~NXSchema_SolidTopol_SolidSubBody() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the topology part, then subBodyReference; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then subBodyReference.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  NXSchema_BaseEntity* subBodyReference = nullptr;
};

} // namespace internal
} // namespace telva

#endif
