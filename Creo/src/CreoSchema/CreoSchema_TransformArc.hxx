#ifndef _CreoSchema_TransformArc_HeaderFile
#define _CreoSchema_TransformArc_HeaderFile

#include <CreoSchema_BaseArc.hxx>

namespace telva {
namespace internal {

//! An arc given in a full local frame.
class CreoSchema_TransformArc : public CreoSchema_BaseArc
{
public:
  CreoSchema_TransformArc();
  ~CreoSchema_TransformArc() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Sense; -1 runs the arc the other way.
  std::int32_t flip;
  //! Local X direction (parameter 0 of the circle).
  CreoSchema_DoubleVector x_vec;
  //! Local Y direction (kept; the conversion does not use it).
  CreoSchema_DoubleVector y_vec;
  //! Local Z direction, the plane normal.
  CreoSchema_DoubleVector z_vec;
};

} // namespace internal
} // namespace telva

#endif
