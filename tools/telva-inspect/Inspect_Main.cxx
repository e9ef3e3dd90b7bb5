// telva-inspect: reads files with the Telva libraries and prints what was read, one fact per line.
#include "Inspect_Command.hxx"

#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>

#include <algorithm>
#include <exception>
#include <iostream>

namespace {

void PrintUsage(std::ostream& theOut)
{
  theOut << "usage: telva-inspect COMMAND [ARGS...]\n"
         << "commands:\n";
  auto aCommands = Inspect_Command::Registry();
  std::sort(aCommands.begin(), aCommands.end(),
            [](const Inspect_Command::Entry& a, const Inspect_Command::Entry& b) { return a.Name < b.Name; });
  for (const auto& aCommand : aCommands) {
    theOut << "  " << aCommand.Usage << "\n";
  }
  theOut << "exit status: 0 read succeeded, 1 no model, 2 usage error, 3 an exception left the reader\n";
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
  for (const auto& aCommand : Inspect_Command::Registry()) {
    if (aCommand.Name != anArgs[0]) {
      continue;
    }
    const std::vector<std::string> aRest(anArgs.begin() + 1, anArgs.end());
    try {
      return aCommand.Run(aRest, std::cout);
    } catch (const telva::Base_Exception& anError) {
      std::cout << "exception: " << anError.what() << "\n";
    } catch (const std::exception& anError) {
      std::cout << "exception: " << anError.what() << "\n";
    } catch (...) {
      std::cout << "exception: unknown\n";
    }
    return Inspect_Exception;
  }
  std::cerr << "telva-inspect: unknown command '" << anArgs[0] << "'\n";
  PrintUsage(std::cerr);
  return Inspect_Usage;
}
