#ifndef _NXSchema_FACET_FACETBody_HeaderFile
#define _NXSchema_FACET_FACETBody_HeaderFile

#include <NXSchema_RM_RMDisplayableEntity.hxx>

namespace telva {
namespace internal {

//! A body stored as facets rather than B-rep; the values of its own part are read and kept, not interpreted.
class NXSchema_FACET_FACETBody : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_FACET_FACETBody() = default;
  ~NXSchema_FACET_FACETBody() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then intValue, the two shorts (from 34) and the three flags.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  //! Stored from version 34.
  std::int16_t shortValue1 = 0;
  bool flag1 = false;
  std::int32_t intValue = 0;
  bool flag2 = false;
  bool flag3 = false;
  //! Stored from version 34.
  std::int16_t shortValue2 = 0;
};

} // namespace internal
} // namespace telva

#endif
