#ifndef _CreoSchema_Line_HeaderFile
#define _CreoSchema_Line_HeaderFile

#include <CreoSchema_Curve.hxx>

namespace telva {
namespace internal {

//! A straight segment.
class CreoSchema_Line : public CreoSchema_Curve
{
public:
  CreoSchema_Line();
  ~CreoSchema_Line() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! First end point.
  CreoSchema_DoubleVector end1;
  //! Second end point.
  CreoSchema_DoubleVector end2;
  //! 1: the segment runs from end1 to end2; otherwise from end2 to end1.
  std::int32_t flip;
};

} // namespace internal
} // namespace telva

#endif
