/*
 * Caches one JT part per facet body for all callers. GetCachedPolyRepresentation finds or inserts
 * the body's entry in a concurrent map, locks that entry, and calls LoadJTPart when no load has
 * been attempted. It then returns the requested level from the part's polygonal representations.
 * LoadJTPart wraps the body's JT bytes in a stream factory and reads and transfers them into a
 * scratch part; a guard clears the attempt flag when the status was cancelled before a part was
 * produced. Entries are heap-allocated, owned through the map and freed in the destructor.
 */
#include <NXModelG_ConvertedPolyBodyProvider.hxx>

#include <NXRM_JTStreamProviderFactory.hxx>

#include <telva/JT_Reader_Private.hxx>
#include <telva/ModelData_Model.hxx>

#include <atomic>

namespace telva {
namespace internal {

NXModelG_ConvertedPolyBodyProvider::NXModelG_ConvertedPolyBodyProvider(
  const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
  : myCache(8)
  , myParameters(theParameters)
{
  myCache.max_load_factor(4.0f);
}

// Map values are raw pointers owned by the map; this is the only place they are freed.
NXModelG_ConvertedPolyBodyProvider::~NXModelG_ConvertedPolyBodyProvider()
{
  for (auto& anItem : myCache) {
    delete anItem.second;
  }
}

// Default JT settings, overwritten by the common settings of theParameters when it is given.
JT_ReaderParameters NXModelG_ConvertedPolyBodyProvider::MakeJTReaderParameters(
  const Base_ReaderParametersImpl* theParameters)
{
  JT_ReaderParameters aParameters;
  if (theParameters) {
    aParameters.CopySettings(*theParameters);
  }
  return aParameters;
}

ModelData_PolyRepresentation NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(
  NXModelG_ConvertedPolyBodyProvider& theConverter, BodySource& theSource, Base_ProgressStatus& theStatus,
  std::uint64_t theLevel)
{
  CacheEntry* anEntry = nullptr;
  // The concurrent map allows find and insert from several threads; when this insert loses, aNew
  // still owns the spare entry and frees it on leaving scope.
  auto aFound = theConverter.myCache.find(theSource.facetBody);
  if (aFound != theConverter.myCache.end()) {
    anEntry = aFound->second;
  } else {
    std::unique_ptr<CacheEntry> aNew(new CacheEntry());
    auto anInserted = theConverter.myCache.insert({theSource.facetBody, aNew.get()});
    if (anInserted.second) {
      aNew.release();
    }
    // Another thread may have inserted the body first: its entry is the one used.
    anEntry = anInserted.first->second;
  }

  {
    tbb::mutex::scoped_lock aLock(anEntry->mutex);
    // The entry lock makes concurrent requests for one body wait for the single load instead of
    // reading it twice.
    if (!anEntry->attempted) {
      LoadJTPart(theConverter, theSource, *anEntry, theStatus);
    }
    if (anEntry->part.IsNull()) {
      return ModelData_PolyRepresentation();
    }
  }
  const ModelData_Part::PolyRepresentationList& aList = anEntry->part.PolyRepresentations();
  // Example: a part with 2 representations answers levels 0 and 1; level 2 gives a null
  // representation.
  if (theLevel >= aList.size()) {
    return ModelData_PolyRepresentation();
  }
  return aList[static_cast<std::size_t>(theLevel)];
}

void NXModelG_ConvertedPolyBodyProvider::LoadJTPart(NXModelG_ConvertedPolyBodyProvider& theConverter,
                                                    BodySource& theSource, CacheEntry& theEntry,
                                                    Base_ProgressStatus& theStatus)
{
  // Whatever the outcome the read is not repeated, except when it was cancelled: a cancelled read is no
  // verdict on the data, and the bytes stay in the factory for the next request.
  theEntry.attempted = true;
  // Counted per attempt, including attempts later cancelled and retried.
  ++theConverter.myLoads;
  struct CancelGuard
  {
    CacheEntry& Entry;
    Base_ProgressStatus& Status;
    ~CancelGuard()
    {
      // Runs on every exit, including the early return after a failed read; only a cancel that
      // produced no part allows a retry.
      if (Status.WasCanceled() && Entry.part.IsNull()) {
        Entry.attempted = false;
      }
    }
  } aGuard{theEntry, theStatus};

  JT_Reader_Private aReader;
  aReader.SetParameters(MakeJTReaderParameters(theConverter.myParameters.get()));
  aReader.SetProgressStatus(theStatus);
  // The bytes move into the factory on the first attempt only; a retry after a cancel reuses the
  // factory, since theSource has been emptied.
  if (!theEntry.factory) {
    theEntry.factory = std::make_shared<NXRM_JTStreamProviderFactory>(std::move(theSource.jtBytes));
    theSource.jtBytes.clear();
  }
  if (!aReader.ReadFile(theEntry.factory, Base_UTF16String())) {
    return;
  }
  ModelData_Model aModel{Base_UTF16String()};
  ModelData_Part aPart(Base_UTF16String("temp_part"));
  // The part is kept only when the transfer succeeds and no cancel arrived; the scratch model is
  // discarded.
  if (aReader.Transfer(aPart, aModel) && !theStatus.WasCanceled()) {
    theEntry.part = aPart;
  }
}

} // namespace internal
} // namespace telva
