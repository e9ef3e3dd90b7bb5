#ifndef _ModelData_Model_HeaderFile
#define _ModelData_Model_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_SceneGraphElement.hxx>

#include <cstddef>
#include <vector>

namespace telva {

namespace internal {
class ModelData_ModelImpl;
}

//! The neutral document that readers' Transfer fill: a name, root elements, and the repository of the
//! appearances its representations use. Unlike the element handles, a default-made model is a new empty
//! document.
class TELVA_EXPORT ModelData_Model : public ModelData_BaseObject
{
public:
  typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> ElementList;

  //! A new empty document.
  ModelData_Model();
  explicit ModelData_Model(const Base_UTF16String& theName);

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return ModelTypeId; }

  //! The document's name.
  Base_UTF16String Name() const;
  void SetName(const Base_UTF16String& theName);

  //! Adds a root element unless it is one already; a null element is ignored.
  void AddRoot(const ModelData_SceneGraphElement& theElement);
  std::size_t NumberOfRoots() const;
  const ElementList& Roots() const;

  //! The document's implementation object (its appearance repository among other things).
  internal::ModelData_ModelImpl* Impl() const noexcept;
};

} // namespace telva

#endif
