/*
 * Fills a CreoModelG_StructuredPartModel from one parsed part file. Build creates the model, hands
 * it to a builder that shares ownership of it, and runs VisitAll, whose entity callbacks file each
 * entity into the model's lists and maps. Bodies, edges, polygon segments and quilts are appended
 * in the order they are met, and faces go into a map by id. Keep appends each entity it is given
 * to Entities, so the intrusive pointers there hold entities that others reach only by plain
 * pointers for as long as the model lives.
 */
#include <CreoModelG_StructuredPartModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

namespace telva {
namespace internal {

//==============================================================================
std::shared_ptr<CreoModelG_StructuredPartModel> CreoModelG_StructuredPartModelBuilder::Build(
  const CreoBase_Model& theParsed)
{
  // The model is made with the library's allocator. The builder below is a local that keeps a
  // shared reference to it, so the model outlives the builder and is returned fully filled.
  const auto aResult =
    std::allocate_shared<CreoModelG_StructuredPartModel>(Base_Allocator<CreoModelG_StructuredPartModel>());
  CreoModelG_StructuredPartModelBuilder aBuilder(aResult, theParsed);
  aBuilder.VisitAll();
  return aResult;
}

//==============================================================================
CreoModelG_StructuredPartModelBuilder::CreoModelG_StructuredPartModelBuilder(
  const std::shared_ptr<CreoModelG_StructuredPartModel>& theResult, const CreoBase_Model& theParsed)
  : CreoModelG_BaseStructuredModelBuilder(*theResult, theParsed), myResult(theResult)
{
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Keep(CreoSchema_Entity& theEntity)
{
  myResult->Entities.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_Body& theEntity)
{
  myResult->Bodies.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_Edge& theEntity)
{
  myResult->Edges.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_Geomlists& theEntity)
{
  // This is a single slot, so a later geometry lists entity replaces an earlier one.
  myResult->Geomlists = &theEntity;
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_PglSegment& theEntity)
{
  myResult->PglSegments.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_Quilt& theEntity)
{
  myResult->Quilts.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_StructuredPartModelBuilder::Visit(CreoSchema_SolidGeomDepend& theEntity)
{
  // This is a single slot too: the last solid geometry dependency met is the one kept.
  myResult->SolidGeomDepend = &theEntity;
}

//==============================================================================
bool CreoModelG_StructuredPartModelBuilder::VisitEnter(CreoSchema_Surface& theEntity)
{
  // emplace leaves an existing entry untouched, so when two face records share an id the first one
  // met stays and later ones are not in the map.
  myResult->Surfaces.emplace(KeyOf(theEntity), boost::intrusive_ptr<CreoSchema_Surface>(&theEntity));
  return false;
}

} // namespace internal
} // namespace telva
