#ifndef _Inspect_LogLines_HeaderFile
#define _Inspect_LogLines_HeaderFile

#include <telva/Base_LogCapture.hxx>

#include <iosfwd>
#include <memory>
#include <vector>

//! The warnings and errors (levels 3 and 4) that the libraries log while a subcommand reads a file, printed
//! as "log:" lines: a member or an object that the reader skipped is otherwise seen by nobody.
class Inspect_LogLines
{
public:
  Inspect_LogLines();

  //! Ends the capture: what is logged later (while feeding shapes, say) is not kept.
  void Stop();

  //! Number of captured messages of this level, kept or not.
  std::size_t Count(int theLevel) const;

  //! One "log: level=N text (file:line)" line per kept message, then the number of messages not kept.
  void Print(std::ostream& theOut) const;

private:
  std::unique_ptr<telva::Base_LogCapture> myCapture;
  std::vector<telva::Base_Logger::Record> myRecords;
  std::size_t myCounts[2] = {0, 0};
  std::size_t myOmitted = 0;
};

#endif
