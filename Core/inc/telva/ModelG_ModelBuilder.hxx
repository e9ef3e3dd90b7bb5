#ifndef _ModelG_ModelBuilder_HeaderFile
#define _ModelG_ModelBuilder_HeaderFile

#include <telva/ModelData_Model.hxx>
#include <telva/ModelG_BaseBuilder.hxx>

namespace telva {
namespace internal {

//! The model builder over a document: elements entered at the root become the document's roots.
class TELVA_EXPORT ModelG_ModelBuilder : public ModelG_BaseBuilder
{
public:
  //! Keeps its own handle on theModel.
  explicit ModelG_ModelBuilder(const ModelData_Model& theModel) : myModel(theModel) {}
  ~ModelG_ModelBuilder() override;

  //! The document being built.
  const ModelData_Model& Model() const noexcept { return myModel; }

protected:
  void AddRoot(const ModelData_SceneGraphElement& theElement) override;

private:
  ModelData_Model myModel;
};

} // namespace internal
} // namespace telva

#endif
