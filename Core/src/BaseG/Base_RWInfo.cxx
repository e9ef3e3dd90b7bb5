/*
 * Collects reading and writing messages under a mutex, so several threads can add and query them.
 */
#include <telva/Base_RWInfo.hxx>

namespace telva {
namespace internal {

//==============================================================================
void Base_RWInfo::AddMessage(Message_Gravity theGravity, const TCollection_ExtendedString& theText)
{
  std::lock_guard<std::mutex> aLock(myMutex);
  myMessages.push_back(Message{theGravity, theText});
}

//==============================================================================
std::vector<Base_RWInfo::Message> Base_RWInfo::Messages() const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  // Returns a copy, which the caller can read after the lock is released.
  return myMessages;
}

//==============================================================================
std::size_t Base_RWInfo::Count(Message_Gravity theGravity) const
{
  std::lock_guard<std::mutex> aLock(myMutex);
  std::size_t aCount = 0;
  for (const Message& aMessage : myMessages) {
    // Counts messages at theGravity or above. This relies on the Message_Gravity order; e.g.
    // Message_Warning also counts Alarm and Fail.
    if (aMessage.Gravity >= theGravity) {
      ++aCount;
    }
  }
  return aCount;
}

} // namespace internal
} // namespace telva
