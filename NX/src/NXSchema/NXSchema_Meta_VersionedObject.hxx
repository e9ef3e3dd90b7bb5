#ifndef _NXSchema_Meta_VersionedObject_HeaderFile
#define _NXSchema_Meta_VersionedObject_HeaderFile

#include <NXSchema_BaseEntity.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! Root of the record-manager entities and of the part: two stored 16-bit values.
class NXSchema_Meta_VersionedObject : public NXSchema_BaseEntity
{
public:
  NXSchema_Meta_VersionedObject() = default;
  ~NXSchema_Meta_VersionedObject() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! This class's walk: enter and leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  //! NX class name of the drivers (without prefix).
  static const char* NXClassName();
  //! Reads secondShort, then firstShort; no superclass part.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  //! The class knows no optional attribute.
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }

public:
  std::int16_t firstShort = 0;
  std::int16_t secondShort = 0;
};

} // namespace internal
} // namespace telva

#endif
