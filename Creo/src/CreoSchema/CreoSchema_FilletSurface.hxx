#ifndef _CreoSchema_FilletSurface_HeaderFile
#define _CreoSchema_FilletSurface_HeaderFile

#include <CreoSchema_PrimitiveSurface.hxx>

namespace telva {
namespace internal {

//! A fillet swept by circular cross-sections along three spline curves.
class CreoSchema_FilletSurface : public CreoSchema_PrimitiveSurface
{
public:
  CreoSchema_FilletSurface();
  ~CreoSchema_FilletSurface() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Support curve, owned.
  boost::intrusive_ptr<CreoSchema_Entity> pnt_spline;
  //! Curve of the cross-section centres, owned.
  boost::intrusive_ptr<CreoSchema_Entity> ctr_spline;
  //! Curve of the cross-section axis directions, owned.
  boost::intrusive_ptr<CreoSchema_Entity> tan_spline;
  //! Start of the v parameter range.
  double par_v_0;
  //! End of the v parameter range.
  double par_v_1;
  //! Not read from the file.
  std::int32_t offset_type;
};

} // namespace internal
} // namespace telva

#endif
