#ifndef _ModelData_ElementTarget_HeaderFile
#define _ModelData_ElementTarget_HeaderFile

#include <telva/ModelData_SceneGraphElement.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

namespace telva {

//! What the model builder hands out for an element it created: an Open CASCADE handle target holding
//! the scene-graph element, so converters can keep and share elements by handle.
class TELVA_EXPORT ModelData_ElementTarget : public Standard_Transient
{
public:
  //! Holds theElement.
  explicit ModelData_ElementTarget(const ModelData_SceneGraphElement& theElement) : myElement(theElement) {}

  //! The element.
  const ModelData_SceneGraphElement& Element() const noexcept { return myElement; }
  //! The element's type identifier (ModelData_Assembly::GetTypeId() and so on).
  int TypeId() const noexcept { return myElement.TypeId(); }

  DEFINE_STANDARD_RTTIEXT(ModelData_ElementTarget, Standard_Transient)

private:
  ModelData_SceneGraphElement myElement;
};

} // namespace telva

#endif
