#ifndef _NXSchema_RM_RMStringRecordArea_HeaderFile
#define _NXSchema_RM_RMStringRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! An area of one string value.
class NXSchema_RM_RMStringRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMStringRecordArea() = default;
  ~NXSchema_RM_RMStringRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then strings.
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
  std::shared_ptr<NXSchema_Strings> strings;
};

} // namespace internal
} // namespace telva

#endif
