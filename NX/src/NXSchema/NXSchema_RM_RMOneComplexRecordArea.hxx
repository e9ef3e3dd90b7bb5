#ifndef _NXSchema_RM_RMOneComplexRecordArea_HeaderFile
#define _NXSchema_RM_RMOneComplexRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>

namespace telva {
namespace internal {

//! An area of one embedded complex record.
class NXSchema_RM_RMOneComplexRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMOneComplexRecordArea() = default;
  ~NXSchema_RM_RMOneComplexRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part, then the record; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then record.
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
  boost::intrusive_ptr<NXSchema_Meta_SubObject> record;
};

} // namespace internal
} // namespace telva

#endif
