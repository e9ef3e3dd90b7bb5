#ifndef _ModelData_ModelImpl_HeaderFile
#define _ModelData_ModelImpl_HeaderFile

#include <telva/ModelData_AppearanceRepository.hxx>
#include <telva/ModelData_Model.hxx>

namespace telva {
namespace internal {

//! Shared state of a ModelData_Model.
class TELVA_EXPORT ModelData_ModelImpl : public ModelData_BaseObjectImpl
{
public:
  explicit ModelData_ModelImpl(const Base_UTF16String& theName) : myName(theName) {}
  ~ModelData_ModelImpl() override;

  int TypeId() const noexcept override;

  //! Appearances used by the document's representations; providers insert into it while they feed.
  ModelData_AppearanceRepository& AppearanceRepository() noexcept { return myAppearances; }

private:
  friend class telva::ModelData_Model;

  Base_UTF16String myName;
  ModelData_Model::ElementList myRoots;
  ModelData_AppearanceRepository myAppearances;
};

} // namespace internal
} // namespace telva

#endif
