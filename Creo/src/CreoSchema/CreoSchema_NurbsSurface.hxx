#ifndef _CreoSchema_NurbsSurface_HeaderFile
#define _CreoSchema_NurbsSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A B-spline surface.
class CreoSchema_NurbsSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_NurbsSurface();
  ~CreoSchema_NurbsSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Degree in u.
  std::int32_t u_degree;
  //! Degree in v.
  std::int32_t v_degree;
  //! Flat knot vector in u.
  CreoSchema_DoubleVector u_params;
  //! Flat knot vector in v.
  CreoSchema_DoubleVector v_params;
  //! One weight per pole; empty for a non-rational surface.
  CreoSchema_DoubleVector weights;
  //! Poles, one row (x, y, z) per pole, u-major.
  CreoSchema_DoubleArray2D c_pnts;
};

} // namespace internal
} // namespace telva

#endif
