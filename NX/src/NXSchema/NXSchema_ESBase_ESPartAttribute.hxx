#ifndef _NXSchema_ESBase_ESPartAttribute_HeaderFile
#define _NXSchema_ESBase_ESPartAttribute_HeaderFile

#include <NXSchema_OptAttTable.hxx>
#include <NXSchema_RM_RMDisplayableEntity.hxx>

#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! A displayable entity of a part's attributes: two string values from version 15, and from version 14 one
//! optional attribute that refers to objects.
class NXSchema_ESBase_ESPartAttribute : public virtual NXSchema_RM_RMDisplayableEntity
{
public:
  NXSchema_ESBase_ESPartAttribute() = default;
  ~NXSchema_ESBase_ESPartAttribute() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the displayable-entity part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The displayable-entity part through the class table, then from version 15 strings2 and strings1.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  //! From version 14 the class's attribute: one reference.
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  //! From version 14 the class's attribute: an optional vector of references.
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);
  //! The attribute table; no file seen carries the attribute, so its name is empty and never matches.
  static const NXSchema_OptAttTable::Row& Attribute();

public:
  std::shared_ptr<NXSchema_Strings> strings1;
  std::shared_ptr<NXSchema_Strings> strings2;
};

} // namespace internal
} // namespace telva

#endif
