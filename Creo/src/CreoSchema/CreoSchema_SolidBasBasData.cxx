/*
 * A leaf solid-data entity whose rel_part_eps starts at 0.0 until read. Its Accept makes a single
 * Visit call, with no sub-entities to descend into.
 */
#include <CreoSchema_SolidBasBasData.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_SolidBasBasData::CreoSchema_SolidBasBasData()
  : rel_part_eps(0.0)
{
}

//==============================================================================
CreoSchema_SolidBasBasData::~CreoSchema_SolidBasBasData() = default;

//==============================================================================
void CreoSchema_SolidBasBasData::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
