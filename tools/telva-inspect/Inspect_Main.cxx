// telva-inspect: reads files with the Telva libraries and prints what was read, one fact per line.
#include "Inspect_Command.hxx"

#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

void PrintUsage(std::ostream& theOut)
{
  theOut << "usage: telva-inspect COMMAND [ARGS...]\n"
         << "commands:\n";
  // auto copies the registry, so sorting for display leaves its order, which main searches,
  // untouched.
  auto aCommands = Inspect_Command::Registry();
  std::sort(aCommands.begin(), aCommands.end(),
            [](const Inspect_Command::Entry& a, const Inspect_Command::Entry& b) { return a.Name < b.Name; });
  for (const auto& aCommand : aCommands) {
    theOut << "  " << aCommand.Usage << "\n";
  }
  theOut << "exit status: 0 read succeeded, 1 no model, 2 usage error, 3 an exception left the reader\n";
}

//! Why thePath cannot be read as a file, or empty when it can.
std::string OpenFailure(const std::string& thePath)
{
  std::FILE* aFile = std::fopen(thePath.c_str(), "rb");
  if (!aFile) {
    return std::strerror(errno);
  }
  struct stat aStat;
  // fopen can succeed on a directory on some systems, so fstat checks the mode and reports EISDIR
  // instead.
  const bool aDirectory = ::fstat(::fileno(aFile), &aStat) == 0 && S_ISDIR(aStat.st_mode);
  std::fclose(aFile);
  return aDirectory ? std::strerror(EISDIR) : std::string();
}

int Dispatch(const Inspect_Command::Entry& theCommand, const std::vector<std::string>& theArgs)
{
  // Stays Inspect_Exception (status 3) when any exception escapes the command, since the
  // assignment is then never reached.
  int aResult = Inspect_Exception;
  try {
    aResult = theCommand.Run(theArgs, std::cout);
  } catch (const telva::Base_Exception& anError) {
    std::cout << "exception: " << anError.what() << "\n";
  } catch (const std::exception& anError) {
    std::cout << "exception: " << anError.what() << "\n";
  } catch (...) {
    std::cout << "exception: unknown\n";
  }
  // Flushed before anything goes to standard error, so the command's output comes first when both
  // streams share a terminal.
  std::cout.flush();
  if (aResult == Inspect_Usage) {
    std::cerr << "telva-inspect: wrong arguments for '" << theCommand.Name << "'\n"
              << "usage: telva-inspect " << theCommand.Usage << "\n";
    PrintUsage(std::cerr);
    return aResult;
  }
  // The command has printed what it could; the reason a file could not be read goes to standard error.
  if (theCommand.TakesFile && !theArgs.empty()) {
    const std::string aFailure = OpenFailure(theArgs[0]);
    if (!aFailure.empty()) {
      std::cerr << "telva-inspect: cannot open '" << theArgs[0] << "': " << aFailure << "\n";
    }
  }
  return aResult;
}

} // namespace

int main(int argc, char** argv)
{
  telva::internal::Base_Helper::InitStatic();
  std::vector<std::string> anArgs(argv + 1, argv + argc);
  if (anArgs.empty()) {
    PrintUsage(std::cerr);
    return Inspect_Usage;
  }
  if (anArgs[0] == "--help" || anArgs[0] == "-h" || anArgs[0] == "help") {
    PrintUsage(std::cout);
    return Inspect_Ok;
  }
  // The first registered command whose name matches takes the remaining arguments; the command
  // name itself is dropped.
  for (const auto& aCommand : Inspect_Command::Registry()) {
    if (aCommand.Name != anArgs[0]) {
      continue;
    }
    return Dispatch(aCommand, std::vector<std::string>(anArgs.begin() + 1, anArgs.end()));
  }
  std::cerr << "telva-inspect: unknown command '" << anArgs[0] << "'\n";
  PrintUsage(std::cerr);
  return Inspect_Usage;
}
