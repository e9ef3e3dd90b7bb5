#ifndef _NXSchema_OCC_OCCPart_HeaderFile
#define _NXSchema_OCC_OCCPart_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_Meta_VersionedObject.hxx>
#include <NXSchema_Strings.hxx>
#include <NXSchema_Tag.hxx>
#include <NXSchema_Vector.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace telva {
namespace internal {

//! The part of an NX file, in its structure partition: the start of the product structure (rootOccurrence)
//! and of the part's component instances (firstInstance). The other fields are read and kept, not interpreted.
//! References are not owned; the sub-objects are.
class NXSchema_OCC_OCCPart : public virtual NXSchema_Meta_VersionedObject
{
public:
  NXSchema_OCC_OCCPart() = default;
  ~NXSchema_OCC_OCCPart() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the versioned-object part, then the references and subObject; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then the own fields in the stored order of the version's layout.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  NXSchema_BaseEntity* link1 = nullptr;
  //! First component instance; the others follow through each instance's nextInstance.
  NXSchema_BaseEntity* firstInstance = nullptr;
  NXSchema_BaseEntity* link2 = nullptr;
  NXSchema_BaseEntity* link3 = nullptr;
  NXSchema_BaseEntity* link4 = nullptr;
  NXSchema_BaseEntity* link5 = nullptr;
  NXSchema_Tag tag;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList1;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList2;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList3;
  NXSchema_BaseEntity* link6 = nullptr;
  std::shared_ptr<NXSchema_Strings> text;
  NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>> subObjects;
  //! Stored at versions 90 to 98 only.
  NXSchema_Vector<NXSchema_BaseEntity*> linkList4;
  NXSchema_Vector<std::int32_t> intList;
  std::int32_t int32Value = 0;
  //! Stored from version 94.
  NXSchema_BaseEntity* link7 = nullptr;
  //! Stored from version 97.
  NXSchema_BaseEntity* link8 = nullptr;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList5;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList6;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList7;
  NXSchema_BaseEntity* link9 = nullptr;
  boost::intrusive_ptr<NXSchema_Meta_SubObject> subObject;
  NXSchema_BaseEntity* link10 = nullptr;
  NXSchema_BaseEntity* link11 = nullptr;
  bool flag = false;
  NXSchema_BaseEntity* link12 = nullptr;
  //! Root occurrence of the file's product structure.
  NXSchema_BaseEntity* rootOccurrence = nullptr;
  NXSchema_BaseEntity* link13 = nullptr;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList8;
  NXSchema_BaseEntity* link14 = nullptr;
  NXSchema_Vector<NXSchema_BaseEntity*> linkList9;
  NXSchema_BaseEntity* link15 = nullptr;
  NXSchema_BaseEntity* link16 = nullptr;
  NXSchema_BaseEntity* link17 = nullptr;
};

} // namespace internal
} // namespace telva

#endif
