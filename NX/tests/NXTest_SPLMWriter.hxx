#ifndef _NXTest_SPLMWriter_HeaderFile
#define _NXTest_SPLMWriter_HeaderFile

#include <cstdint>
#include <string>
#include <vector>

//! Writes stream-directory containers for tests, laid out as real files are: signature, header words, the
//! first directory after its tag, the version header, the streams' bytes, and an optional second directory
//! at the end. Names are written with the container's root prefix.
class NXTest_SPLMWriter
{
public:
  struct Entry
  {
    std::string Name; //!< the full stored name
    std::string Bytes;
    bool Second = false;
    bool Folder = false;
  };

  //! A stream under its key (the name less the root prefix); theSecond puts it in the second directory.
  void AddStream(const std::string& theKey, const std::string& theBytes, bool theSecond = false);
  //! A folder entry (a name ending with "/").
  void AddFolder(const std::string& theKey, bool theSecond = false);
  //! An entry whose stored name is given whole (for names without the prefix).
  void AddRawEntry(const std::string& theName, const std::string& theBytes, bool theSecond = false);
  void SetVersionHeader(const std::string& theHeader) { myVersionHeader = theHeader; }

  std::string Write() const;

private:
  std::vector<Entry> myEntries;
  std::string myVersionHeader;
};

#endif
