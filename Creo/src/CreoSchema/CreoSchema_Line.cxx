/*
 * A leaf straight segment whose end points stay empty until they are read. flip starts at 1, which
 * runs the segment from end1 to end2.
 */
#include <CreoSchema_Line.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Line::CreoSchema_Line()
  : flip(1)
{
}

//==============================================================================
CreoSchema_Line::~CreoSchema_Line() = default;

//==============================================================================
void CreoSchema_Line::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // A leaf visit, with no sub-entities to descend into.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
