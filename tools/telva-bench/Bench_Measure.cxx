/*
 * Measures work in three ways. A named stage is timed inside the current process, and its
 * resident-memory growth is read from /proc. Work can run in a forked child that streams each
 * finished stage back through a pipe, so a crash or timeout keeps the stages before it. An
 * external program is timed as a whole, and its peak resident size comes from wait4. Metrics pass
 * between processes as text lines of a key and a value, and Bench_Median folds repeated runs into
 * per-key medians, keeping only keys seen in most runs.
 */
#include "Bench_Measure.hxx"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

//! In a child of Bench_RunIsolated, where each finished stage is written at once, so that a later crash
//! keeps what was measured before it.
int theChildFd = -1;

// Reads one kB field of /proc/self/status, so "VmRSS:   51200 kB" gives 51200, and returns -1 when
// the field is absent. The colon check stops a field name from matching a longer one that starts
// with it.
long StatusKb(const char* theField)
{
  std::ifstream aStatus("/proc/self/status");
  std::string aLine;
  const std::size_t aLength = std::strlen(theField);
  while (std::getline(aStatus, aLine)) {
    if (aLine.compare(0, aLength, theField) == 0 && aLine.size() > aLength && aLine[aLength] == ':') {
      return std::atol(aLine.c_str() + aLength + 1);
    }
  }
  return -1;
}

//! Resets the peak resident set to the current one (Linux 4.0 and later).
void ResetPeak()
{
  if (FILE* aFile = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", aFile);
    std::fclose(aFile);
  }
}

// Loops over partial writes and gives up quietly on an error.
void WriteAll(int theFd, const std::string& theText)
{
  std::size_t aDone = 0;
  while (aDone < theText.size()) {
    const ssize_t aCount = ::write(theFd, theText.data() + aDone, theText.size() - aDone);
    if (aCount <= 0) {
      return;
    }
    aDone += static_cast<std::size_t>(aCount);
  }
}

std::string Line(const std::string& theKey, double theValue)
{
  char aBuffer[64];
  std::snprintf(aBuffer, sizeof(aBuffer), " %.9g\n", theValue);
  return theKey + aBuffer;
}

// Reads key/value pairs until one fails to parse. A later duplicate key replaces an earlier one,
// so the child's final dump overrides its streamed lines.
void ParseLines(const std::string& theText, Bench_Metrics& theMetrics)
{
  std::istringstream anIn(theText);
  std::string aKey;
  double aValue = 0.0;
  while (anIn >> aKey >> aValue) {
    theMetrics[aKey] = aValue;
  }
}

std::string ReadAll(int theFd)
{
  std::string aText;
  char aBuffer[4096];
  for (;;) {
    const ssize_t aCount = ::read(theFd, aBuffer, sizeof(aBuffer));
    if (aCount <= 0) {
      break;
    }
    aText.append(aBuffer, static_cast<std::size_t>(aCount));
  }
  return aText;
}

} // namespace

double Bench_NowMs()
{
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool Bench_Stage(Bench_Metrics& theMetrics, const std::string& theName, const std::function<bool()>& theWork)
{
  ::malloc_trim(0);
  // Freed heap has just been returned, so earlier stages do not inflate this baseline. The peak is
  // then reset to it, so VmHWM after the work is this stage's own top.
  const long aStart = StatusKb("VmRSS");
  ResetPeak();
  bool anOk = false;
  const double aT0 = Bench_NowMs();
  try {
    anOk = theWork();
  } catch (...) {
    anOk = false;
  }
  const double aMs = Bench_NowMs() - aT0;
  const long aPeak = StatusKb("VmHWM");
  // A failed or throwing stage records nothing, which the table shows as "-".
  if (!anOk) {
    return false;
  }
  // Growth is zero when either reading is missing or the peak is below the start.
  const double aKb = aStart >= 0 && aPeak >= aStart ? double(aPeak - aStart) : 0.0;
  theMetrics[theName + ".ms"] = aMs;
  theMetrics[theName + ".kb"] = aKb;
  theMetrics[theName + ".base"] = double(aStart);
  theMetrics[theName + ".top"] = double(aPeak);
  if (theChildFd >= 0) {
    WriteAll(theChildFd, Line(theName + ".ms", aMs) + Line(theName + ".kb", aKb) + Line(theName + ".base", double(aStart))
                           + Line(theName + ".top", double(aPeak)));
  }
  return true;
}

bool Bench_RunIsolated(const std::function<void(Bench_Metrics&)>& theWork, int theTimeoutSec, Bench_Metrics& theResult)
{
  theResult.clear();
  int aPipe[2];
  if (::pipe(aPipe) != 0) {
    return false;
  }
  // Stdio is flushed before fork so that buffered output is not written by both processes.
  std::fflush(nullptr);
  const pid_t aPid = ::fork();
  if (aPid < 0) {
    ::close(aPipe[0]);
    ::close(aPipe[1]);
    return false;
  }
  if (aPid == 0) {
    ::close(aPipe[0]);
    theChildFd = aPipe[1];
    ::alarm(static_cast<unsigned>(theTimeoutSec));
    // The alarm set above kills the child with SIGALRM once the limit passes, and the parent sees
    // that as an abnormal exit.
    Bench_Metrics aMetrics;
    try {
      theWork(aMetrics);
    } catch (...) {
      aMetrics["error"] = 1;
    }
    std::string aText;
    for (const auto& anEntry : aMetrics) {
      aText += Line(anEntry.first, anEntry.second);
    }
    WriteAll(aPipe[1], aText);
    ::close(aPipe[1]);
    std::fflush(nullptr);
    ::_exit(0);
  }
  ::close(aPipe[1]);
  // End of file arrives only when the child's write end closes, on exit or kill. It arrives at all
  // only because the parent closed its own copy just before.
  const std::string aText = ReadAll(aPipe[0]);
  ::close(aPipe[0]);
  int aStatus = 0;
  ::waitpid(aPid, &aStatus, 0);
  // Streamed stage lines come first and the final dump repeats them, so a crashed child still
  // leaves every stage it finished.
  ParseLines(aText, theResult);
  const bool anOk = WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0;
  if (!anOk) {
    theResult["crashed"] = 1;
  }
  return anOk;
}

bool Bench_RunProgram(const std::vector<std::string>& theArgs, double& theMs, double& theKb, std::string* theOutput,
                      int theTimeoutSec)
{
  int aPipe[2] = {-1, -1};
  if (theOutput && ::pipe(aPipe) != 0) {
    return false;
  }
  std::fflush(nullptr);
  // The time includes fork and exec, so short tools show their process start-up cost.
  const double aT0 = Bench_NowMs();
  const pid_t aPid = ::fork();
  if (aPid < 0) {
    return false;
  }
  if (aPid == 0) {
    // Standard output goes to the pipe when output is wanted and to /dev/null otherwise; standard
    // error is left as it is.
    const int aNull = ::open("/dev/null", O_WRONLY);
    if (theOutput) {
      ::dup2(aPipe[1], 1);
      ::close(aPipe[0]);
      ::close(aPipe[1]);
    } else {
      ::dup2(aNull, 1);
    }
    ::alarm(static_cast<unsigned>(theTimeoutSec));
    std::vector<char*> anArgv;
    for (const std::string& anArg : theArgs) {
      anArgv.push_back(const_cast<char*>(anArg.c_str()));
    }
    anArgv.push_back(nullptr);
    ::execvp(anArgv[0], anArgv.data());
    ::_exit(127);
  }
  std::string aText;
  if (theOutput) {
    ::close(aPipe[1]);
    aText = ReadAll(aPipe[0]);
    ::close(aPipe[0]);
  }
  int aStatus = 0;
  struct rusage aUsage;
  std::memset(&aUsage, 0, sizeof(aUsage));
  ::wait4(aPid, &aStatus, 0, &aUsage);
  theMs = Bench_NowMs() - aT0;
  // ru_maxrss is the child's peak resident size, in KiB on Linux.
  theKb = double(aUsage.ru_maxrss);
  if (theOutput) {
    *theOutput = aText;
  }
  // An exec failure exits with 127 and so counts as a failure.
  return WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0;
}

Bench_Metrics Bench_Median(const std::vector<Bench_Metrics>& theRuns)
{
  std::map<std::string, std::vector<double>> aValues;
  for (const Bench_Metrics& aRun : theRuns) {
    for (const auto& anEntry : aRun) {
      aValues[anEntry.first].push_back(anEntry.second);
    }
  }
  Bench_Metrics aResult;
  for (auto& anEntry : aValues) {
    std::vector<double>& aList = anEntry.second;
    // A key is kept only when it appears in more than half the runs, which means 3 of 5 runs or 3
    // of 4. Stages reached only by a minority of runs, for example because the others crashed
    // first, get no median.
    if (aList.size() * 2 < theRuns.size() + 1) {
      continue;
    }
    std::sort(aList.begin(), aList.end());
    const std::size_t aMiddle = aList.size() / 2;
    aResult[anEntry.first] = aList.size() % 2 ? aList[aMiddle] : 0.5 * (aList[aMiddle - 1] + aList[aMiddle]);
  }
  return aResult;
}
