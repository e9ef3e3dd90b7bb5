/*
 * Captures the global logger's records for an object's lifetime: the constructor sets the
 * threshold and attaches a sink, and the destructor detaches it and restores the threshold it
 * found. Overlapping captures must therefore end in reverse order of creation, or a stale
 * threshold is restored. The sink counts each record by level but keeps only the first MaxRecords
 * and counts the rest as omitted; Message and every accessor take the sink's mutex.
 */
#include <telva/Base_LogCapture.hxx>

namespace telva {

class Base_LogCapture::Sink : public Base_Logger::Listener
{
public:
  explicit Sink(std::size_t theMaxRecords)
    : MaxRecords(theMaxRecords)
  {
  }

  void Message(const Base_Logger::Record& theRecord) override
  {
    std::lock_guard<std::mutex> aLock(Mutex);
    // Counts go on past the record limit, so Count reports every record even when Records holds
    // fewer.
    ++Counts[theRecord.Level];
    if (Records.size() < MaxRecords) {
      Records.push_back(theRecord);
    } else {
      ++Omitted;
    }
  }

  const std::size_t MaxRecords;
  mutable std::mutex Mutex;
  std::vector<Base_Logger::Record> Records;
  std::map<int, std::size_t> Counts;
  std::size_t Omitted = 0;
};

Base_LogCapture::Base_LogCapture(int theThreshold, std::size_t theMaxRecords)
  : mySink(std::make_shared<Sink>(theMaxRecords))
  , myPreviousThreshold(Base_Logger::GlobalInstance().Threshold())
{
  Base_Logger::GlobalInstance().SetThreshold(theThreshold);
  Base_Logger::GlobalInstance().AddListener(mySink);
}

Base_LogCapture::~Base_LogCapture()
{
  Base_Logger::GlobalInstance().RemoveListener(mySink);
  Base_Logger::GlobalInstance().SetThreshold(myPreviousThreshold);
}

std::vector<Base_Logger::Record> Base_LogCapture::Records() const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  return mySink->Records;
}

std::size_t Base_LogCapture::Count(int theLevel) const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  const auto anIter = mySink->Counts.find(theLevel);
  return anIter == mySink->Counts.end() ? 0 : anIter->second;
}

std::size_t Base_LogCapture::NbOmitted() const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  return mySink->Omitted;
}

// Resets records, counts and omissions but leaves the sink attached and the threshold as set.
void Base_LogCapture::Clear()
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  mySink->Records.clear();
  mySink->Counts.clear();
  mySink->Omitted = 0;
}

} // namespace telva
