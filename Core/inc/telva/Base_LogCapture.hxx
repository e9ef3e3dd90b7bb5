#ifndef _Base_LogCapture_HeaderFile
#define _Base_LogCapture_HeaderFile

#include <telva/Base_Logger.hxx>

namespace telva {

//! Collects the messages of the global logger while it lives (tests, the inspect tool).
class TELVA_EXPORT Base_LogCapture
{
public:
  explicit Base_LogCapture(int theThreshold = 0);
  ~Base_LogCapture();
  Base_LogCapture(const Base_LogCapture&) = delete;
  Base_LogCapture& operator=(const Base_LogCapture&) = delete;

  //! A copy of what was captured so far.
  std::vector<Base_Logger::Record> Records() const;
  //! Number of captured messages of exactly this level.
  std::size_t Count(int theLevel) const;
  void Clear();

private:
  class Sink;
  std::shared_ptr<Sink> mySink;
  int myPreviousThreshold;
};

} // namespace telva

#endif
