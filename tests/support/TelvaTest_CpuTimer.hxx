#ifndef _TelvaTest_CpuTimer_HeaderFile
#define _TelvaTest_CpuTimer_HeaderFile

#include <ctime>

//! Processor time used by the test's process since construction. Bounds that tell linear work from
//! quadratic work are put on it rather than on wall time, which grows without limit when other jobs hold
//! the cores of a small or loaded machine.
class TelvaTest_CpuTimer
{
public:
  TelvaTest_CpuTimer()
    : myStart(Now())
  {
  }

  double Seconds() const { return Now() - myStart; }

private:
  static double Now()
  {
    timespec aTime{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &aTime);
    return double(aTime.tv_sec) + double(aTime.tv_nsec) * 1e-9;
  }

  double myStart;
};

#endif
