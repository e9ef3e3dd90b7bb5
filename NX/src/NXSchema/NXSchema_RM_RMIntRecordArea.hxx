#ifndef _NXSchema_RM_RMIntRecordArea_HeaderFile
#define _NXSchema_RM_RMIntRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_Vector.hxx>

namespace telva {
namespace internal {

//! An area of 32-bit integers (the layer parameter keeps its layer bits in one).
class NXSchema_RM_RMIntRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMIntRecordArea() = default;
  ~NXSchema_RM_RMIntRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then values.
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
  NXSchema_Vector<std::int32_t> values;
};

} // namespace internal
} // namespace telva

#endif
