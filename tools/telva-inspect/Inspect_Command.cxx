#include "Inspect_Command.hxx"

#include <utility>

Inspect_Command::Inspect_Command(const char* theName, const char* theUsage, Handler theHandler)
{
  Registry().push_back(Entry{theName, theUsage, std::move(theHandler)});
}

std::vector<Inspect_Command::Entry>& Inspect_Command::Registry()
{
  static std::vector<Entry> aRegistry;
  return aRegistry;
}
