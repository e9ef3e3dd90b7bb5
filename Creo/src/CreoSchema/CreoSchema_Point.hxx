#ifndef _CreoSchema_Point_HeaderFile
#define _CreoSchema_Point_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

//! A point; the control point of a B-spline curve, or the point rail of a ruled surface.
class CreoSchema_Point : public CreoSchema_Entity
{
public:
  CreoSchema_Point();
  ~CreoSchema_Point() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! X; weighted (x times the weight) for a rational curve.
  double x;
  //! Y; weighted for a rational curve.
  double y;
  //! Z; weighted for a rational curve.
  double z;
};

} // namespace internal
} // namespace telva

#endif
