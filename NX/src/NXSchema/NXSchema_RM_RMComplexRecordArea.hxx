#ifndef _NXSchema_RM_RMComplexRecordArea_HeaderFile
#define _NXSchema_RM_RMComplexRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_Vector.hxx>

namespace telva {
namespace internal {

//! An area of embedded complex records, in stored order (the colour table keeps its colour definitions in one).
class NXSchema_RM_RMComplexRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMComplexRecordArea() = default;
  ~NXSchema_RM_RMComplexRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then records.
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
  NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>> records;
};

} // namespace internal
} // namespace telva

#endif
