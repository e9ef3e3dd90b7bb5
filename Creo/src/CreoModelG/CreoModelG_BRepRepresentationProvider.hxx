#ifndef _CreoModelG_BRepRepresentationProvider_HeaderFile
#define _CreoModelG_BRepRepresentationProvider_HeaderFile

#include <CreoModelG_QuiltSurfaces.hxx>
#include <CreoModelG_SharedResultOfBRepProvider.hxx>

#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/ModelData_BRepRepresentationImpl.hxx>

#include <memory>

namespace telva {
namespace internal {

class CreoModelG_FaceGenerator;
class CreoModelG_StructuredPartModel;
class ModelData_ModelImpl;

//! The B-rep of one part occurrence. All providers of a part share one result, computed by the first Feed
//! of any of them; the others receive copies. A feed that is cancelled or fails stores nothing, so the
//! next one computes again.
class CreoModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
  CreoModelG_BRepRepresentationProvider(const std::shared_ptr<CreoModelG_StructuredPartModel>& thePart,
                                        ModelData_ModelImpl* theDocument,
                                        const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
                                        const std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>& theResult,
                                        bool theSuppressPartFaceColors,
                                        CreoModelG_FaceAppearanceList theOccurrenceAppearances,
                                        std::shared_ptr<const CreoModelG_FaceGenerator> theGenerator = nullptr);
  ~CreoModelG_BRepRepresentationProvider() override;

  using ModelData_BRepRepresentationImpl::Provider::Feed;
  //! Adds the solid, then the sheet, and gives the faces their appearances. Throws Base_Exception when the
  //! computation was cancelled, so that the representation stays unfed.
  void Feed(ModelData_BRepRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const override;

  const std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>& SharedResult() const { return mySharedResult; }
  const CreoModelG_FaceAppearanceList& OccurrenceAppearances() const { return myOccurrenceAppearances; }
  bool SuppressPartFaceColors() const { return mySuppressPartFaceColors; }

private:
  //! Runs the passes; false when cancelled (nothing is then stored).
  bool ComputeSharedResult(Base_ProgressStatus& theStatus) const;
  //! One pass over theChains: a shell per chain, healed when asked; in the solid pass a closed shell
  //! becomes a solid. Returns false when cancelled.
  bool BuildQuiltShape(const std::vector<CreoModelG_QuiltSurfaces::SurfaceMap>& theChains, bool theIsSolidPass,
                       float theWeight, Base_ProgressStatus& theStatus, TopoDS_Shape& theShape,
                       CreoModelG_SubshapeTable& theBindings, std::vector<std::string>& theMessages) const;
  void ApplyFaceAppearances(ModelData_BRepRepresentation& theRepresentation,
                            const CreoModelG_SubshapeTable& theFaces) const;

private:
  std::shared_ptr<CreoModelG_StructuredPartModel> myPartModel;
  ModelData_ModelImpl* myDocument;
  std::shared_ptr<const Base_ReaderParametersImpl> myParameters;
  std::shared_ptr<CreoModelG_SharedResultOfBRepProvider> mySharedResult;
  bool mySuppressPartFaceColors;
  CreoModelG_FaceAppearanceList myOccurrenceAppearances;
  std::shared_ptr<const CreoModelG_FaceGenerator> myGenerator;
};

} // namespace internal
} // namespace telva

#endif
