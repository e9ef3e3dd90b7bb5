#ifndef _CreoRD_EntryDumper_HeaderFile
#define _CreoRD_EntryDumper_HeaderFile

#include <cstddef>
#include <iosfwd>
#include <sstream>

namespace telva {
namespace internal {

class CreoRD_FileEntry;

//! Writes decoded entries as indented text, one line per entry, values from a common column.
//! A debugging aid: "lvl type  name .... value".
class CreoRD_EntryDumper
{
public:
  //! The column at which values start.
  static constexpr std::size_t THE_VALUE_COLUMN = 70;

  //! Writes theEntry and its subtree to theOut.
  static void DumpEntry(const CreoRD_FileEntry& theEntry, std::ostream& theOut);

  explicit CreoRD_EntryDumper(std::ostream& theOut);

  //! Starts a line: level, type word, indentation, name, padding to the value column.
  void WriteHead(const char* theTypeWord, const CreoRD_FileEntry& theEntry);
  //! Pads the current line with blanks to theColumn (one blank when it is there already).
  void PadToColumn(std::size_t theColumn);
  //! The current line, to write values to.
  std::ostream& Line() { return myLine; }
  //! The length of the current line so far.
  std::size_t Column();
  //! Ends the current line.
  void EndLine();

  void EnterEntity() { ++myLevel; }
  void LeaveEntity() { --myLevel; }
  void EnterEntityArray() { ++myLevel; }
  void LeaveEntityArray() { --myLevel; }
  int Level() const { return myLevel; }

private:
  std::ostream& myOut;
  std::ostringstream myLine;
  int myLevel = 0;
};

} // namespace internal
} // namespace telva

#endif
