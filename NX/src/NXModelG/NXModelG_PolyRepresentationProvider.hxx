#ifndef _NXModelG_PolyRepresentationProvider_HeaderFile
#define _NXModelG_PolyRepresentationProvider_HeaderFile

#include <NXModelG_ConvertedPolyBodyProvider.hxx>

#include <telva/ModelData_PolyRepresentationImpl.hxx>

#include <boost/optional.hpp>

#include <cstdint>
#include <memory>

namespace telva {
namespace internal {

class NXBase_Model;
class NXModelG_ColorProvider;

//! One level of detail of a part element's facet bodies (or the only one, for bodies without levels): the
//! shapes of that level of each body's JT part, coloured from the NX level-of-detail data.
class NXModelG_PolyRepresentationProvider : public ModelData_PolyRepresentationImpl::Provider
{
public:
  typedef std::shared_ptr<NXModelG_ConvertedPolyBodyProvider::BodySourceList> BodySourcesPtr;

  NXModelG_PolyRepresentationProvider(const BodySourcesPtr& theSources,
                                      const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider>& theConverter,
                                      const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider,
                                      const std::shared_ptr<NXBase_Model>& theModel);
  NXModelG_PolyRepresentationProvider(const BodySourcesPtr& theSources,
                                      const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider>& theConverter,
                                      const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider,
                                      std::uint64_t theLevel, const std::shared_ptr<NXBase_Model>& theModel);
  ~NXModelG_PolyRepresentationProvider() override;

  using ModelData_PolyRepresentationImpl::Provider::Feed;
  //! Adds the shapes body by body. Nothing is added when the status is cancelled before the end.
  void Feed(ModelData_PolyRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const override;

  const boost::optional<std::uint64_t>& LevelOfDetail() const { return myLevelOfDetail; }

private:
  BodySourcesPtr myBodySources;
  std::shared_ptr<NXModelG_ConvertedPolyBodyProvider> myConverter;
  std::shared_ptr<NXModelG_ColorProvider> myColorProvider;
  boost::optional<std::uint64_t> myLevelOfDetail;
  std::shared_ptr<NXBase_Model> myModel;
};

} // namespace internal
} // namespace telva

#endif
