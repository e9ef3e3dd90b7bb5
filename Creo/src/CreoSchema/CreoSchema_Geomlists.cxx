/*
 * A leaf entity for the solid's geometry lists: both pointers start null and both ints start at 0
 * until they are read.
 */
#include <CreoSchema_Geomlists.hxx>

#include <CreoBase_EntityVisitor.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoSchema_Geomlists::CreoSchema_Geomlists()
  : frst_geom_ptr(nullptr),
    first_quilt_ptr(nullptr),
    first_lo_ptr(0),
    last_lo_ptr(0)
{
}

//==============================================================================
CreoSchema_Geomlists::~CreoSchema_Geomlists() = default;

//==============================================================================
void CreoSchema_Geomlists::Accept(CreoBase_EntityVisitor& theVisitor)
{
  // Only the visitor's own operation runs; the first face and first quilt are not followed from
  // here.
  theVisitor.Visit(*this);
}

} // namespace internal
} // namespace telva
