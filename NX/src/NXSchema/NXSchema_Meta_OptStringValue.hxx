#ifndef _NXSchema_Meta_OptStringValue_HeaderFile
#define _NXSchema_Meta_OptStringValue_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! An optional attribute whose value is one string value. NX 2406 keeps the checksum of a JT facet body in
//! one; without it such a body could not be read past its record-manager part.
class NXSchema_Meta_OptStringValue : public NXSchema_Meta_OptAttValue
{
public:
  NXSchema_Meta_OptStringValue() = default;
  ~NXSchema_Meta_OptStringValue() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the value through the driver that the descriptor names; the value is taken
  //! only when that driver gives exactly a string value.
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
  std::shared_ptr<NXSchema_Strings> value;
};

} // namespace internal
} // namespace telva

#endif
