/*
 * Registers a version command that ignores its arguments, prints the tool's name and version
 * number, and returns Inspect_Ok.
 */
#include "Inspect_Command.hxx"

#include <ostream>

namespace {

const Inspect_Command theVersion("version", "version                 print the tool's version",
                                 [](const std::vector<std::string>&, std::ostream& theOut) {
                                   theOut << "telva-inspect 0.1\n";
                                   return Inspect_Ok;
                                 });

} // namespace
