#ifndef _NXSchema_RM_RMRecordArea_HeaderFile
#define _NXSchema_RM_RMRecordArea_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! One typed block of an entity's extra data. The areas of an entity form a chain, each owning the next;
//! readers find an area by its type.
class NXSchema_RM_RMRecordArea : public virtual NXSchema_Meta_SubObject
{
public:
  NXSchema_RM_RMRecordArea() = default;
  //! Releases the rest of the chain area by area.
  ~NXSchema_RM_RMRecordArea() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the next area; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! nextArea (the whole stored chain after this area), then areaType; no superclass part.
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
  boost::intrusive_ptr<NXSchema_Meta_SubObject> nextArea;
  std::int32_t areaType = 0;
};

} // namespace internal
} // namespace telva

#endif
