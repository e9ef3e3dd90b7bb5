/*
 * Gives each distinct appearance implementation one index, in insertion order, under a mutex.
 */
#include <telva/ModelData_AppearanceRepository.hxx>

namespace telva {

std::size_t ModelData_AppearanceRepository::Insert(const ModelData_Appearance& theAppearance)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  if (theAppearance.IsNull()) {
    // A null appearance is not stored; the current size is returned instead.
    return myList.size();
  }
  // Keyed by the Impl pointer, so copies of one appearance share an index, but separately built
  // equal appearances do not.
  const auto anInserted = myIndex.emplace(theAppearance.Impl(), myList.size());
  if (anInserted.second) {
    try {
      myList.push_back(theAppearance);
    } catch (...) {
      // Undoes the index entry if push_back throws, so the index and the list stay in step.
      myIndex.erase(anInserted.first);
      throw;
    }
  }
  return anInserted.first->second;
}

std::size_t ModelData_AppearanceRepository::Size() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myList.size();
}

ModelData_AppearanceRepository::AppearanceList ModelData_AppearanceRepository::Appearances() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  return myList;
}

} // namespace telva
