#ifndef _NXSchema_RMComplex_ESUserAttribute_HeaderFile
#define _NXSchema_RMComplex_ESUserAttribute_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

namespace telva {
namespace internal {

//! A user-attribute record without fields of its own; the base of the attribute record.
class NXSchema_RMComplex_ESUserAttribute : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_ESUserAttribute() = default;
  ~NXSchema_RMComplex_ESUserAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table and the class check.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }
};

} // namespace internal
} // namespace telva

#endif
