#ifndef _NXSchema_OCC_OCCEntityOccurrence_HeaderFile
#define _NXSchema_OCC_OCCEntityOccurrence_HeaderFile

#include <NXSchema_OCC_OCCBaseOccurrence.hxx>

namespace telva {
namespace internal {

//! The occurrence of a single solid-topology entity under a part occurrence; its colour and display flags
//! apply to that entity. The occurrences of one part occurrence are chained through the RM entity's link.
class NXSchema_OCC_OCCEntityOccurrence : public NXSchema_OCC_OCCBaseOccurrence
{
public:
  NXSchema_OCC_OCCEntityOccurrence() = default;
  ~NXSchema_OCC_OCCEntityOccurrence() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the base occurrence's walk; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part and the class check; no own field.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  //! From version 83, one reference attribute.
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);
};

} // namespace internal
} // namespace telva

#endif
