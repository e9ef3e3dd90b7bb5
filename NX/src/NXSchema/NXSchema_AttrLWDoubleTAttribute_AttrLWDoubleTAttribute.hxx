#ifndef _NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute_HeaderFile
#define _NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute_HeaderFile

#include <NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute.hxx>

namespace telva {
namespace internal {

//! A double attribute without fields of its own.
class NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute : public NXSchema_AttrDoubleTAttribute_AttrDoubleTAttribute
{
public:
  NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute() = default;
  ~NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrDoubleTAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table; nothing of its own.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }
};

} // namespace internal
} // namespace telva

#endif
