#ifndef _CreoRM_SplineDriver_HeaderFile
#define _CreoRM_SplineDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Spline.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Spline>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Spline>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                  boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                  const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Spline (registry keys "spline", "ctr_spline", "pnt_spline", "tan_spline").
class CreoRM_SplineDriver : public CreoRM_EntityDriver<CreoSchema_Spline>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
