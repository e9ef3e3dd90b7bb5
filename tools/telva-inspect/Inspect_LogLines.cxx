#include "Inspect_LogLines.hxx"

#include <mutex>
#include <ostream>
#include <vector>

namespace {
const int THE_WARNING = 3;
const int THE_ERROR = 4;
} // namespace

class Inspect_LogLines::Sink : public telva::Base_Logger::Listener
{
public:
  void Message(const telva::Base_Logger::Record& theRecord) override
  {
    if (theRecord.Level < THE_WARNING) {
      return;
    }
    std::lock_guard<std::mutex> aLock(Mutex);
    Level& aLevel = theRecord.Level >= THE_ERROR ? Errors : Warnings;
    ++aLevel.Count;
    if (aLevel.Records.size() < THE_MAX_RECORDS) {
      aLevel.Records.push_back(theRecord);
    }
  }

  struct Level
  {
    std::vector<telva::Base_Logger::Record> Records;
    std::size_t Count = 0;
  };

  mutable std::mutex Mutex;
  Level Errors, Warnings;
};

Inspect_LogLines::Inspect_LogLines()
  : mySink(std::make_shared<Sink>())
  , myPreviousThreshold(telva::Base_Logger::GlobalInstance().Threshold())
  , myIsCapturing(true)
{
  telva::Base_Logger::GlobalInstance().SetThreshold(THE_WARNING);
  telva::Base_Logger::GlobalInstance().AddListener(mySink);
}

Inspect_LogLines::~Inspect_LogLines()
{
  Stop();
}

void Inspect_LogLines::Stop()
{
  if (myIsCapturing) {
    myIsCapturing = false;
    telva::Base_Logger::GlobalInstance().RemoveListener(mySink);
    telva::Base_Logger::GlobalInstance().SetThreshold(myPreviousThreshold);
  }
}

std::size_t Inspect_LogLines::Count(int theLevel) const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  return theLevel == THE_ERROR ? mySink->Errors.Count : theLevel == THE_WARNING ? mySink->Warnings.Count : 0;
}

void Inspect_LogLines::Print(std::ostream& theOut) const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  std::size_t anOmitted = 0;
  for (const Sink::Level* aLevel : {&mySink->Errors, &mySink->Warnings}) {
    for (const telva::Base_Logger::Record& aRecord : aLevel->Records) {
      theOut << "log: level=" << aRecord.Level << " " << aRecord.Text.ToUTF8();
      if (!aRecord.File.empty()) {
        theOut << " (" << aRecord.File << ":" << aRecord.Line << ")";
      }
      theOut << "\n";
    }
    anOmitted += aLevel->Count - aLevel->Records.size();
  }
  if (anOmitted > 0) {
    theOut << "log: " << anOmitted << " more records not shown\n";
  }
}
