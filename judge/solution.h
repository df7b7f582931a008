// solution.h: a solution's run judged as a judge does it, by the checker: what `judge try` does
// for each input, and `judge package` for each solution and test of a package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runner.h"
#include "verdict.h"

namespace judge {

// A helper tool's exit status (the validator, the checker), run in `dir`, and its first line of
// output in `said`; -1 when it did not end by itself with a status.
int tool_status(const std::vector<std::string>& argv, const std::filesystem::path& dir, std::string& said);

// The checker and the program whose answer rule it applies.
struct Checker {
  std::filesystem::path tool;
  std::string program;
};

// The verdict of `setup`'s run on `input`: first as a process (an RE names the first lines of
// its standard error), then its TASK.out, by the checker against the jury's `answer`. A run that
// wrote no TASK.out is PE (with a hint at --stdio when it printed instead). `scratch` is a
// folder for the output; `outcome` says what the run took.
Judgement judge_solution(const Setup& setup, const std::filesystem::path& input,
                         const std::filesystem::path& answer, const Checker& checker,
                         const std::filesystem::path& scratch, Outcome& outcome);

}  // namespace judge
