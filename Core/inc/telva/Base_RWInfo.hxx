#ifndef _Base_RWInfo_HeaderFile
#define _Base_RWInfo_HeaderFile

#include <telva/Base_Macros.hxx>

#include <Message_Gravity.hxx>
#include <TCollection_ExtendedString.hxx>

#include <mutex>
#include <vector>

namespace telva {
namespace internal {

//! What a read or a conversion reported beyond its result: its messages, in the order they came. A reader
//! hands one to the passes it runs, and reads it afterwards; passes on several threads may share one.
class TELVA_EXPORT Base_RWInfo
{
public:
  struct Message
  {
    Message_Gravity Gravity;
    TCollection_ExtendedString Text;
  };

  Base_RWInfo() = default;
  Base_RWInfo(const Base_RWInfo&) = delete;
  Base_RWInfo& operator=(const Base_RWInfo&) = delete;

  void AddMessage(Message_Gravity theGravity, const TCollection_ExtendedString& theText);
  //! A copy of the messages so far.
  std::vector<Message> Messages() const;
  //! The number of messages of theGravity or worse.
  std::size_t Count(Message_Gravity theGravity) const;

private:
  mutable std::mutex myMutex;
  std::vector<Message> myMessages;
};

} // namespace internal
} // namespace telva

#endif
