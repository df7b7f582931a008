// run_report.h: what run_init (run_init.cpp) tells the runner (runner.cpp) when the run's program
// ends, one record on the report pipe. Both are built from this tree, so the record is sent as
// it lies in memory.
#pragma once

namespace judge {

struct RunReport {
  int ended;       // 1: the program ended (then `status` and `peak_kib` hold); 0: it never ran
  int status;      // as wait4 gives it
  long peak_kib;   // the program's ru_maxrss, its reaped children's included
  int exec_error;  // errno of the program's exec (or of the fork before it); 0 when it started
};

}  // namespace judge
