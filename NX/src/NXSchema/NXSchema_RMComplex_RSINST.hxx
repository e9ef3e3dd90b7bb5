#ifndef _NXSchema_RMComplex_RSINST_HeaderFile
#define _NXSchema_RMComplex_RSINST_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A record of a reference and two string values; the second declared text is stored first.
class NXSchema_RMComplex_RSINST : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_RSINST() = default;
  ~NXSchema_RMComplex_RSINST() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part, then the referenced object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then reference, text2, text1; the same at every version.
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
  NXSchema_BaseEntity* reference = nullptr;
  std::shared_ptr<NXSchema_Strings> text1;
  std::shared_ptr<NXSchema_Strings> text2;
};

} // namespace internal
} // namespace telva

#endif
