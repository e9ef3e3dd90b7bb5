#ifndef _CreoSchema_Geomlists_HeaderFile
#define _CreoSchema_Geomlists_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;
class CreoSchema_Quilt;

//! The solid's geometry lists.
class CreoSchema_Geomlists : public CreoSchema_Entity
{
public:
  CreoSchema_Geomlists();
  ~CreoSchema_Geomlists() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! First face of the solid; not owned.
  CreoSchema_Surface* frst_geom_ptr;
  //! First quilt of the solid; not owned.
  CreoSchema_Quilt* first_quilt_ptr;
  std::int32_t first_lo_ptr;
  std::int32_t last_lo_ptr;
};

} // namespace internal
} // namespace telva

#endif
