#ifndef _CreoSchema_SplineSurface_HeaderFile
#define _CreoSchema_SplineSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! An interpolating bicubic surface over a grid of points.
class CreoSchema_SplineSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_SplineSurface();
  ~CreoSchema_SplineSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Tangent condition at the two u ends.
  std::int32_t tan_cond_u;
  //! Tangent condition at the two v ends.
  std::int32_t tan_cond_v;
  //! Grid points, one (x, y, z) per row; point (i, j) is row i * nv + j.
  CreoSchema_DoubleArray2D i_points;
  //! Tangents at the two u ends, two blocks of nv rows.
  CreoSchema_DoubleArray2D end_u_tangts;
  //! Tangents at the two v ends, two blocks of nu rows.
  CreoSchema_DoubleArray2D end_v_tangts;
  //! The four corner twist vectors, two blocks of two rows.
  CreoSchema_DoubleArray2D end_uv_deriv;
  //! Parameters of the u rows.
  CreoSchema_DoubleVector u_params;
  //! Parameters of the v columns.
  CreoSchema_DoubleVector v_params;
  //! Imported surfaces may carry derivatives at every grid point instead of the end ones, each array one row
  //! per point in the order of i_points: dS/du, dS/dv and the twist d2S/dudv.
  CreoSchema_DoubleArray2D u_tangts;
  CreoSchema_DoubleArray2D v_tangts;
  CreoSchema_DoubleArray2D uv_deriv;
};

} // namespace internal
} // namespace telva

#endif
