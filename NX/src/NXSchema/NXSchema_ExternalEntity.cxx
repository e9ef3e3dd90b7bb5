/*
 * Holds a reference to an object outside the current file as four stored integers, and visits only
 * itself.
 */
#include <NXSchema_ExternalEntity.hxx>

#include <NXBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

NXSchema_ExternalEntity::NXSchema_ExternalEntity(std::int32_t theRecordIndex, std::int32_t theTargetId,
                                                 std::int32_t theThirdValue, std::int32_t theFourthValue)
  : recordIndex(theRecordIndex)
  , targetId(theTargetId)
  , thirdValue(theThirdValue)
  , fourthValue(theFourthValue)
{
}

NXSchema_ExternalEntity::~NXSchema_ExternalEntity() = default;

void NXSchema_ExternalEntity::Accept(NXBase_EntityVisitor& theVisitor)
{
  // There is no base part to walk, so VisitEnter's answer is ignored and VisitLeave always
  // follows.
  theVisitor.VisitEnter(*this);
  theVisitor.VisitLeave(*this);
}

} // namespace internal
} // namespace telva
