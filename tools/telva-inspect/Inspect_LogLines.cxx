/*
 * Collects the warnings and errors the global logger sends while capturing, and prints them as
 * "log:" lines. The constructor saves the logger's threshold, sets it to warning and registers a
 * shared Sink. Stop, called directly or by the destructor, unregisters the Sink and restores the
 * threshold. Message, Count and Print share the Sink's levels under its mutex.
 */
#include "Inspect_LogLines.hxx"

#include <algorithm>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {
const int THE_WARNING = 3;
const int THE_ERROR = 4;

//! " (file:line)", or nothing for a message logged without a location.
std::string Where(const std::string& theFile, int theLine)
{
  return theFile.empty() ? std::string() : " (" + theFile + ":" + std::to_string(theLine) + ")";
}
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
    // Order is how many locations this level already had, so the first location gets 0 and the
    // next 1. try_emplace leaves an existing tally alone, so Order keeps the first sighting.
    const Tally aFirst{aLevel.PerLocation.size(), 0};
    Tally& aTally =
      aLevel.PerLocation.try_emplace(Location(theRecord.File.c_str(), theRecord.Line), aFirst).first->second;
    // With the cap at 500, the 501st record from one file:line still raises both counts but is not
    // kept.
    if (++aTally.Count <= THE_MAX_RECORDS) {
      aLevel.Records.push_back(theRecord);
    }
  }

  typedef std::pair<std::string, int> Location;
  struct Tally
  {
    std::size_t Order; //!< when the location was first seen
    std::size_t Count;
  };
  typedef std::map<Location, Tally> PerLocationMap;
  struct Level
  {
    std::vector<telva::Base_Logger::Record> Records;
    PerLocationMap PerLocation;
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
  // Records above level 4 are counted in Errors and answer to level 4; any level other than 3 or 4
  // gives 0.
  return theLevel == THE_ERROR ? mySink->Errors.Count : theLevel == THE_WARNING ? mySink->Warnings.Count : 0;
}

void Inspect_LogLines::Print(std::ostream& theOut) const
{
  std::lock_guard<std::mutex> aLock(mySink->Mutex);
  for (const auto& [aLevelNumber, aLevel] : {std::make_pair(THE_ERROR, &mySink->Errors),
                                             std::make_pair(THE_WARNING, &mySink->Warnings)}) {
    for (const telva::Base_Logger::Record& aRecord : aLevel->Records) {
      theOut << "log: level=" << aRecord.Level << " " << aRecord.Text.ToUTF8()
             << Where(aRecord.File.c_str(), aRecord.Line) << "\n";
    }
    // The locations that went over the cap, in the order they were first logged.
    std::vector<std::pair<std::size_t, Sink::PerLocationMap::const_pointer>> anOver;
    for (const auto& anEntry : aLevel->PerLocation) {
      if (anEntry.second.Count > THE_MAX_RECORDS) {
        anOver.emplace_back(anEntry.second.Order, &anEntry);
      }
    }
    // Pairs sort by Order first, and each location has its own Order, so the pointer never
    // decides.
    std::sort(anOver.begin(), anOver.end());
    for (const auto& anOrdered : anOver) {
      const Sink::Location& aWhere = anOrdered.second->first;
      // For example, 700 records at one location print "200 more".
      theOut << "log: " << anOrdered.second->second.Count - THE_MAX_RECORDS << " more level-" << aLevelNumber
             << " records not shown" << Where(aWhere.first, aWhere.second) << "\n";
    }
  }
}
