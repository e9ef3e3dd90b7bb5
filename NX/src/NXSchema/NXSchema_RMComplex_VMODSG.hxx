#ifndef _NXSchema_RMComplex_VMODSG_HeaderFile
#define _NXSchema_RMComplex_VMODSG_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

namespace telva {
namespace internal {

//! A view-modification record: four integers and a reference, stored as its twin's.
class NXSchema_RMComplex_VMODSG : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_VMODSG() = default;
  ~NXSchema_RMComplex_VMODSG() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part, then the referenced object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then reference, values; the same at every version.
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
  std::int32_t values[4] = {};
  NXSchema_BaseEntity* reference = nullptr;
};

} // namespace internal
} // namespace telva

#endif
