#ifndef _Base_LogCapture_HeaderFile
#define _Base_LogCapture_HeaderFile

#include <telva/Base_Logger.hxx>

#include <cstddef>
#include <map>

namespace telva {

//! Collects the messages of the global logger while it lives (tests, the inspect tool). It counts every
//! message by level but keeps only the first records: a damaged file can log millions of messages.
class TELVA_EXPORT Base_LogCapture
{
public:
  //! Records kept by default.
  static constexpr std::size_t THE_DEFAULT_MAX_RECORDS = 500;

  explicit Base_LogCapture(int theThreshold = 0, std::size_t theMaxRecords = THE_DEFAULT_MAX_RECORDS);
  ~Base_LogCapture();
  Base_LogCapture(const Base_LogCapture&) = delete;
  Base_LogCapture& operator=(const Base_LogCapture&) = delete;

  //! A copy of the records kept so far: the first ones captured, at most the maximum given.
  std::vector<Base_Logger::Record> Records() const;
  //! Number of captured messages of exactly this level, kept or not.
  std::size_t Count(int theLevel) const;
  //! Number of captured messages that were counted but not kept.
  std::size_t NbOmitted() const;
  void Clear();

private:
  class Sink;
  std::shared_ptr<Sink> mySink;
  int myPreviousThreshold;
};

} // namespace telva

#endif
