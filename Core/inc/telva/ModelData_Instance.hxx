#ifndef _ModelData_Instance_HeaderFile
#define _ModelData_Instance_HeaderFile

#include <telva/ModelData_SceneGraphElement.hxx>
#include <telva/ModelData_Transformation.hxx>

#include <gp_Trsf.hxx>

namespace telva {

//! A placement of one element (a part or an assembly) in its parent: the transformation maps the child's
//! coordinates into the parent's.
class TELVA_EXPORT ModelData_Instance : public ModelData_SceneGraphElement
{
public:
  //! A null instance.
  ModelData_Instance() = default;
  //! A new instance with the identity placement and no child yet.
  explicit ModelData_Instance(const Base_UTF16String& theName);
  explicit ModelData_Instance(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_SceneGraphElement(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return InstanceTypeId; }
  static ModelData_Instance Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_Instance(ImplOfType(theObject, GetTypeId()));
  }

  //! The placed element; null while none is set.
  ModelData_SceneGraphElement Reference() const;
  //! Sets (or replaces) the placed element.
  void SetReference(const ModelData_SceneGraphElement& theElement);

  //! The placement.
  const gp_Trsf& Trsf() const;
  void SetTrsf(const gp_Trsf& theTrsf);
  //! The placement as linear part and translation.
  ModelData_Transformation Transformation() const;
  //! Throws Base_Exception for a transformation that no placement can be (see ModelData_Transformation::Trsf).
  void SetTransformation(const ModelData_Transformation& theTransformation);
};

} // namespace telva

#endif
