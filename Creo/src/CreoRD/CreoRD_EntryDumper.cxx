/*
 * Builds each dump line in a string buffer so its length can be measured for column padding, then
 * writes finished lines to the target stream. DumpEntry drives one entry's Dump with a fresh
 * dumper at level 0.
 */
#include <CreoRD_EntryDumper.hxx>

#include <CreoRD_FileEntry.hxx>

#include <iomanip>
#include <ostream>

namespace telva {
namespace internal {

void CreoRD_EntryDumper::DumpEntry(const CreoRD_FileEntry& theEntry, std::ostream& theOut)
{
  CreoRD_EntryDumper aDumper(theOut);
  theEntry.Dump(aDumper);
}

CreoRD_EntryDumper::CreoRD_EntryDumper(std::ostream& theOut) : myOut(theOut)
{
  // The precision applies to every value written through Line(), since values go to the line
  // buffer and not to theOut.
  myLine << std::setprecision(15);
}

void CreoRD_EntryDumper::WriteHead(const char* theTypeWord, const CreoRD_FileEntry& theEntry)
{
  // At level 1, an entry of type word "ent" named "abc" starts as "1   ent   abc", and then blanks
  // extend it to column 70.
  myLine << std::left << std::setw(2) << myLevel << ' ' << std::right << std::setw(4) << theTypeWord << ' '
         << std::string(2 * static_cast<std::size_t>(myLevel), ' ') << theEntry.NameText();
  PadToColumn(THE_VALUE_COLUMN);
}

void CreoRD_EntryDumper::PadToColumn(std::size_t theColumn)
{
  const std::size_t aColumn = Column();
  // A line already at or past the column still gets one blank, so a long name never runs into its
  // value.
  myLine << std::string(aColumn < theColumn ? theColumn - aColumn : 1, ' ');
}

std::size_t CreoRD_EntryDumper::Column()
{
  const std::streamoff aPosition = myLine.tellp();
  return aPosition > 0 ? static_cast<std::size_t>(aPosition) : 0;
}

void CreoRD_EntryDumper::EndLine()
{
  myOut << myLine.str() << '\n';
  // Emptying the text and clearing the stream flags lets the next line start again at column 0.
  myLine.str(std::string());
  myLine.clear();
}

} // namespace internal
} // namespace telva
