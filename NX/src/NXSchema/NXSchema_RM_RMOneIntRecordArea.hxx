#ifndef _NXSchema_RM_RMOneIntRecordArea_HeaderFile
#define _NXSchema_RM_RMOneIntRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>

namespace telva {
namespace internal {

//! An area of one 32-bit integer.
class NXSchema_RM_RMOneIntRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMOneIntRecordArea() = default;
  ~NXSchema_RM_RMOneIntRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then value.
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
  std::int32_t value = 0;
};

} // namespace internal
} // namespace telva

#endif
