#ifndef _NXSchema_SolidTopol_SolidTopol_HeaderFile
#define _NXSchema_SolidTopol_SolidTopol_HeaderFile

#include <NXSchema_RM_RMDisplayableEntity.hxx>

namespace telva {
namespace internal {

//! What the solid-topology objects share: the Parasolid partition and entity that the object stands for, by
//! which bodies, faces and edges are matched to the Parasolid data of the same file.
class NXSchema_SolidTopol_SolidTopol : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_SolidTopol_SolidTopol() = default;
  ~NXSchema_SolidTopol_SolidTopol() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then the partition id, entity id, Parasolid short and auxShort.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  std::int16_t auxShort = 0;
  //! Directory id of the Parasolid partition that holds the entity; 0 for none.
  std::int32_t parasolidPartitionId = 0;
  //! Identifier of the Parasolid entity inside that partition.
  std::int32_t parasolidEntityId = 0;
  std::int16_t parasolidShort = 0;
};

} // namespace internal
} // namespace telva

#endif
