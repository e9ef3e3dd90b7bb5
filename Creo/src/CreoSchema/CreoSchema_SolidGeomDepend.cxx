/*
 * A leaf entity holding the solid's geometry dependencies. Both pointers start null and are not
 * owned, and first_lo_ptr starts at 0.
 */
#include <CreoSchema_SolidGeomDepend.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_SolidGeomDepend::CreoSchema_SolidGeomDepend()
  : frst_geom_ptr(nullptr),
    first_quilt_ptr(nullptr),
    first_lo_ptr(0)
{
}

//==============================================================================
CreoSchema_SolidGeomDepend::~CreoSchema_SolidGeomDepend() = default;

//==============================================================================
void CreoSchema_SolidGeomDepend::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Neither the first face nor the first quilt is followed from here.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
