#ifndef _CreoSchema_Torus_HeaderFile
#define _CreoSchema_Torus_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A torus around the Z axis of its frame.
class CreoSchema_Torus : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_Torus();
  ~CreoSchema_Torus() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Major radius, signed as stored.
  double radius1;
  //! Minor radius, signed as stored.
  double radius2;
  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
};

} // namespace internal
} // namespace telva

#endif
