#ifndef _CreoSchema_SharedSurfaceData_HeaderFile
#define _CreoSchema_SharedSurfaceData_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;

//! Names the face whose primitive surface a primitive surface stands for.
class CreoSchema_SharedSurfaceData : public CreoSchema_Entity
{
public:
  CreoSchema_SharedSurfaceData();
  ~CreoSchema_SharedSurfaceData() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! The face whose primitive surface is shared; not owned.
  CreoSchema_Surface* other_surface;
};

} // namespace internal
} // namespace telva

#endif
