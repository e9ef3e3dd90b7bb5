#ifndef _NXSchema_RMComplex_ATTRBT_HeaderFile
#define _NXSchema_RMComplex_ATTRBT_HeaderFile

#include <NXSchema_RMComplex_ESUserAttribute.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! An attribute record: an integer and two string values.
class NXSchema_RMComplex_ATTRBT : public NXSchema_RMComplex_ESUserAttribute,
                                  public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_ATTRBT() = default;
  ~NXSchema_RMComplex_ATTRBT() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the user-attribute part, then the complex-record part once more; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then text1, text2, intValue; the same at every version.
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
  std::shared_ptr<NXSchema_Strings> text1;
  std::shared_ptr<NXSchema_Strings> text2;
};

} // namespace internal
} // namespace telva

#endif
