// telva-inspect nx-storage FILE: the container of an NX part file, its version and its streams.
#include "Inspect_Command.hxx"

#include <NXRM_CFBFStorage.hxx>
#include <NXRM_SPLMStorage.hxx>
#include <NXRM_Storage.hxx>

#include <algorithm>
#include <ostream>

namespace {

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  using namespace telva::internal;
  // Takes exactly one argument, the file path; any other count returns Inspect_Usage before
  // anything is opened.
  if (theArgs.size() != 1) {
    return Inspect_Usage;
  }
  std::unique_ptr<NXRM_Storage> aStorage = OpenStorage(telva::Base_UTF16String(theArgs[0]));
  if (!aStorage) {
    theOut << "error: the file cannot be opened or mapped\n";
    return Inspect_NoModel;
  }
  // Any storage whose dynamic type is not NXRM_CFBFStorage or derived from it is reported as a
  // stream-directory.
  const char* aKind = dynamic_cast<const NXRM_CFBFStorage*>(aStorage.get()) ? "compound-file" : "stream-directory";
  const std::int16_t anIndex = aStorage->VersionIndex();
  const auto& aNames = GetNXVersionNames();
  // An index past the known names is named after the last one, e.g. index 40 with 30 names prints
  // "newer than" plus name 29; the cast sends a negative index there too.
  const std::string aName = static_cast<std::size_t>(anIndex) < aNames.size()
                              ? aNames[static_cast<std::size_t>(anIndex)].ToStdString()
                              : "newer than " + aNames.back().ToStdString();
  theOut << "container: " << aKind << "\n";
  theOut << "version: index=" << anIndex << " name=" << aName << "\n";
  theOut << "format: " << aStorage->FormatNumber() << "\n";
  NXRM_Storage::NameVector aStreams = aStorage->StreamNames();
  // Sorting gives a stable output order whatever order StreamNames returns the names in.
  std::sort(aStreams.begin(), aStreams.end());
  for (const telva_string& aStream : aStreams) {
    // The size printed is that of the whole stream, read here in full.
    theOut << "stream: " << aStream << " size=" << aStorage->ReadStream(aStream).size() << "\n";
  }
  theOut << "summary: container=" << aKind << " version=" << anIndex << " format=" << aStorage->FormatNumber()
         << " streams=" << aStreams.size() << "\n";
  return Inspect_Ok;
}

// Registers Run under "nx-storage" together with its usage line.
const Inspect_Command theCommand("nx-storage",
                                 "nx-storage FILE          container, NX version and streams of an NX part file", Run);

} // namespace
