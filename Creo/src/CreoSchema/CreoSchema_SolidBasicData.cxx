/*
 * A leaf entity holding the part accuracy, which starts at 0.0, the value that means no accuracy
 * was given in the file.
 */
#include <CreoSchema_SolidBasicData.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_SolidBasicData::CreoSchema_SolidBasicData()
  : rel_part_eps(0.0)
{
}

//==============================================================================
CreoSchema_SolidBasicData::~CreoSchema_SolidBasicData() = default;

//==============================================================================
void CreoSchema_SolidBasicData::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A single Visit call, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
