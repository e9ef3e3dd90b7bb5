#ifndef _NXSchema_SO_SO_HeaderFile
#define _NXSchema_SO_SO_HeaderFile

#include <NXSchema_RM_RMDisplayableEntity.hxx>

namespace telva {
namespace internal {

//! The SO parameter record: a displayable entity that adds, by version, an int32 and an owned sub-object.
class NXSchema_SO_SO : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_SO_SO() = default;
  ~NXSchema_SO_SO() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable part, then soSubObject; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then soSubObject (from 17) and soValue (from 14).
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  //! Stored from version 14.
  std::int32_t soValue = 0;
  //! Stored from version 17.
  boost::intrusive_ptr<NXSchema_Meta_SubObject> soSubObject;
};

} // namespace internal
} // namespace telva

#endif
