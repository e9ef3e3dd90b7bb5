#ifndef _NXSchema_Meta_OptPointerValues_HeaderFile
#define _NXSchema_Meta_OptPointerValues_HeaderFile

#include <NXSchema_Meta_OptAttValue.hxx>
#include <NXSchema_Vector.hxx>

#include <boost/variant.hpp>

namespace telva {
namespace internal {

//! An optional attribute whose value is a vector of references (alternative 0, not owned) or of embedded
//! sub-objects (alternative 1, owned).
class NXSchema_Meta_OptPointerValues : public NXSchema_Meta_OptAttValue
{
public:
  typedef boost::variant<NXSchema_Vector<NXSchema_BaseEntity*>,
                         NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>>>
    Values;

  NXSchema_Meta_OptPointerValues() = default;
  ~NXSchema_Meta_OptPointerValues() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, the attribute part and then each non-null held object; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The attribute part, then the array value through the driver that the descriptor names; a vector of
  //! references becomes alternative 0, a vector of sub-objects alternative 1, anything else leaves values.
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
  Values values;
};

} // namespace internal
} // namespace telva

#endif
