#ifndef _Inspect_LogLines_HeaderFile
#define _Inspect_LogLines_HeaderFile

#include <telva/Base_Logger.hxx>

#include <iosfwd>
#include <memory>

//! The warnings and errors (levels 3 and 4) that the libraries log while a subcommand reads a file, printed
//! as "log:" lines: a member or an object that the reader skipped is otherwise seen by nobody. The cap counts
//! per level and per source location, so that thousands of one message never hide another one.
class Inspect_LogLines
{
public:
  //! Records kept per level and source location (file and line); the others are counted.
  static constexpr std::size_t THE_MAX_RECORDS = 500;

  Inspect_LogLines();
  ~Inspect_LogLines();
  Inspect_LogLines(const Inspect_LogLines&) = delete;
  Inspect_LogLines& operator=(const Inspect_LogLines&) = delete;

  //! Ends the capture: what is logged later (while feeding shapes, say) is not kept.
  void Stop();

  //! Number of captured messages of this level, kept or not.
  std::size_t Count(int theLevel) const;

  //! Errors first, then warnings: one "log: level=N text (file:line)" line per kept message in the order
  //! logged, then for each location that went over the cap "log: M more level-N records not shown (file:line)".
  void Print(std::ostream& theOut) const;

private:
  class Sink;
  std::shared_ptr<Sink> mySink;
  int myPreviousThreshold;
  bool myIsCapturing;
};

#endif
