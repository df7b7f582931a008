// solution.cpp: a solution's judged run (see solution.h).
#include "solution.h"

#include <sstream>

#include <sys/wait.h>

#include "commands.h"
#include "files.h"

namespace judge {

namespace fs = std::filesystem;

namespace {

// Of a failing run's standard error, the lines shown.
constexpr int kShownErrorLines = 3;

// The first lines of what a run wrote to standard error, for its verdict line.
std::string error_lines(const std::string& text) {
  std::istringstream in(text);
  std::string shown;
  int lines = 0;
  // The count is tested before getline, so reading stops after the third line; "a\nb\nc\nd" gives
  // "a | b | c".
  for (std::string line; lines < kShownErrorLines && std::getline(in, line); ++lines) {
    shown += (lines ? " | " : "") + line.substr(0, 200);
  }
  return shown;
}

}  // namespace

// Puts the first line of the tool's standard output in `said`, even when the tool failed. Returns
// its exit status, 0 to 255, or -1 when it gave none, so -1 cannot be mistaken for a real status.
int tool_status(const std::vector<std::string>& argv, const fs::path& dir, std::string& said) {
  Outcome outcome = run_tool(argv, dir, dir / "tool.stdout", kToolWallSeconds);
  said = tools::read_file_or_empty(dir / "tool.stdout");
  said = said.substr(0, said.find('\n'));
  // `started` has to be tested too: a run that never started keeps status 0, which WIFEXITED would
  // take for a clean exit.
  if (outcome.cap != Cap::kNone || !outcome.started || !WIFEXITED(outcome.status)) return -1;
  return WEXITSTATUS(outcome.status);
}

Judgement judge_solution(const Setup& setup, const fs::path& input, const fs::path& answer,
                         const Checker& checker, const fs::path& scratch, Outcome& outcome) {
  Setup moved = setup;
  // The checker is given the output as a path, so the run's output is moved to a file rather than
  // read into memory.
  moved.output_file = scratch / "output";
  JudgedRun run = run_judged(moved, &input);
  // Set before the first return, so the caller gets the run's figures whatever the verdict.
  outcome = run.outcome;
  Judgement judgement = process_verdict(run);
  if (judgement.verdict == Verdict::kRuntimeError && !run.stderr_text.empty()) {
    judgement.reason += "; standard error: " + error_lines(run.stderr_text);
  }
  if (!judgement.ok()) return judgement;
  // Tested before wrote_output, which is also false for a non-regular file and would report it as
  // not written.
  if (!run.output_not_regular.empty()) {
    return {Verdict::kPresentation, setup.task + ".out is " + run.output_not_regular};
  }
  if (!run.wrote_output) {
    std::string hint = !setup.stdio && !run.stdout_text.empty()
                           ? ", but printed to standard output: --stdio may be what is meant"
                           : "";
    return {Verdict::kPresentation, "wrote no " + setup.task + ".out" + hint};
  }
  std::string said;
  int status = tool_status(
      {checker.tool.string(), checker.program, input.string(), moved.output_file.string(), answer.string()},
      scratch, said);
  return checker_verdict(status, said);
}

}  // namespace judge
