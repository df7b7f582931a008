// verdict.cpp: the mapping from a run's outcome, and the checker's exit status, to the verdicts.
#include "verdict.h"

#include <csignal>
#include <cstdint>
#include <sstream>

#include <sys/wait.h>

#include "checker_exit.h"
#include "cli.h"

namespace judge {

namespace {

// What a run printed, shown after its reason: enough to see a message, never a flood.
constexpr std::size_t kShownPrintedBytes = 4000;

// "256 MiB", or the bytes when they are no whole number of MiB.
std::string bytes_text(std::uintmax_t bytes) {
  // An exact multiple of 2^20 loses nothing in the shift: 268435456 gives "256 MiB", while 1500000
  // stays "1500000 bytes".
  if (bytes % (1 << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator lacks a name; a value
// outside the enumeration falls through to "FAIL".
const char* verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::kOk: return "OK";
    case Verdict::kWrongAnswer: return "WA";
    case Verdict::kPresentation: return "PE";
    case Verdict::kTimeLimit: return "TLE";
    case Verdict::kMemoryLimit: return "MLE";
    case Verdict::kOutputLimit: return "OLE";
    case Verdict::kRuntimeError: return "RE";
    case Verdict::kFail: return "FAIL";
  }
  return "FAIL";
}

// The first matching rule decides, so the order of the tests is the precedence of the verdicts: a
// failed start, the cap the runner recorded, the measured use, the output limit, and last any
// other death. Moving the death test up could turn a run stopped at a limit into RE.
Judgement process_verdict(const JudgedRun& run) {
  const Outcome& outcome = run.outcome;
  const Caps& caps = run.setup.caps;
  if (!outcome.started) return {Verdict::kFail, outcome.death()};
  if (outcome.cap == Cap::kCpu) {
    return {Verdict::kTimeLimit, "killed past the CPU-time limit of " + cli::number_text(caps.cpu_seconds) + " s"};
  }
  if (outcome.cap == Cap::kWall) {
    return {Verdict::kTimeLimit, "killed past the wall-time cap of " + cli::number_text(caps.wall_seconds) + " s"};
  }
  if (outcome.cap == Cap::kMemory) {
    return {Verdict::kMemoryLimit, "killed at a peak memory above " + std::to_string(caps.memory_kib / 1024) + " MiB"};
  }
  // A run may end between two looks at it, past a cap all the same.
  if (caps.cpu_seconds > 0 && outcome.cpu_seconds > caps.cpu_seconds) {
    return {Verdict::kTimeLimit, "CPU time " + cli::number_text(outcome.cpu_seconds) + " s, above the limit of " +
                                     cli::number_text(caps.cpu_seconds) + " s"};
  }
  // A cap of 0 switches this test off, and a peak equal to the cap still passes. Both figures are
  // in KiB; the division by 1024 only serves the message.
  if (caps.memory_kib > 0 && outcome.peak_kib > caps.memory_kib) {
    return {Verdict::kMemoryLimit, "peak memory " + std::to_string(outcome.peak_kib / 1024) +
                                       " MiB, above the limit of " + std::to_string(caps.memory_kib / 1024) + " MiB"};
  }
  // WTERMSIG has a meaning only after WIFSIGNALED holds. A program that ignores SIGXFSZ survives
  // the failed write, so the signal alone does not settle it and the runner's flag is tested as
  // well.
  const bool past_output_limit = WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGXFSZ;
  if (past_output_limit || run.output_limit_reached) {
    return {Verdict::kOutputLimit, "output past the limit of " + bytes_text(run.setup.output_limit_bytes)};
  }
  std::string death = outcome.death();
  if (!death.empty()) return {Verdict::kRuntimeError, death};
  return {Verdict::kOk, ""};
}

// Each branch requires a judgement that is still OK, so the first fault found is kept and a
// process failure outranks them all. A null expected skips both the missing-output test and the
// comparison.
Judgement clean_run_verdict(const JudgedRun& run, const std::string* expected) {
  const std::string& task = run.setup.task;
  Judgement judgement = process_verdict(run);
  if (judgement.ok() && run.printed()) {
    judgement = {Verdict::kPresentation, "printed to standard output or error"};
  } else if (judgement.ok() && !run.stray_files.empty()) {
    judgement = {Verdict::kPresentation, "left file " + run.stray_files.front()};
  } else if (judgement.ok() && !run.output_not_regular.empty()) {
    judgement = {Verdict::kPresentation, task + ".out is " + run.output_not_regular};
  } else if (judgement.ok() && expected && !run.output) {
    // This test must precede the comparison, which dereferences run.output.
    judgement = {Verdict::kPresentation, "wrote no " + task + ".out"};
  } else if (judgement.ok() && expected && *run.output != *expected) {
    judgement = {Verdict::kWrongAnswer, "wrong output, " + first_difference(*expected, *run.output)};
  }
  // Runs for every failing verdict, TLE and RE included. The cut applies to the joined text: 3990
  // bytes of standard output leave room for 10 of standard error.
  if (!judgement.ok() && run.printed()) {
    judgement.reason += "\n" + (run.stdout_text + run.stderr_text).substr(0, kShownPrintedBytes);
  }
  return judgement;
}

Judgement jury_run_verdict(const JudgedRun& run) {
  Judgement judgement = clean_run_verdict(run, nullptr);
  // The null expected passed above skipped this test, so it is made here.
  if (judgement.ok() && !run.output) {
    judgement = {Verdict::kPresentation, "wrote no " + run.setup.task + ".out"};
  }
  return judgement;
}

Judgement checker_verdict(int exit_status, const std::string& line) {
  switch (exit_status) {
    case tools::kAccepted: return {Verdict::kOk, line};
    case tools::kWrongAnswer: return {Verdict::kWrongAnswer, line};
    case tools::kPresentation: return {Verdict::kPresentation, line};
    case tools::kCannotJudge: return {Verdict::kFail, line};
    default: return {Verdict::kFail, "the checker did not end with 0 to 3: " + line};
  }
}

std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(a, line_a));
    bool more_b = static_cast<bool>(std::getline(b, line_b));
    // getline drops the line end, so "7\n" and "7" arrive here; equal texts would too, so callers
    // compare first.
    if (!more_a && !more_b) return "outputs differ only in their final line end";
    if (!more_a || !more_b || line_a != line_b) {
      return "line " + std::to_string(line) + ": expected " +
             (more_a ? "\"" + line_a + "\"" : "end of file") + ", got " +
             (more_b ? "\"" + line_b + "\"" : "end of file");
    }
  }
}

}  // namespace judge
