#ifndef _NXSchema_Meta_OptAttValue_HeaderFile
#define _NXSchema_Meta_OptAttValue_HeaderFile

#include <NXRM_AttributeDescriptor.hxx>
#include <NXSchema_Meta_SubObject.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! One element of an entity's chain of optional attributes: it names its attribute through a copy of an
//! attribute-table entry and owns the rest of the chain. The typed value classes derive from it.
class NXSchema_Meta_OptAttValue : public NXSchema_Meta_SubObject
{
public:
  NXSchema_Meta_OptAttValue() = default;
  //! Releases the rest of the chain element by element, so a long chain does not nest destructors.
  ~NXSchema_Meta_OptAttValue() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true, next when not null; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! Reads next (the whole record of the next element) and then descriptor; no superclass part.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }

  //! The attribute part that every value class reads first, through this class's driver directly.
  static void ParseAttributePart(Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                 const NXRM_ParserContext& theContext);

public:
  boost::intrusive_ptr<NXSchema_Meta_SubObject> next;
  AttributeDescriptor descriptor;
};

} // namespace internal
} // namespace telva

#endif
