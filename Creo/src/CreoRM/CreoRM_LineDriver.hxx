#ifndef _CreoRM_LineDriver_HeaderFile
#define _CreoRM_LineDriver_HeaderFile

#include <CreoRM_EntityDriver.hxx>
#include <CreoRM_FieldCursor.hxx>
#include <CreoSchema_Line.hxx>

namespace telva {
namespace internal {

template <>
std::int32_t CreoRM_EntityDriver<CreoSchema_Line>::GetId(const CreoRD_SingleEntityEntry& theEntry) const;

template <>
void CreoRM_EntityDriver<CreoSchema_Line>::Fill(const CreoRD_SingleEntityEntry& theEntry,
                                                boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
                                                const CreoRM_FillContext& theContext) const;

//! Driver of CreoSchema_Line (registry keys "line", "line3d").
class CreoRM_LineDriver : public CreoRM_EntityDriver<CreoSchema_Line>
{
public:
  //! The field names in the order Fill reads them.
  static const CreoRM_FieldNameList FieldNames;
};

} // namespace internal
} // namespace telva

#endif
