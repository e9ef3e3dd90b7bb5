#ifndef _NXModelG_ConvertedPolyBodyProvider_HeaderFile
#define _NXModelG_ConvertedPolyBodyProvider_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/JT_ReaderParameters.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_PolyRepresentation.hxx>

#include <oneapi/tbb/concurrent_unordered_map.h>
#include <oneapi/tbb/mutex.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace telva {
namespace internal {

class NXRM_JTStreamProviderFactory;
class NXSchema_FacetJTJT_FacetJTBody;

//! The JT parts of one part element's facet bodies, read once each however many polygonal providers and
//! threads ask for them. Each body has a cache entry whose lock is held while its JT data is read, so one
//! thread reads a body while others needing it wait; different bodies load in parallel.
class NXModelG_ConvertedPolyBodyProvider
{
public:
  //! One selected facet body and its embedded JT bytes (moved into the body's cache entry by its load).
  struct BodySource
  {
    const NXSchema_FacetJTJT_FacetJTBody* facetBody = nullptr;
    std::vector<char> jtBytes;
  };
  typedef std::vector<BodySource> BodySourceList;

  explicit NXModelG_ConvertedPolyBodyProvider(const std::shared_ptr<Base_ReaderParametersImpl>& theParameters);
  ~NXModelG_ConvertedPolyBodyProvider();
  NXModelG_ConvertedPolyBodyProvider(const NXModelG_ConvertedPolyBodyProvider&) = delete;
  NXModelG_ConvertedPolyBodyProvider& operator=(const NXModelG_ConvertedPolyBodyProvider&) = delete;

  //! The polygonal representation at theLevel of the source body's JT part; null when the body's JT data
  //! reads as nothing or has no such level. A load that is cancelled is not remembered: the next request
  //! reads the body again.
  static ModelData_PolyRepresentation GetCachedPolyRepresentation(NXModelG_ConvertedPolyBodyProvider& theConverter,
                                                                 BodySource& theSource, Base_ProgressStatus& theStatus,
                                                                 std::uint64_t theLevel);

  //! JT reader settings carrying the NX reader's common ones.
  static JT_ReaderParameters MakeJTReaderParameters(const Base_ReaderParametersImpl* theParameters);

  //! Number of JT reads run so far (each body is read once unless a read is cancelled).
  int NumberOfLoads() const { return myLoads.load(); }

private:
  struct CacheEntry
  {
    ModelData_Part part;
    bool attempted = false;
    tbb::mutex mutex;
    std::shared_ptr<NXRM_JTStreamProviderFactory> factory;
  };

  static void LoadJTPart(NXModelG_ConvertedPolyBodyProvider& theConverter, BodySource& theSource,
                         CacheEntry& theEntry, Base_ProgressStatus& theStatus);

  tbb::concurrent_unordered_map<const NXSchema_FacetJTJT_FacetJTBody*, CacheEntry*> myCache;
  std::shared_ptr<Base_ReaderParametersImpl> myParameters;
  std::atomic<int> myLoads{0};
};

} // namespace internal
} // namespace telva

#endif
