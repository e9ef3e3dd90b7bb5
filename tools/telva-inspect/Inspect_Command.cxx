/*
 * Keeps every subcommand in one static list, which each command object adds itself to when it is
 * constructed.
 */
#include "Inspect_Command.hxx"

#include <sstream>
#include <utility>

Inspect_Command::Inspect_Command(const char* theName, const char* theUsage, Handler theHandler)
{
  // "creo FILE [--all]   ...": the word after the name.
  std::istringstream aWords(theUsage);
  std::string aName, aFirst;
  // The second word of the usage: "creo FILE [--all]" gives FILE, so TakesFile is true.
  aWords >> aName >> aFirst;
  Registry().push_back(Entry{theName, theUsage, std::move(theHandler), aFirst == "FILE"});
}

std::vector<Inspect_Command::Entry>& Inspect_Command::Registry()
{
  static std::vector<Entry> aRegistry;
  return aRegistry;
}
