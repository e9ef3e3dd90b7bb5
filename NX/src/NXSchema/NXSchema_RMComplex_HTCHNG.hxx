#ifndef _NXSchema_RMComplex_HTCHNG_HeaderFile
#define _NXSchema_RMComplex_HTCHNG_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

namespace telva {
namespace internal {

//! A hatching record: an integer and four doubles.
class NXSchema_RMComplex_HTCHNG : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_HTCHNG() = default;
  ~NXSchema_RMComplex_HTCHNG() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then values, intValue; the same at every version.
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
  double values[4] = {};
};

} // namespace internal
} // namespace telva

#endif
