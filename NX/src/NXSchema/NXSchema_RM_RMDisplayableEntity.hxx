#ifndef _NXSchema_RM_RMDisplayableEntity_HeaderFile
#define _NXSchema_RM_RMDisplayableEntity_HeaderFile

#include <NXSchema_RM_RMEntity.hxx>

#include <boost/variant.hpp>

namespace telva {
namespace internal {

//! A record-manager entity that can be shown: its colour index, display flags and layer number.
class NXSchema_RM_RMDisplayableEntity : public virtual NXSchema_RM_RMEntity
{
public:
  //! Stored as 16 bits up to version 34, as 32 bits from 35.
  typedef boost::variant<std::int16_t, std::int32_t> Flags;

  NXSchema_RM_RMDisplayableEntity() = default;
  ~NXSchema_RM_RMDisplayableEntity() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the entity part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The entity part through the class table, then the colour, layer and flags in the order of the version.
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
  //! Index into the colour table of the part; outside it, no colour.
  std::int16_t colorIndex = 0;
  //! Bit 2 set: the entity is not shown.
  Flags displayFlags = std::int16_t(0);
  //! The layer number.
  std::int16_t displayShort = 0;
};

//! Whether bit 2 of the entity's display flags is clear.
bool IsShown(const NXSchema_RM_RMDisplayableEntity& theEntity);

} // namespace internal
} // namespace telva

#endif
