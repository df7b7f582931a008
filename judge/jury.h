// jury.h: the jury's answer to an input, PROGRAM's own TASK.out from a judged run that must be
// clean. The one place that runs a jury: `judge answer` prints it, `judge try` judges by it.
#pragma once

#include <filesystem>
#include <string>

#include "manifest.h"
#include "verdict.h"

namespace judge {

// A program as the jury of its task.
struct Jury {
  std::string program, task, path;
};

// The jury of a manifest's program record.
Jury jury_of(const Record& program);

// Runs the jury on `input` within kToolWallSeconds: OK with its TASK.out in `answer`, or FAIL
// with why ("the jury's run of PATH is not clean (RE: exit status 4)").
Judgement jury_answer(const Jury& jury, const std::filesystem::path& input, std::string& answer);

}  // namespace judge
