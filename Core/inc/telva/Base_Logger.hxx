#ifndef _Base_Logger_HeaderFile
#define _Base_Logger_HeaderFile

#include <telva/Base_UTF16String.hxx>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace telva {

//! Global logger with levels (higher is more severe: 3 warning, 4 error).
//! A message is only formatted when CanAccept holds, which needs a listener at or below the level.
class TELVA_EXPORT Base_Logger
{
public:
  //! Where a message comes from.
  struct Location
  {
    const char* File = "";
    int Line = 0;
    const char* Function = "";
  };

  //! One delivered message.
  struct Record
  {
    int Level = 0;
    Base_UTF16String Text;
    telva_string File;
    int Line = 0;
    telva_string Function;
  };

  //! Receives accepted messages; called under the logger's lock.
  class TELVA_EXPORT Listener
  {
  public:
    virtual ~Listener();
    virtual void Message(const Record& theRecord) = 0;
  };

  static Base_Logger& GlobalInstance();

  Base_Logger();

  //! Lowest level that is delivered.
  int Threshold() const { return myThreshold.load(std::memory_order_relaxed); }
  void SetThreshold(int theLevel) { myThreshold.store(theLevel, std::memory_order_relaxed); }

  //! True when a message of this level would reach a listener.
  bool CanAccept(int theLevel) const
  {
    return myListenerCount.load(std::memory_order_acquire) > 0 && theLevel >= Threshold();
  }

  //! Delivers without testing the level again: callers test CanAccept first.
  void ForcedLog(int theLevel, const Base_UTF16String& theText, const Location& theLocation);
  void ForcedLog(int theLevel, const Base_UTF16String& theText, const char* theFile, int theLine,
                 const char* theFunction);

  void AddListener(const std::shared_ptr<Listener>& theListener);
  void RemoveListener(const std::shared_ptr<Listener>& theListener);

private:
  std::atomic<int> myThreshold;
  std::atomic<int> myListenerCount;
  std::mutex myMutex;
  std::vector<std::shared_ptr<Listener>> myListeners;
};

} // namespace telva

#endif
