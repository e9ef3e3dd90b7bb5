#ifndef _NXSchema_OCCBasicInstance_OCCBasicInstance_HeaderFile
#define _NXSchema_OCCBasicInstance_OCCBasicInstance_HeaderFile

#include <NXSchema_OCC_OCCInstance.hxx>

namespace telva {
namespace internal {

//! An instance without stored fields of its own: its record is the instance part that the class table names.
class NXSchema_OCCBasicInstance_OCCBasicInstance : public NXSchema_OCC_OCCInstance
{
public:
  NXSchema_OCCBasicInstance_OCCBasicInstance() = default;
  ~NXSchema_OCCBasicInstance_OCCBasicInstance() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the instance's walk; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part (an instance driver) and the class check.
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
