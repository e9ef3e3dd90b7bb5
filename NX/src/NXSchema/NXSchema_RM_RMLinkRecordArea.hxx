#ifndef _NXSchema_RM_RMLinkRecordArea_HeaderFile
#define _NXSchema_RM_RMLinkRecordArea_HeaderFile

#include <NXSchema_RM_RMRecordArea.hxx>
#include <NXSchema_Vector.hxx>

namespace telva {
namespace internal {

//! An area of references to objects of the partition (not owned); an element may be null.
class NXSchema_RM_RMLinkRecordArea : public virtual NXSchema_RM_RMRecordArea
{
public:
  NXSchema_RM_RMLinkRecordArea() = default;
  ~NXSchema_RM_RMLinkRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the area part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The area part through the class table, then links.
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
  NXSchema_Vector<NXSchema_BaseEntity*> links;
};

} // namespace internal
} // namespace telva

#endif
