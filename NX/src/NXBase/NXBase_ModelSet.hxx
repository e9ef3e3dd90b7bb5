#ifndef _NXBase_ModelSet_HeaderFile
#define _NXBase_ModelSet_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_UTF16String.hxx>
#include <telva/Base_UTF16StringHash.hxx>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

namespace telva {
namespace internal {

class NXBase_Model;
struct NXBase_PartRecord;
class NXSchema_BaseEntity;
class NXSchema_ExternalEntity;

//! The models of one read: the main model (the file given to the reader) and the models of the part files
//! it references, by the file name a part record gives. Names that open one file share its model; the main
//! model is among the referenced ones only under a name by which a referenced file names it back.
class NXBase_ModelSet
{
public:
  typedef std::unordered_map<Base_UTF16String, std::shared_ptr<NXBase_Model>, Base_UTF16StringHash,
                             std::equal_to<Base_UTF16String>,
                             Base_Allocator<std::pair<const Base_UTF16String, std::shared_ptr<NXBase_Model>>>>
    ModelMap;

  NXBase_ModelSet();
  NXBase_ModelSet(NXBase_ModelSet&&) noexcept;
  NXBase_ModelSet& operator=(NXBase_ModelSet&&) noexcept;
  ~NXBase_ModelSet();

  //! The model of the file given to the reader, or null when that file yielded no model.
  const std::shared_ptr<NXBase_Model>& MainModel() const { return myMainModel; }
  void SetMainModel(const std::shared_ptr<NXBase_Model>& theModel) { myMainModel = theModel; }

  //! The referenced models by file name.
  const ModelMap& ReferencedModels() const { return myReferencedModels; }

  //! The referenced model under the file name, or null; the main model only under a name it was named back by.
  std::shared_ptr<NXBase_Model> FindModel(const Base_UTF16String& theFileName) const;
  //! Inserts under the name; an entry already present stays.
  void AddModel(const Base_UTF16String& theFileName, const std::shared_ptr<NXBase_Model>& theModel);

  //! The referenced model that a part record names, with the partition type its kind letter selects
  //! (1 for "R", 6 for "O", 0 for any other letter); a null model when the file was not read.
  std::pair<std::shared_ptr<NXBase_Model>, std::int32_t> FindRecordTarget(const NXBase_PartRecord& theRecord) const;

private:
  std::shared_ptr<NXBase_Model> myMainModel;
  ModelMap myReferencedModels;
};

//! The object that an external entity of theModel stands for, with the referenced model holding it: of the
//! partition that the entity's part record selects in that model, the last object in id order whose
//! persistent id is the entity's target id. (null, null) when the entity has no part record or the record's
//! file was not read; (null, model) when the record's kind selects no partition of the model or no object
//! there carries the target id.
std::pair<NXSchema_BaseEntity*, std::shared_ptr<NXBase_Model>> ResolveExternalEntity(
  const NXBase_ModelSet& theModelSet, const NXSchema_ExternalEntity& theEntity, const NXBase_Model& theModel);

} // namespace internal
} // namespace telva

#endif
