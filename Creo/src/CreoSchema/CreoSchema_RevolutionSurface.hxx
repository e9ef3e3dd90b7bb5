#ifndef _CreoSchema_RevolutionSurface_HeaderFile
#define _CreoSchema_RevolutionSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A surface of revolution around the Z axis of its frame.
class CreoSchema_RevolutionSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_RevolutionSurface();
  ~CreoSchema_RevolutionSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
  //! Generating curve, owned; given in the local frame.
  boost::intrusive_ptr<CreoSchema_Entity> curve;
};

} // namespace internal
} // namespace telva

#endif
