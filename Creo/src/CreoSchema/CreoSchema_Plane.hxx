#ifndef _CreoSchema_Plane_HeaderFile
#define _CreoSchema_Plane_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A plane through the origin of its frame, normal to the frame's Z direction.
class CreoSchema_Plane : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_Plane();
  ~CreoSchema_Plane() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
};

} // namespace internal
} // namespace telva

#endif
