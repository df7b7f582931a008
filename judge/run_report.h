// run_report.h: what run_init (run_init.cpp) tells the runner (runner.cpp) when the run's program
// ends, one record on the report pipe. Both are built from this tree, so the record is sent as
// it lies in memory.
#pragma once

namespace judge {

struct RunReport {
  int ended;       // 1: the program ended (then the fields below hold); 0: it never ran
  int status;      // as wait4 gives it
  long peak_kib;   // the program's ru_maxrss, its reaped children's included
  int exec_error;  // errno of the program's exec (or of the fork before it); 0 when it started
  // From run_init's fork of the program to its end: the run's wall time, free of the judge's
  // own steps before it (its fork, run_init's exec).
  double wall_seconds;
  // run_init's own CPU time, the set-up before its exec included, which is no part of the run's.
  double own_cpu_seconds;
};

}  // namespace judge
