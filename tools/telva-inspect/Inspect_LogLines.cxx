#include "Inspect_LogLines.hxx"

#include <ostream>

namespace {
const int THE_WARNING = 3;
const int THE_ERROR = 4;
} // namespace

Inspect_LogLines::Inspect_LogLines()
  : myCapture(new telva::Base_LogCapture(THE_WARNING))
{
}

void Inspect_LogLines::Stop()
{
  if (!myCapture) {
    return;
  }
  myRecords = myCapture->Records();
  myCounts[0] = myCapture->Count(THE_WARNING);
  myCounts[1] = myCapture->Count(THE_ERROR);
  myOmitted = myCapture->NbOmitted();
  myCapture.reset();
}

std::size_t Inspect_LogLines::Count(int theLevel) const
{
  if (myCapture) {
    return myCapture->Count(theLevel);
  }
  return theLevel == THE_WARNING ? myCounts[0] : theLevel == THE_ERROR ? myCounts[1] : 0;
}

void Inspect_LogLines::Print(std::ostream& theOut) const
{
  const std::vector<telva::Base_Logger::Record> aRecords = myCapture ? myCapture->Records() : myRecords;
  for (const telva::Base_Logger::Record& aRecord : aRecords) {
    if (aRecord.Level < THE_WARNING) {
      continue;
    }
    theOut << "log: level=" << aRecord.Level << " " << aRecord.Text.ToUTF8();
    if (!aRecord.File.empty()) {
      theOut << " (" << aRecord.File << ":" << aRecord.Line << ")";
    }
    theOut << "\n";
  }
  const std::size_t anOmitted = myCapture ? myCapture->NbOmitted() : myOmitted;
  if (anOmitted > 0) {
    theOut << "log: " << anOmitted << " more records not shown\n";
  }
}
