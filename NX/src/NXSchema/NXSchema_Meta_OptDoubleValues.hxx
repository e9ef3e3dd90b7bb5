#ifndef _NXSchema_Meta_OptDoubleValues_HeaderFile
#define _NXSchema_Meta_OptDoubleValues_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Vector.hxx>

namespace telva {
namespace internal {

//! An optional attribute whose value is a vector of doubles.
class NXSchema_Meta_OptDoubleValues : public NXSchema_Meta_OptAttValue
{
public:
  NXSchema_Meta_OptDoubleValues() = default;
  ~NXSchema_Meta_OptDoubleValues() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the array value through the driver that the descriptor names; taken only
  //! when that driver gives a vector of doubles.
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
  NXSchema_Vector<double> values;
};

} // namespace internal
} // namespace telva

#endif
