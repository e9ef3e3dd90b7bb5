#ifndef _NXSchema_RMComplex_ATTDIS_HeaderFile
#define _NXSchema_RMComplex_ATTDIS_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

namespace telva {
namespace internal {

//! A display record of an attribute: three doubles, a reference and an integer.
class NXSchema_RMComplex_ATTDIS : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_ATTDIS() = default;
  ~NXSchema_RMComplex_ATTDIS() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part, then the referenced object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then values, reference, intValue; the same at every version.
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
  double values[3] = {};
  std::int32_t intValue = 0;
  NXSchema_BaseEntity* reference = nullptr;
};

} // namespace internal
} // namespace telva

#endif
