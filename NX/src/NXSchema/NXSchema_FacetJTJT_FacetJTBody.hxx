#ifndef _NXSchema_FacetJTJT_FacetJTBody_HeaderFile
#define _NXSchema_FacetJTJT_FacetJTBody_HeaderFile

#include <NXSchema_FACET_FACETBody.hxx>
#include <NXSchema_Strings.hxx>
#include <NXSchema_Vector.hxx>

#include <memory>

namespace telva {
namespace internal {

//! A facet body whose facets are JT data kept in the file under the body's persistent id; its levels of
//! detail are owned sub-objects.
class NXSchema_FacetJTJT_FacetJTBody : public NXSchema_FACET_FACETBody
{
public:
  NXSchema_FacetJTJT_FacetJTBody() = default;
  ~NXSchema_FacetJTJT_FacetJTBody() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the facet-body part, then reference; leave. The levels are not walked.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part, then levelsOfDetail, text, reference (from 10) and intValue.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext);

public:
  std::shared_ptr<NXSchema_Strings> text;
  //! Stored from version 10; not owned.
  NXSchema_BaseEntity* reference = nullptr;
  std::int32_t intValue = 0;
  //! The levels of detail; an entry is null when its record could not be read.
  NXSchema_Vector<boost::intrusive_ptr<NXSchema_Meta_SubObject>> levelsOfDetail;
};

} // namespace internal
} // namespace telva

#endif
