#ifndef _NXSchema_OCC_OCCInstance_HeaderFile
#define _NXSchema_OCC_OCCInstance_HeaderFile

#include <NXSchema_RM_RMEntity.hxx>
#include <NXSchema_Strings.hxx>
#include <NXSchema_Tag.hxx>

#include <memory>

namespace telva {
namespace internal {

//! A component instance: places childPart under the part that holds the instance, with the name and the
//! transform that the document instance takes. The instances of a part form a chain through nextInstance.
//! References are not owned.
class NXSchema_OCC_OCCInstance : public virtual NXSchema_RM_RMEntity
{
public:
  NXSchema_OCC_OCCInstance() = default;
  ~NXSchema_OCC_OCCInstance() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the RM entity part, then link3, childPart, nextInstance, link4, link2; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then the own fields; int16Value is stored up to version 85 only.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  //! The placed part: normally an external entity standing for the part object of a referenced file.
  NXSchema_BaseEntity* childPart = nullptr;
  std::shared_ptr<NXSchema_Strings> text1;
  NXSchema_BaseEntity* link2 = nullptr;
  NXSchema_Tag tag1;
  //! The instance's name; the text " inherited" stands for no name.
  std::shared_ptr<NXSchema_Strings> name;
  //! Next instance of the same part, null at the end of the chain.
  NXSchema_BaseEntity* nextInstance = nullptr;
  NXSchema_BaseEntity* link3 = nullptr;
  //! Stored at versions 81 to 85 only.
  std::int16_t int16Value = 0;
  std::shared_ptr<NXSchema_Strings> text2;
  std::int32_t int32Value = 0;
  NXSchema_BaseEntity* link4 = nullptr;
  NXSchema_Tag tag2;
  std::shared_ptr<NXSchema_Strings> text3;
  NXSchema_Tag tag3;
  std::uint8_t byteValue = 0;
  bool flag = false;
  //! The placement, a 4 by 4 matrix row by row: rotation rows in 0-2, 4-6, 8-10; translation in 3, 7, 11.
  double transform[16] = {};
};

} // namespace internal
} // namespace telva

#endif
