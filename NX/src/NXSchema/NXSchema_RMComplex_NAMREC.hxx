#ifndef _NXSchema_RMComplex_NAMREC_HeaderFile
#define _NXSchema_RMComplex_NAMREC_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A name record: an integer and a string value.
class NXSchema_RMComplex_NAMREC : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_NAMREC() = default;
  ~NXSchema_RMComplex_NAMREC() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then name, intValue; the same at every version.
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
  std::int32_t intValue = 0;
  std::shared_ptr<NXSchema_Strings> name;
};

} // namespace internal
} // namespace telva

#endif
