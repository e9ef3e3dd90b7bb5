/*
 * Declares the part-file builder: it overrides the base structured-model builder's callback for
 * each entity kind the part model keeps, and has a private constructor, so a model is only made
 * through the static Build.
 */
#ifndef _CreoModelG_StructuredPartModelBuilder_HeaderFile
#define _CreoModelG_StructuredPartModelBuilder_HeaderFile

#include <CreoModelG_BaseStructuredModelBuilder.hxx>

namespace telva {
namespace internal {

class CreoModelG_StructuredPartModel;

//! Files the entities of a part file: faces by id, edges, quilts, polygon segments, geometry lists.
class CreoModelG_StructuredPartModelBuilder : public CreoModelG_BaseStructuredModelBuilder
{
public:
  // Returns the filled model; the builder that filled it no longer exists.
  static std::shared_ptr<CreoModelG_StructuredPartModel> Build(const CreoBase_Model& theParsed);

  void Visit(CreoSchema_Body& theEntity) override;
  void Visit(CreoSchema_Edge& theEntity) override;
  void Visit(CreoSchema_Geomlists& theEntity) override;
  void Visit(CreoSchema_PglSegment& theEntity) override;
  void Visit(CreoSchema_Quilt& theEntity) override;
  void Visit(CreoSchema_SolidGeomDepend& theEntity) override;
  bool VisitEnter(CreoSchema_Surface& theEntity) override;

private:
  CreoModelG_StructuredPartModelBuilder(const std::shared_ptr<CreoModelG_StructuredPartModel>& theResult,
                                        const CreoBase_Model& theParsed);
  // Overrides the base builder's hook; here it appends the entity to the model's Entities.
  void Keep(CreoSchema_Entity& theEntity) override;

private:
  // This shares ownership with Build's result, so the model stays alive while the builder fills
  // it.
  std::shared_ptr<CreoModelG_StructuredPartModel> myResult;
};

} // namespace internal
} // namespace telva

#endif
