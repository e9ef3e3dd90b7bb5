#ifndef _ModelData_AppearanceRepository_HeaderFile
#define _ModelData_AppearanceRepository_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_Appearance.hxx>

#include <cstddef>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace telva {

//! The distinct appearances of a document, in order of first insertion. Insert may be called from
//! several threads at once (providers fed in parallel insert into one repository).
class TELVA_EXPORT ModelData_AppearanceRepository
{
public:
  typedef std::vector<ModelData_Appearance, Base_Allocator<ModelData_Appearance>> AppearanceList;

  ModelData_AppearanceRepository() = default;
  ModelData_AppearanceRepository(const ModelData_AppearanceRepository&) = delete;
  ModelData_AppearanceRepository& operator=(const ModelData_AppearanceRepository&) = delete;

  //! Adds theAppearance unless the same object is there already; returns its position. A null
  //! appearance is not stored and gives Size() at the time of the call.
  std::size_t Insert(const ModelData_Appearance& theAppearance);

  //! Number of appearances stored.
  std::size_t Size() const;
  //! A copy of the list, safe to use while other threads insert.
  AppearanceList Appearances() const;

private:
  mutable std::mutex myMutex;
  AppearanceList myList;
  std::unordered_map<const void*, std::size_t, std::hash<const void*>, std::equal_to<const void*>,
                     Base_Allocator<std::pair<const void* const, std::size_t>>>
      myIndex;
};

} // namespace telva

#endif
