#ifndef _ModelData_FeedOnce_HeaderFile
#define _ModelData_FeedOnce_HeaderFile

#include <telva/Base_Macros.hxx>

#include <atomic>
#include <mutex>
#include <thread>
#include <type_traits>

namespace telva {
namespace internal {

//! Runs a representation's feed exactly once, however many threads ask at the same moment: the first
//! runs it, the others wait and then see its result. A feed that throws counts as not run, so the next
//! request tries again. A request from inside the running feed (the provider reading what it has added)
//! returns at once instead of waiting for itself. A feed that returns false (it was cancelled) also counts as
//! not run.
class TELVA_EXPORT ModelData_FeedOnce
{
public:
  //! theIsDone: whether there is nothing to feed.
  explicit ModelData_FeedOnce(bool theIsDone) noexcept : myIsDone(theIsDone) {}
  ModelData_FeedOnce(const ModelData_FeedOnce&) = delete;
  ModelData_FeedOnce& operator=(const ModelData_FeedOnce&) = delete;

  //! Whether the feed has completed (or there was none).
  bool IsDone() const noexcept { return myIsDone.load(std::memory_order_acquire); }

  //! Runs theFeed unless it has completed; see the class comment.
  template <typename Feed>
  void Run(Feed&& theFeed)
  {
    if (myIsDone.load(std::memory_order_acquire)
        || myFeedingThread.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
      return;
    }
    std::lock_guard<std::mutex> aLock(myMutex);
    if (myIsDone.load(std::memory_order_relaxed)) {
      return;
    }
    struct Mark
    {
      std::atomic<std::thread::id>& Id;
      explicit Mark(std::atomic<std::thread::id>& theId) : Id(theId)
      {
        Id.store(std::this_thread::get_id(), std::memory_order_relaxed);
      }
      ~Mark() { Id.store(std::thread::id(), std::memory_order_relaxed); }
    } aMark(myFeedingThread);
    if constexpr (std::is_void_v<decltype(theFeed())>) {
      theFeed();
    } else if (!theFeed()) {
      return;
    }
    myIsDone.store(true, std::memory_order_release);
  }

private:
  std::atomic<bool> myIsDone;
  std::atomic<std::thread::id> myFeedingThread{std::thread::id()};
  std::mutex myMutex;
};

} // namespace internal
} // namespace telva

#endif
