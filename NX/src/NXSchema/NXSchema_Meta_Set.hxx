#ifndef _NXSchema_Meta_Set_HeaderFile
#define _NXSchema_Meta_Set_HeaderFile

#include <NXSchema_BaseEntity.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! A top-level set object of a partition.
class NXSchema_Meta_Set : public virtual NXSchema_BaseEntity
{
public:
  NXSchema_Meta_Set() = default;
  ~NXSchema_Meta_Set() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! This class's walk: enter and leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! Reads setInt; no superclass part.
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
  std::int32_t setInt = 0;
};

} // namespace internal
} // namespace telva

#endif
