#ifndef _FuzzInput_HeaderFile
#define _FuzzInput_HeaderFile

#include <cstddef>
#include <cstdint>
#include <string>

//! Shared limits and helpers of the fuzz targets.
class FuzzInput
{
public:
  //! Larger inputs are passed over: a run measures the reader, not the machine (real samples are < 2 MB,
  //! and the interesting structure is in the first few hundred KB).
  static constexpr std::size_t THE_MAX_INPUT_SIZE = 1 << 20;

  //! Writes the input to one file per process (in memory when /dev/shm exists) and returns its path,
  //! for readers that open files by path.
  static const std::string& WriteToFile(const std::uint8_t* theData, std::size_t theSize, const char* theSuffix);

  //! Silences the library's log, once.
  static void Init();
};

#endif
