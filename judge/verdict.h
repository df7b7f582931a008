// verdict.h: the one vocabulary of every judged run (judge run, stress, try and their tests):
// OK, WA, PE, TLE, MLE, OLE, RE or FAIL, each with a reason line.
#pragma once

#include <string>

#include "runner.h"

namespace judge {

enum class Verdict {
  kOk,
  kWrongAnswer,
  kPresentation,
  kTimeLimit,
  kMemoryLimit,
  kOutputLimit,
  kRuntimeError,
  kFail
};

const char* verdict_name(Verdict verdict);  // "OK", "WA", ...

struct Judgement {
  Verdict verdict = Verdict::kOk;
  std::string reason;

  bool ok() const { return verdict == Verdict::kOk; }
};

// The verdict of a run as a process, before its output is looked at: TLE, MLE or RE when it was
// killed or failed, OLE when it wrote as much as its output limit (or was killed for writing
// past it), FAIL when it could not start, else OK, by the caps of the run's setup.
Judgement process_verdict(const JudgedRun& run);

// The verdict of one of our own programs' runs, which must also print nothing and leave no file
// besides TASK.out (PE otherwise), and write TASK.out as a regular file (PE otherwise). With `expected`, TASK.out
// must equal it byte for byte (WA with the first line that differs otherwise).
Judgement clean_run_verdict(const JudgedRun& run, const std::string* expected);

// The verdict of a jury's run, which must be clean and write TASK.out.
Judgement jury_run_verdict(const JudgedRun& run);

// The checker's exit status (common/checker_exit.h; any other status is FAIL) as a verdict with
// the checker's line as its reason.
Judgement checker_verdict(int exit_status, const std::string& line);

// The first line where two outputs differ, for a reason line.
std::string first_difference(const std::string& want, const std::string& got);

}  // namespace judge
