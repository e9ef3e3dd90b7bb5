#ifndef _CreoSchema_Arc_HeaderFile
#define _CreoSchema_Arc_HeaderFile

#include <CreoSchema_BaseArc.hxx>

namespace telva {
namespace internal {

//! An arc given by its centre and end points.
class CreoSchema_Arc : public CreoSchema_BaseArc
{
public:
  CreoSchema_Arc();
  ~CreoSchema_Arc() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Start point.
  CreoSchema_DoubleVector end1;
  //! End point.
  CreoSchema_DoubleVector end2;
};

} // namespace internal
} // namespace telva

#endif
