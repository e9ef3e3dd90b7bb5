#ifndef _CreoRM_TransformArcDriver_HeaderFile
#define _CreoRM_TransformArcDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_TransformArc.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_TransformArc>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_TransformArc>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                        boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                        const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_TransformArc (registry key "trf_arc").
class CreoRM_TransformArcDriver : public CreoRM_EntityDriver<CreoSchema_TransformArc>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
