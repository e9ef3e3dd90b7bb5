/*
 * A leaf assembly member. type starts at 0, which matches neither the assembly (1) nor the part
 * (2) value until it is read; the axes and the origin start as zero vectors.
 */
#include <CreoSchema_Member.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Member::CreoSchema_Member()
  : type(0),
    e1{{0.0, 0.0, 0.0}},
    e2{{0.0, 0.0, 0.0}},
    e3{{0.0, 0.0, 0.0}},
    origin{{0.0, 0.0, 0.0}}
{
}

//==============================================================================
CreoSchema_Member::~CreoSchema_Member() = default;

//==============================================================================
void CreoSchema_Member::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // The names and placement are plain values, so a single Visit covers the whole member.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
