#include "FuzzInput.hxx"

#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

const std::string& FuzzInput::WriteToFile(const std::uint8_t* theData, std::size_t theSize, const char* theSuffix)
{
  static std::string aPath;
  if (aPath.empty()) {
    struct stat aStat;
    const char* aDir = (stat("/dev/shm", &aStat) == 0 && S_ISDIR(aStat.st_mode)) ? "/dev/shm" : "/tmp";
    aPath = std::string(aDir) + "/telva-fuzz-" + std::to_string(getpid()) + theSuffix;
    // One file per process, removed when it ends, so runs leave nothing behind in memory.
    std::atexit([] { std::remove(aPath.c_str()); });
  }
  if (FILE* aFile = std::fopen(aPath.c_str(), "wb")) {
    if (theSize) {
      std::fwrite(theData, 1, theSize, aFile);
    }
    std::fclose(aFile);
  }
  return aPath;
}

void FuzzInput::Init()
{
  telva::internal::Base_Helper::InitStatic();
  // No listener is attached: CanAccept stays false and no message is even formatted.
}
