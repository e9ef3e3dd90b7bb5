#ifndef _ModelData_Assembly_HeaderFile
#define _ModelData_Assembly_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_SceneGraphElement.hxx>

#include <cstddef>
#include <vector>

namespace telva {

//! A group of elements, usually instances that place parts and sub-assemblies. A child without an
//! instance sits at the assembly's own origin.
class TELVA_EXPORT ModelData_Assembly : public ModelData_SceneGraphElement
{
public:
  typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> ElementList;

  //! A null assembly.
  ModelData_Assembly() = default;
  //! A new empty assembly.
  explicit ModelData_Assembly(const Base_UTF16String& theName);
  explicit ModelData_Assembly(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_SceneGraphElement(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return AssemblyTypeId; }
  static ModelData_Assembly Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_Assembly(ImplOfType(theObject, GetTypeId()));
  }

  //! Appends a child; a null element is ignored.
  void AddChild(const ModelData_SceneGraphElement& theChild);
  std::size_t NumberOfChildren() const;
  //! The children in the order they were added.
  const ElementList& Children() const;
};

} // namespace telva

#endif
