#ifndef _CreoImpl_ModelSet_HeaderFile
#define _CreoImpl_ModelSet_HeaderFile

#include <CreoModelG_BaseStructuredModel.hxx>

#include <boost/functional/hash.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace telva {
namespace internal {

class CreoSchema_Member;

//! The structured models that one ReadFile read, by file key; the first one registered is the root.
class CreoImpl_ModelSet
{
public:
  typedef std::shared_ptr<CreoModelG_BaseStructuredModel> ModelPtr;
  typedef std::unordered_map<telva_string, ModelPtr, boost::hash<telva_string>, std::equal_to<telva_string>,
                             Base_Allocator<std::pair<const telva_string, ModelPtr>>>
    MapType;

  //! Registers theModel under its name; the first model becomes the root, and a name keeps its first
  //! model. A null model, or one without a name, is ignored.
  void AddModel(const ModelPtr& theModel);
  //! The model registered under theKey, or null.
  ModelPtr FindModel(const telva_string& theKey) const;
  //! The model of an assembly member, found by its member file name; null when it was not read.
  ModelPtr FindMemberModel(const CreoSchema_Member& theMember) const;
  //! Forgets every model.
  void Clear();
  //! Counts theBytes of a file whose model was read: what the set's files may cost at transfer grows with
  //! them.
  void AddFileBytes(std::uint64_t theBytes) { myFileBytes += theBytes; }
  std::uint64_t FileBytes() const { return myFileBytes; }

  bool IsEmpty() const { return myModels.empty(); }
  const ModelPtr& Root() const { return myRoot; }
  const MapType& Models() const { return myModels; }

private:
  ModelPtr myRoot;
  MapType myModels;
  std::uint64_t myFileBytes = 0;
};

} // namespace internal
} // namespace telva

#endif
