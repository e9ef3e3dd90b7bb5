#ifndef _NXSchema_SolidTopol_SolidFace_HeaderFile
#define _NXSchema_SolidTopol_SolidFace_HeaderFile

#include <NXSchema_SolidTopol_SolidSubBody.hxx>

namespace telva {
namespace internal {

//! A face of a solid body; matched to its Parasolid face through the topology part.
class NXSchema_SolidTopol_SolidFace : public virtual NXSchema_SolidTopol_SolidSubBody
{
public:
  NXSchema_SolidTopol_SolidFace() = default;
  ~NXSchema_SolidTopol_SolidFace() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the sub-body part, then faceReference; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then faceReference (from version 15) and faceShort.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  //! Stored from version 15; not owned.
  NXSchema_BaseEntity* faceReference = nullptr;
  std::int16_t faceShort = 0;
};

} // namespace internal
} // namespace telva

#endif
