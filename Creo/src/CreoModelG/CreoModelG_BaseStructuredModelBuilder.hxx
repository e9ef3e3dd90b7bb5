#ifndef _CreoModelG_BaseStructuredModelBuilder_HeaderFile
#define _CreoModelG_BaseStructuredModelBuilder_HeaderFile

#include <CreoBase_VoidEntityVisitor.hxx>

#include <cstdint>
#include <memory>

namespace telva {
namespace internal {

class CreoBase_Model;
class CreoModelG_BaseStructuredModel;
class CreoSchema_Entity;

//! The structured model of one parsed file: a part model for kind 0, an assembly model for kind 1, null
//! for any other kind. It carries the parsed model's name.
std::shared_ptr<CreoModelG_BaseStructuredModel> BuildStructuredModel(const CreoBase_Model& theModel);

//! What the part and assembly builders share: the colour table, the element colours, the accuracy and
//! the length factor of the file, and the compound whose sub-entities are being filed.
class CreoModelG_BaseStructuredModelBuilder : public CreoBase_VoidEntityVisitor<false>
{
public:
  void Visit(CreoSchema_Color& theEntity) override;
  void Visit(CreoSchema_ElementColor& theEntity) override;
  void Visit(CreoSchema_SolidBasBasData& theEntity) override;
  void Visit(CreoSchema_SolidBasicData& theEntity) override;
  void Visit(CreoSchema_Unit& theEntity) override;
  bool VisitEnter(CreoSchema_CompoundEntity& theEntity) override;
  void VisitLeave(CreoSchema_CompoundEntity& theEntity) override;

protected:
  CreoModelG_BaseStructuredModelBuilder(CreoModelG_BaseStructuredModel& theModel, const CreoBase_Model& theParsed);

  //! Visits every entity of the parsed model (by id, then those without one), then settles the own colour.
  void VisitAll();
  //! The id under which theEntity, or the compound being filed, stands in the parsed model; 0 when none.
  std::int32_t KeyOf(const CreoSchema_Entity& theEntity) const;
  //! The id under which theEntity itself stands in the parsed model; 0 when none.
  std::int32_t OwnKeyOf(const CreoSchema_Entity& theEntity) const;
  //! The accuracy rule of the solid-data records.
  void SetAccuracy(double theValue);
  //! Called for every top-level entity before its visit.
  virtual void Keep(CreoSchema_Entity&) {}

protected:
  CreoModelG_BaseStructuredModel* myModel;
  CreoSchema_CompoundEntity* myCompound = nullptr;
  const CreoBase_Model* myParsed;
};

} // namespace internal
} // namespace telva

#endif
