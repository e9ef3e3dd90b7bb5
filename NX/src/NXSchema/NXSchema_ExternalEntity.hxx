#ifndef _NXSchema_ExternalEntity_HeaderFile
#define _NXSchema_ExternalEntity_HeaderFile

#include <NXSchema_BaseEntity.hxx>

namespace telva {
namespace internal {

//! Stands for an object of another part file: the part record naming the file and the object's persistent id
//! there.
class NXSchema_ExternalEntity : public NXSchema_BaseEntity
{
public:
  NXSchema_ExternalEntity(std::int32_t theRecordIndex, std::int32_t theTargetId, std::int32_t theThirdValue,
                          std::int32_t theFourthValue);
  ~NXSchema_ExternalEntity() override;

  //! Enter and leave for external entities; nothing lies between them.
  void Accept(NXBase_EntityVisitor& theVisitor) override;

public:
  std::int32_t recordIndex = 0; //!< index of the part record that names the referenced part file
  std::int32_t targetId = 0;    //!< persistent id of the referenced object in that file
  std::int32_t thirdValue = 0;  //!< stored, not interpreted
  std::int32_t fourthValue = 0; //!< stored, not interpreted; -1 up to format 7
};

} // namespace internal
} // namespace telva

#endif
