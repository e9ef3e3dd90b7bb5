#ifndef _Bench_Measure_HeaderFile
#define _Bench_Measure_HeaderFile

#include <functional>
#include <map>
#include <string>
#include <vector>

//! Named numbers one measured run gives ("read.ms", "read.kb", "lzw.bytes", ...).
typedef std::map<std::string, double> Bench_Metrics;

//! Wall-clock milliseconds since an arbitrary start.
double Bench_NowMs();

//! Times theWork as stage theName of the current process: its wall time ("<name>.ms") and how far the
//! resident set rose above where it stood when the stage began ("<name>.kb"; the resident set at the start
//! and the peak are "<name>.base" and "<name>.top", in KiB). Freed heap is given back
//! first, so what an earlier stage left behind is not counted again. A stage that throws or returns false
//! records nothing and makes the result false.
bool Bench_Stage(Bench_Metrics& theMetrics, const std::string& theName, const std::function<bool()>& theWork);

//! Runs theWork in a child process, so that every run starts from the same heap and a crash or a hang
//! (past theTimeoutSec) costs only that run. Returns false when the child did not end normally.
bool Bench_RunIsolated(const std::function<void(Bench_Metrics&)>& theWork, int theTimeoutSec, Bench_Metrics& theResult);

//! Runs a program with its standard output sent to /dev/null (or captured into theOutput when given);
//! theMs is the wall time from start to exit, theKb the program's peak resident set. False unless it
//! exits with status 0.
bool Bench_RunProgram(const std::vector<std::string>& theArgs, double& theMs, double& theKb,
                      std::string* theOutput = nullptr, int theTimeoutSec = 120);

//! The median of every key over the runs that have it; a key missing from more than half the runs is
//! left out, so one failed run does not hide a stage and a stage that mostly fails does not show.
Bench_Metrics Bench_Median(const std::vector<Bench_Metrics>& theRuns);

#endif
