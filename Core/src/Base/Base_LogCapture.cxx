#include <telva/Base_LogCapture.hxx>

namespace telva {

class Base_LogCapture::Sink : public Base_Logger::Listener
{
public:
  void Message(const Base_Logger::Record& theRecord) override
  {
    std::lock_guard<std::mutex> aLock(Mutex);
    Records.push_back(theRecord);
  }

  mutable std::mutex Mutex;
  std::vector<Base_Logger::Record> Records;
};

Base_LogCapture::Base_LogCapture(int theThreshold)
  : mySink(std::make_shared<Sink>())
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
  std::size_t aCount = 0;
  for (const auto& aRecord : mySink->Records) {
    aCount += aRecord.Level == theLevel ? 1 : 0;
  }
  return aCount;
}

void Base_LogCapture::Clear()
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  mySink->Records.clear();
}

} // namespace telva
