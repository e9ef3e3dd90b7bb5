/*
 * Builds the file-wide part of a structured model by visiting every parsed entity.
 * BuildStructuredModel hands a part or an assembly to its own builder, and each of those builds on
 * this base. The base files colour records and element colours in visit order, and takes the
 * accuracy from solid-data records and the length factor from a length unit. It also remembers the
 * enclosing compound, so KeyOf gives sub-entities the compound's id. VisitAll does the walk, then
 * settles the model's own colour from the collected element colours and copies the name.
 */
#include <CreoModelG_BaseStructuredModelBuilder.hxx>

#include <CreoBase_Model.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>
#include <CreoModelG_StructuredAssemblyModelBuilder.hxx>
#include <CreoModelG_StructuredPartModelBuilder.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_SolidBasBasData.hxx>
#include <CreoSchema_SolidBasicData.hxx>
#include <CreoSchema_Unit.hxx>

#include <telva/Base_Helper.hxx>

#include <cmath>

namespace telva {
namespace internal {

//==============================================================================
std::shared_ptr<CreoModelG_BaseStructuredModel> BuildStructuredModel(const CreoBase_Model& theModel)
{
  if (theModel.Kind() == CreoBase_Model::ModelKind_Part) {
    return CreoModelG_StructuredPartModelBuilder::Build(theModel);
  }
  if (theModel.Kind() == CreoBase_Model::ModelKind_Assembly) {
    return CreoModelG_StructuredAssemblyModelBuilder::Build(theModel);
  }
  // No structured model is made for any other kind, so callers must handle null.
  return nullptr;
}

//==============================================================================
CreoModelG_BaseStructuredModelBuilder::CreoModelG_BaseStructuredModelBuilder(CreoModelG_BaseStructuredModel& theModel,
                                                                             const CreoBase_Model& theParsed)
  : myModel(&theModel), myParsed(&theParsed)
{
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::VisitAll()
{
  // Numbered entities go first and unnumbered ones after. Because ColorOf selects a colour by its
  // position in Colors, this order decides which record each colour index names. Keep runs before
  // Accept for each top-level entity.
  for (const CreoBase_Model::Element& anElement : myParsed->Entities().get<CreoBase_Model::ById>()) {
    // Null entries are neither kept nor visited.
    if (anElement.Entity) {
      Keep(*anElement.Entity);
      anElement.Entity->Accept(*this);
    }
  }
  for (const boost::intrusive_ptr<CreoSchema_Entity>& anEntity : myParsed->UnnumberedEntities()) {
    if (anEntity) {
      Keep(*anEntity);
      anEntity->Accept(*this);
    }
  }
  // The last element colour that names the model as a whole, with no member path, colours it.
  for (const boost::intrusive_ptr<CreoSchema_ElementColor>& anElementColor : myModel->ElementColors) {
    // Each match overwrites the last, so the last one wins. For example, whole-model element
    // colours A then B leave B's colour. A later match whose index is outside the table resets
    // both fields to null, even after an earlier match succeeded.
    if (anElementColor && CreoSchema_ElementColor::IsUndefinedElementId(anElementColor->element_id)
        && anElementColor->memb_id_tab.empty()) {
      // An index outside the colour table selects no colour, and the model keeps no half pair.
      CreoSchema_Color* aColor = myModel->ColorOf(*anElementColor);
      myModel->OwnColor = aColor;
      myModel->OwnElementColor = aColor ? anElementColor.get() : nullptr;
    }
  }
  // The name is copied after all visits.
  myModel->Name = myParsed->Name();
}

//==============================================================================
std::int32_t CreoModelG_BaseStructuredModelBuilder::OwnKeyOf(const CreoSchema_Entity& theEntity) const
{
  // An entity the parsed model gives no id, such as an unnumbered one, gets 0. The cast keeps only
  // 32 bits of the id.
  const boost::optional<std::uint64_t> anId = myParsed->FindId(&theEntity);
  return anId ? static_cast<std::int32_t>(*anId) : 0;
}

//==============================================================================
std::int32_t CreoModelG_BaseStructuredModelBuilder::KeyOf(const CreoSchema_Entity& theEntity) const
{
  // Between VisitEnter and VisitLeave of a compound, every sub-entity reports the compound's id
  // instead of its own.
  return OwnKeyOf(myCompound ? *myCompound : theEntity);
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::Visit(CreoSchema_Color& theEntity)
{
  // The position a record takes here is the colour index that element colours refer to.
  myModel->Colors.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::Visit(CreoSchema_ElementColor& theEntity)
{
  // Kept in visit order. VisitAll scans them for the whole-model colour only after every entity
  // has been visited.
  myModel->ElementColors.emplace_back(&theEntity);
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::SetAccuracy(double theValue)
{
  // The accuracy becomes a healing tolerance: a NaN, infinite or negative one is not taken.
  if (theValue != 0.0 && std::isfinite(theValue) && theValue > 0.0) {
    // Inputs such as 0.0, -0.001 or NaN leave the current value, which starts at 0.0012. When
    // several records give a valid value, the last one visited wins.
    myModel->Accuracy = theValue;
  }
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::Visit(CreoSchema_SolidBasBasData& theEntity)
{
  // Both solid-data record kinds go through the same rule.
  SetAccuracy(theEntity.rel_part_eps);
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::Visit(CreoSchema_SolidBasicData& theEntity)
{
  // Same rule as the other solid-data record. The later record visited overrides the earlier.
  SetAccuracy(theEntity.rel_part_eps);
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::Visit(CreoSchema_Unit& theEntity)
{
  // A factor that is not a positive number would flatten or poison every coordinate: the unit is ignored.
  if (theEntity.unit_type == 0 && std::isfinite(theEntity.factor) && theEntity.factor > 0.0) {
    // Only a unit of type 0 is taken, and its factor is scaled by Base_Helper::UnitCoef(3). A
    // later such unit overrides an earlier one.
    myModel->LengthFactor = Base_Helper::UnitCoef(3) * theEntity.factor;
  }
}

//==============================================================================
bool CreoModelG_BaseStructuredModelBuilder::VisitEnter(CreoSchema_CompoundEntity& theEntity)
{
  // Only one compound is held. Entering another replaces it, and VisitLeave resets it to null
  // rather than to an outer compound.
  myCompound = &theEntity;
  return true;
}

//==============================================================================
void CreoModelG_BaseStructuredModelBuilder::VisitLeave(CreoSchema_CompoundEntity&)
{
  myCompound = nullptr;
}

} // namespace internal
} // namespace telva
