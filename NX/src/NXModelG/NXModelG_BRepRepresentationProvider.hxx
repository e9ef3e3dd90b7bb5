#ifndef _NXModelG_BRepRepresentationProvider_HeaderFile
#define _NXModelG_BRepRepresentationProvider_HeaderFile

#include <telva/ModelData_BRepRepresentationImpl.hxx>

#include <memory>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

class NXBase_Model;
class NXBase_ParasolidPartition;
class NXModelG_ColorProvider;
class NXModelG_OverrideSet;
class NXSchema_SolidTopol_SolidBody;
class ParaBase_Model;

//! The lazy B-rep of a part element: the selected NX solid bodies, read from their Parasolid partitions
//! when the document first asks, with the NX colours of their faces and edges. One provider is fed by one
//! thread at a time (the document's feed-once guard sees to that).
class NXModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
  struct BodyEntry
  {
    const NXSchema_SolidTopol_SolidBody* body = nullptr;
    const NXBase_ParasolidPartition* partition = nullptr;
  };
  typedef std::vector<BodyEntry> BodyList;
  //! Appearances of sub-shapes, collected while the bodies convert and set once all are done.
  typedef std::vector<std::pair<TopoDS_Shape, ModelData_Appearance>> AppearanceList;

  NXModelG_BRepRepresentationProvider(BodyList&& theBodies, const std::shared_ptr<NXBase_Model>& theModel,
                                      const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider,
                                      const std::shared_ptr<NXModelG_OverrideSet>& theOverrideSet);
  ~NXModelG_BRepRepresentationProvider() override;

  using ModelData_BRepRepresentationImpl::Provider::Feed;
  //! Adds the solids of the bodies in order. Nothing is added when the status is cancelled before the end,
  //! so a cancelled feed leaves no half-built representation. A body whose partition cannot be read, or
  //! whose geometry fails to build, adds nothing and does not stop the others.
  void Feed(ModelData_BRepRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const override;

private:
  void FeedBody(const BodyEntry& theEntry, ModelData_BRepRepresentation& theRepresentation,
                AppearanceList& theAppearances, Base_ProgressStatus& theStatus) const;

  BodyList myBodies;
  std::shared_ptr<NXBase_Model> myModel;
  std::shared_ptr<NXModelG_ColorProvider> myColorProvider;
  std::shared_ptr<NXModelG_OverrideSet> myOverrideSet;
  //! What each partition read gave (null for a failed read), so that bodies sharing a partition read it once.
  mutable std::unordered_map<const NXBase_ParasolidPartition*, std::shared_ptr<ParaBase_Model>> myParasolidModels;
};

} // namespace internal
} // namespace telva

#endif
