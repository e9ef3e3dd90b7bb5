/*
 * Routes log records to listeners held by one process-wide instance. ForcedLog copies the text and
 * source location into a Record and hands it to each listener under the mutex. AddListener and
 * RemoveListener change the list under the same mutex and then store its new size in
 * myListenerCount.
 */
#include <telva/Base_Logger.hxx>

#include <algorithm>

namespace telva {

Base_Logger::Listener::~Listener() = default;

Base_Logger& Base_Logger::GlobalInstance()
{
  // A function-local static, so the instance is built on the first call, thread-safely since
  // C++11, and lives until program exit.
  static Base_Logger anInstance;
  return anInstance;
}

Base_Logger::Base_Logger() : myThreshold(3), myListenerCount(0) {}

void Base_Logger::ForcedLog(int theLevel, const Base_UTF16String& theText, const Location& theLocation)
{
  Record aRecord;
  aRecord.Level = theLevel;
  aRecord.Text = theText;
  // Null location pointers become empty strings, so listeners never see a null File or Function.
  aRecord.File = theLocation.File ? theLocation.File : "";
  aRecord.Line = theLocation.Line;
  aRecord.Function = theLocation.Function ? theLocation.Function : "";
  // The record is built before locking. Listeners then run one at a time, with the list fixed for
  // the whole loop.
  std::lock_guard<std::mutex> aLock(myMutex);
  for (const auto& aListener : myListeners) {
    aListener->Message(aRecord);
  }
}

void Base_Logger::ForcedLog(int theLevel, const Base_UTF16String& theText, const char* theFile, int theLine,
                            const char* theFunction)
{
  ForcedLog(theLevel, theText, Location{theFile, theLine, theFunction});
}

void Base_Logger::AddListener(const std::shared_ptr<Listener>& theListener)
{
  // A null listener is ignored.
  if (!theListener) {
    return;
  }
  std::lock_guard<std::mutex> aLock(myMutex);
  myListeners.push_back(theListener);
  myListenerCount.store(static_cast<int>(myListeners.size()), std::memory_order_release);
}

void Base_Logger::RemoveListener(const std::shared_ptr<Listener>& theListener)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myListeners.erase(std::remove(myListeners.begin(), myListeners.end(), theListener), myListeners.end());
  myListenerCount.store(static_cast<int>(myListeners.size()), std::memory_order_release);
}

} // namespace telva
