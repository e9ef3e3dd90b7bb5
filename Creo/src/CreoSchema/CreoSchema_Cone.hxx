#ifndef _CreoSchema_Cone_HeaderFile
#define _CreoSchema_Cone_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A cone with its apex at the origin of its frame and its axis along Z.
class CreoSchema_Cone : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_Cone();
  ~CreoSchema_Cone() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Half angle at the apex, in radians.
  double half_angle;
  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
};

} // namespace internal
} // namespace telva

#endif
