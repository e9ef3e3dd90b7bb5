#ifndef _NXModelG_ProductStructureVisitorWithConverter_HeaderFile
#define _NXModelG_ProductStructureVisitorWithConverter_HeaderFile

#include <NXModelG_ConvertedPolyBodyProvider.hxx>
#include <NXModelG_TransferContext.hxx>

#include <telva/Base_HandleHash.hxx>

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace telva {
namespace internal {

class NXBase_Model;
class NXBase_ModelSet;
class NXModelG_ColorProvider;
class NXModelG_OverrideSet;
class NXSchema_OCC_OCCInstance;
class NXSchema_OCC_OCCPart;
class NXSchema_OCC_OCCPartOccurrence;

//! Walks the occurrence tree of the main file's root part and builds the document: one assembly per
//! assembly level, one instance per converted instance, part elements with lazy geometry providers. Parts are
//! shared per part object and override-set value, assemblies per list of children. A structure that
//! contains itself, or nests deeper than THE_MAX_DEPTH, ends at that level with a level-4 message.
class NXModelG_ProductStructureVisitorWithConverter
{
public:
  //! Assembly levels followed below the root.
  static constexpr int THE_MAX_DEPTH = 200;
  //! Instances converted in one transfer; beyond it the rest are passed over with one message, so that a
  //! hostile file of deeply shared unplaced instances cannot make the work grow without bound.
  static constexpr std::size_t THE_MAX_INSTANCES = 2000000;

  explicit NXModelG_ProductStructureVisitorWithConverter(TransferContext* theContext);
  ~NXModelG_ProductStructureVisitorWithConverter();

  //! Converts theModelSet; nothing happens when its main model has no structure partition or no part.
  void Traverse(const NXBase_ModelSet& theModelSet);
  void Visit(const NXSchema_OCC_OCCPartOccurrence* theOccurrence);

private:
  typedef TransferContext::ElementHandle ElementHandle;
  typedef TransferContext::ChildList ChildList;
  //! The instances of one assembly level with their placed flags, and their order in the part's chain, so that
  //! the unplaced ones are converted in the same order on every run.
  struct InstanceMap
  {
    std::unordered_map<const NXSchema_OCC_OCCInstance*, bool> placed;
    std::vector<const NXSchema_OCC_OCCInstance*> order;
  };

  struct PartKey
  {
    const NXSchema_OCC_OCCPart* part;
    std::shared_ptr<NXModelG_OverrideSet> overrideSet;
  };
  struct PartKeyHash
  {
    std::size_t operator()(const PartKey& theKey) const;
  };
  struct PartKeyEqual
  {
    bool operator()(const PartKey& theLeft, const PartKey& theRight) const;
  };
  struct ChildListHash
  {
    std::size_t operator()(const ChildList& theList) const;
  };
  struct ChildListEqual
  {
    bool operator()(const ChildList& theLeft, const ChildList& theRight) const;
  };

  void VisitPart(const NXSchema_OCC_OCCPart* thePart, const NXSchema_OCC_OCCPartOccurrence* theOccurrence);
  void VisitAssembly(const NXSchema_OCC_OCCPart* thePart, const NXSchema_OCC_OCCPartOccurrence* theOccurrence);
  void VisitInstance(const NXSchema_OCC_OCCInstance* theInstance, const NXSchema_OCC_OCCPartOccurrence* theOccurrence);
  void EnterPart(const NXSchema_OCC_OCCPart* thePart, bool theIsOwnGeometry);
  ElementHandle CreateAssembly();
  ElementHandle CreateInstance(const NXSchema_OCC_OCCInstance* theInstance);
  ElementHandle CreatePart(const NXSchema_OCC_OCCPart* thePart);
  void MakePolyProviders(const ElementHandle& thePart,
                         const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider::BodySourceList>& theSources,
                         const std::set<std::uint64_t>& theLevels,
                         const std::shared_ptr<NXModelG_ColorProvider>& theColors);
  //! Logs theMessage followed by the name of the model being converted.
  void LogLevel4(const char* theMessage, std::size_t theSize, const char* theFile, int theLine,
                 const char* theFunction) const;

  TransferContext* myContext;
  const NXBase_ModelSet* myModelSet = nullptr;
  std::deque<std::shared_ptr<NXBase_Model>> myModelStack;
  std::deque<InstanceMap> myInstanceMaps;
  std::unordered_map<PartKey, ElementHandle, PartKeyHash, PartKeyEqual> mySharedParts;
  std::unordered_map<ChildList, ElementHandle, ChildListHash, ChildListEqual> mySharedAssemblies;
  std::deque<ChildList> myChildLists;
  //! Parts being converted on the current path, to stop a structure that contains itself.
  std::unordered_set<const NXSchema_OCC_OCCPart*> myOpenParts;
  //! Occurrences visited so far: each is one node of a tree and is converted once.
  std::unordered_set<const NXSchema_OCC_OCCPartOccurrence*> myVisitedOccurrences;
  //! The main file's colours, which every override set of the transfer uses.
  std::shared_ptr<NXModelG_ColorProvider> myMainColors;
  std::size_t myInstanceCount = 0;
  bool myIsBudgetReported = false;
};

} // namespace internal
} // namespace telva

#endif
