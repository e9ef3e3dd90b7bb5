#ifndef _NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute_HeaderFile
#define _NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute_HeaderFile

#include <NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A double attribute with one more string value.
class NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute : public NXSchema_AttrLWDoubleTAttribute_AttrLWDoubleTAttribute
{
public:
  NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute() = default;
  ~NXSchema_AttrLWDoubleCAttribute_AttrLWDoubleCAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the AttrLWDoubleTAttribute part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table, then cStrings.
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
  std::shared_ptr<NXSchema_Strings> cStrings;
};

} // namespace internal
} // namespace telva

#endif
