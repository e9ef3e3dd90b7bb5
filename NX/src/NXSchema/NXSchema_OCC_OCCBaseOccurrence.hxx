#ifndef _NXSchema_OCC_OCCBaseOccurrence_HeaderFile
#define _NXSchema_OCC_OCCBaseOccurrence_HeaderFile

#include <NXSchema_RM_RMDisplayableEntity.hxx>
#include <NXSchema_Tag.hxx>

namespace telva {
namespace internal {

//! The common part of the entity occurrences: the object id of the entity the occurrence stands for, and two
//! references that are read and kept (not owned).
class NXSchema_OCC_OCCBaseOccurrence : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_OCC_OCCBaseOccurrence() = default;
  ~NXSchema_OCC_OCCBaseOccurrence() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable part, then reference1 and reference2; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then reference1, reference2 and entityTag.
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
  NXSchema_BaseEntity* reference1 = nullptr;
  //! Object id of the entity: an external entity of the same partition standing for solid topology of the
  //! placed part file.
  NXSchema_Tag entityTag;
  NXSchema_BaseEntity* reference2 = nullptr;
};

} // namespace internal
} // namespace telva

#endif
