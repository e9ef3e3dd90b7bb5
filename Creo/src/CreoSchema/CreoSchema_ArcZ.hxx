#ifndef _CreoSchema_ArcZ_HeaderFile
#define _CreoSchema_ArcZ_HeaderFile

#include <CreoSchema_BaseArc.hxx>

namespace telva {
namespace internal {

//! An arc given by its centre, start point and plane normal.
class CreoSchema_ArcZ : public CreoSchema_BaseArc
{
public:
  CreoSchema_ArcZ();
  ~CreoSchema_ArcZ() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Sense; -1 runs the arc the other way.
  std::int32_t flip;
  //! Start point.
  CreoSchema_DoubleVector end1;
  //! End point (kept; the conversion does not use it).
  CreoSchema_DoubleVector end2;
  //! Normal of the arc's plane.
  CreoSchema_DoubleVector z_vec;
};

} // namespace internal
} // namespace telva

#endif
