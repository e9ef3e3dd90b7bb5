#ifndef _ModelData_SceneGraphElement_HeaderFile
#define _ModelData_SceneGraphElement_HeaderFile

#include <telva/Base_UTF16String.hxx>
#include <telva/ModelData_Appearance.hxx>

namespace telva {

//! Common base of the document's tree elements (assemblies, instances, parts): a name and an appearance.
//! An element placed several times is one shared object.
class TELVA_EXPORT ModelData_SceneGraphElement : public ModelData_BaseObject
{
public:
  //! A null element.
  ModelData_SceneGraphElement() = default;
  //! Wraps an existing object (null gives a null element).
  explicit ModelData_SceneGraphElement(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_BaseObject(theImpl) {}

  //! theObject as a scene-graph element (assembly, instance or part), or null.
  static ModelData_SceneGraphElement Cast(const ModelData_BaseObject& theObject) noexcept;

  //! Whether theTypeId is the type of a scene-graph element.
  static bool IsElementType(int theTypeId) noexcept
  {
    return theTypeId == AssemblyTypeId || theTypeId == InstanceTypeId || theTypeId == PartTypeId;
  }

  //! The name; empty for a null element.
  Base_UTF16String Name() const;
  void SetName(const Base_UTF16String& theName);

  //! The element's own appearance; null when it has none.
  ModelData_Appearance Appearance() const;
  void SetAppearance(const ModelData_Appearance& theAppearance);
};

} // namespace telva

#endif
