#ifndef _NXSchema_Meta_OptPointerValue_HeaderFile
#define _NXSchema_Meta_OptPointerValue_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>

#include <boost/variant.hpp>

namespace telva {
namespace internal {

//! An optional attribute whose value is a reference (alternative 0, not owned) or an embedded sub-object
//! (alternative 1, owned).
class NXSchema_Meta_OptPointerValue : public NXSchema_Meta_OptAttValue
{
public:
  typedef boost::variant<NXSchema_BaseEntity*, boost::intrusive_ptr<NXSchema_Meta_SubObject>> Value;

  NXSchema_Meta_OptPointerValue() = default;
  ~NXSchema_Meta_OptPointerValue() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part and then the held object when not null; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the value through the driver that the descriptor names; a sub-object result
  //! becomes alternative 1, a reference alternative 0, anything else leaves the value.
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
  Value value = static_cast<NXSchema_BaseEntity*>(nullptr);
};

} // namespace internal
} // namespace telva

#endif
