#ifndef _ModelData_SceneGraphElementImpl_HeaderFile
#define _ModelData_SceneGraphElementImpl_HeaderFile

#include <telva/Base_UTF16String.hxx>
#include <telva/ModelData_Appearance.hxx>

namespace telva {
namespace internal {

//! Shared state common to assemblies, instances and parts.
class ModelData_SceneGraphElementImpl : public ModelData_BaseObjectImpl
{
public:
  explicit ModelData_SceneGraphElementImpl(const Base_UTF16String& theName) : myName(theName) {}
  ~ModelData_SceneGraphElementImpl() override;

  Base_UTF16String myName;
  ModelData_Appearance myAppearance;
};

} // namespace internal
} // namespace telva

#endif
