#ifndef _CreoRM_PointDriver_HeaderFile
#define _CreoRM_PointDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Point.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Point>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Point>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                 boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                 const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Point (registry key "c_pnts").
class CreoRM_PointDriver : public CreoRM_EntityDriver<CreoSchema_Point>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
