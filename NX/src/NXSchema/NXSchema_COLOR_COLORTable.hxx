#ifndef _NXSchema_COLOR_COLORTable_HeaderFile
#define _NXSchema_COLOR_COLORTable_HeaderFile

#include <NXSchema_RM_RMEntity.hxx>

namespace telva {
namespace internal {

//! The colour table of a part. Its colours are the colour definitions of its complex record area of type
//! 1247942; it stores nothing of its own.
class NXSchema_COLOR_COLORTable : public virtual NXSchema_RM_RMEntity
{
public:
  NXSchema_COLOR_COLORTable() = default;
  ~NXSchema_COLOR_COLORTable() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the RM_RMEntity part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table and the class check; nothing of its own.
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
