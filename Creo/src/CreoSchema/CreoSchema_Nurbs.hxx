#ifndef _CreoSchema_Nurbs_HeaderFile
#define _CreoSchema_Nurbs_HeaderFile

#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//! A B-spline curve.
class CreoSchema_Nurbs : public CreoSchema_Curve
{
public:
  CreoSchema_Nurbs();
  ~CreoSchema_Nurbs() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Degree.
  std::int32_t degree;
  //! Sense; -1 reverses.
  std::int32_t flip;
  //! Kept; the conversion does not use it.
  std::int32_t tan_cond;
  //! Flat knot vector (each knot repeated by its multiplicity).
  CreoSchema_DoubleVector params;
  //! One weight per control point; empty for a non-rational curve.
  CreoSchema_DoubleVector weights;
  //! Control points in file order; each is a CreoSchema_Point owned by this curve.
  std::vector<boost::intrusive_ptr<CreoSchema_Entity>, telva::Base_Allocator<boost::intrusive_ptr<CreoSchema_Entity>>>
    controlPoints;
};

} // namespace internal
} // namespace telva

#endif
