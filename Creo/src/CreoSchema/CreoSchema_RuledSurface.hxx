#ifndef _CreoSchema_RuledSurface_HeaderFile
#define _CreoSchema_RuledSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A ruled surface between two rail curves.
class CreoSchema_RuledSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_RuledSurface();
  ~CreoSchema_RuledSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Local frame: rows 0 to 2 hold the X, Y and Z directions as columns, row 3 the origin.
  CreoSchema_DoubleArray2D local_sys;
  //! First rail, owned: a curve, or a CreoSchema_Point where the rules meet in one point.
  boost::intrusive_ptr<CreoSchema_Entity> curve_1;
  //! Second rail, owned, of the same kinds.
  boost::intrusive_ptr<CreoSchema_Entity> curve_2;
};

} // namespace internal
} // namespace telva

#endif
