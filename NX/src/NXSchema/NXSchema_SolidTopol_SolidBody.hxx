#ifndef _NXSchema_SolidTopol_SolidBody_HeaderFile
#define _NXSchema_SolidTopol_SolidBody_HeaderFile

#include <NXSchema_SolidTopol_SolidTopol.hxx>

namespace telva {
namespace internal {

//! A solid body: its number (the Parasolid body's "body_id") and its topology set, whose members are the
//! body's faces and edges. The sub-objects are owned.
class NXSchema_SolidTopol_SolidBody : public virtual NXSchema_SolidTopol_SolidTopol
{
public:
  NXSchema_SolidTopol_SolidBody() = default;
  ~NXSchema_SolidTopol_SolidBody() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the topology part, then topologySet, auxSubObjectB, auxSubObjectA; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then topologySet, auxSubObjectB, auxSubObjectA, bodyId, and bodyFlag from 21.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  //! An ordered set whose members are the body's topology objects.
  boost::intrusive_ptr<NXSchema_Meta_SubObject> topologySet;
  boost::intrusive_ptr<NXSchema_Meta_SubObject> auxSubObjectA;
  //! Stored from version 21.
  bool bodyFlag = false;
  //! The first value of the Parasolid body's "body_id" attribute.
  std::int32_t bodyId = 0;
  boost::intrusive_ptr<NXSchema_Meta_SubObject> auxSubObjectB;
};

} // namespace internal
} // namespace telva

#endif
