#ifndef _NXSchema_RMComplex_BBOXVL_HeaderFile
#define _NXSchema_RMComplex_BBOXVL_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

namespace telva {
namespace internal {

//! A bounding-box record: sixteen doubles.
class NXSchema_RMComplex_BBOXVL : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_BBOXVL() = default;
  ~NXSchema_RMComplex_BBOXVL() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then values1, values2, values3, value4; the same at every version.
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
  double values1[3] = {};
  double values2[3] = {};
  double values3[9] = {};
  double value4 = 0.0;
};

} // namespace internal
} // namespace telva

#endif
