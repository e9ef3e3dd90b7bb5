#ifndef _Inspect_Command_HeaderFile
#define _Inspect_Command_HeaderFile

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

//! Exit codes of telva-inspect.
enum Inspect_Exit
{
  Inspect_Ok = 0,          //!< the read succeeded
  Inspect_NoModel = 1,     //!< the file yields no model
  Inspect_Usage = 2,       //!< bad command line
  Inspect_Exception = 3    //!< an exception left the reader; its text was printed
};

//! One subcommand; each lives in its own source file and registers itself with a static Inspect_Command.
class Inspect_Command
{
public:
  typedef std::function<int(const std::vector<std::string>& theArgs, std::ostream& theOut)> Handler;

  Inspect_Command(const char* theName, const char* theUsage, Handler theHandler);

  struct Entry
  {
    std::string Name;
    std::string Usage;
    Handler Run;
    //! The usage names FILE as the first argument: main reports on standard error when it cannot be opened.
    bool TakesFile;
  };
  static std::vector<Entry>& Registry();
};

#endif
