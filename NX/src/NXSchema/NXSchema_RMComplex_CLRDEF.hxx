#ifndef _NXSchema_RMComplex_CLRDEF_HeaderFile
#define _NXSchema_RMComplex_CLRDEF_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A colour definition: red, green and blue components, a name and an integer. Its position in the colour
//! table's area is the colour number that displayable entities carry.
class NXSchema_RMComplex_CLRDEF : public virtual NXSchema_RM_RMComplexRecord
{
public:
  NXSchema_RMComplex_CLRDEF() = default;
  ~NXSchema_RMComplex_CLRDEF() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then red, green, blue, name, intValue; the same at every version.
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
  double blue = 0.0;
  std::shared_ptr<NXSchema_Strings> name;
  double green = 0.0;
  std::int32_t intValue = 0;
  double red = 0.0;
};

} // namespace internal
} // namespace telva

#endif
