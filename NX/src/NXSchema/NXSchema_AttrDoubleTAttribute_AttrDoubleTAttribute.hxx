#ifndef _NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute_HeaderFile
#define _NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute_HeaderFile

#include <NXSchema_AttrTAttribute_AttrTAttribute.hxx>

namespace telva {
namespace internal {

//! A double attribute with a reference; the double is stored first.
class NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute : public virtual NXSchema_AttrTAttribute_AttrTAttribute
{
public:
  NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute() = default;
  ~NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrTAttribute part, then reference; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then value, reference.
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
  NXSchema_BaseEntity* reference = nullptr;
  double value = 0.0;
};

} // namespace internal
} // namespace telva

#endif
