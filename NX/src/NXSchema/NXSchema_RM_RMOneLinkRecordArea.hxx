#ifndef _NXSchema_RM_RMOneLinkRecordArea_HeaderFile
#define _NXSchema_RM_RMOneLinkRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>

namespace telva {
namespace internal {

//! An area of one reference, not owned (a facet body's link to its solid body).
class NXSchema_RM_RMOneLinkRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMOneLinkRecordArea() = default;
  ~NXSchema_RM_RMOneLinkRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part, then the referenced object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then link.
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
  NXSchema_BaseEntity* link = nullptr;
};

} // namespace internal
} // namespace telva

#endif
