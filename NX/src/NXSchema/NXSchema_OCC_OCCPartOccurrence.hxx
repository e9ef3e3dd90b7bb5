#ifndef _NXSchema_OCC_OCCPartOccurrence_HeaderFile
#define _NXSchema_OCC_OCCPartOccurrence_HeaderFile

#include <NXSchema_RM_RMDisplayableEntity.hxx>
#include <NXSchema_Strings.hxx>
#include <NXSchema_Tag.hxx>

#include <memory>

namespace telva {
namespace internal {

//! A node of the occurrence tree of a structure partition: its children (firstChild, then each child's
//! nextSibling), the instance that places it (instanceTag, an object id), its entity occurrences and colour
//! override flag. References are not owned.
class NXSchema_OCC_OCCPartOccurrence : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_OCC_OCCPartOccurrence() = default;
  ~NXSchema_OCC_OCCPartOccurrence() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable part, then firstChild, nextSibling, firstEntityOccurrence,
  //! link2, link3, link1; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then the own fields; text1 is stored from version 109, byte1 replaces flag1 from 111,
  //! and version 114 (NX 2406) adds tag4 after text1.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  NXSchema_BaseEntity* firstChild = nullptr;
  NXSchema_BaseEntity* link1 = nullptr;
  //! Bit 0: the occurrence's colorIndex overrides the colours of the placed part.
  std::int16_t occurrenceFlags = 0;
  NXSchema_BaseEntity* firstEntityOccurrence = nullptr;
  double doubleBlock[16] = {};
  //! Object id of the occurrence's instance in the same partition.
  NXSchema_Tag instanceTag;
  NXSchema_Tag tag1;
  //! Stored from version 111.
  std::uint8_t byte1 = 0;
  //! Stored from version 109.
  std::shared_ptr<NXSchema_Strings> text1;
  std::int32_t int32Value = 0;
  std::shared_ptr<NXSchema_Strings> text2;
  NXSchema_BaseEntity* nextSibling = nullptr;
  NXSchema_BaseEntity* link2 = nullptr;
  NXSchema_BaseEntity* link3 = nullptr;
  NXSchema_Tag tag2;
  NXSchema_Tag tag3;
  std::shared_ptr<NXSchema_Strings> text3;
  std::uint8_t byte2 = 0;
  //! Stored up to version 110.
  bool flag1 = false;
  //! Stored from version 114, between text1 and instanceTag; -1 in every sample record.
  NXSchema_Tag tag4;
};

} // namespace internal
} // namespace telva

#endif
