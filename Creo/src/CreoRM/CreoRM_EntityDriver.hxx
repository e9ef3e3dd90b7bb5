#ifndef _CreoRM_EntityDriver_HeaderFile
#define _CreoRM_EntityDriver_HeaderFile

#include <CreoRM_BaseDriver.hxx>

namespace telva {
namespace internal {

//! The driver of one entity class T. CreateEntity is common; GetId and Fill are defined for each
//! class in the source of its driver.
template <typename T>
class CreoRM_EntityDriver : public CreoRM_BaseDriver
{
public:
  boost::intrusive_ptr<CreoSchema_Entity> CreateEntity() const override
  {
    return boost::intrusive_ptr<CreoSchema_Entity>(new T());
  }

  std::int32_t GetId(const CreoRD_SingleEntityEntry& theEntry) const override;

  void Fill(const CreoRD_SingleEntityEntry& theEntry,
            boost::intrusive_ptr<CreoSchema_Entity>& theEntity,
            const CreoRM_FillContext& theContext) const override;
};

} // namespace internal
} // namespace telva

#endif
