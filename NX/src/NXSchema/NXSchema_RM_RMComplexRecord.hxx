#ifndef _NXSchema_RM_RMComplexRecord_HeaderFile
#define _NXSchema_RM_RMComplexRecord_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! Base of the small typed records that complex record areas embed; it stores nothing itself.
class NXSchema_RM_RMComplexRecord : public virtual NXSchema_Meta_SubObject
{
public:
  NXSchema_RM_RMComplexRecord() = default;
  ~NXSchema_RM_RMComplexRecord() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter and leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The class check only: no superclass part, no field.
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
