// jury.cpp: the jury's run (see jury.h).
#include "jury.h"

#include "commands.h"

namespace judge {

Jury jury_of(const Record& program) {
  return {program.get("name"), program.get("task"), program.get("path")};
}

Judgement jury_answer(const Jury& jury, const std::filesystem::path& input, std::string& answer) {
  Setup setup;
  setup.task = jury.task;
  setup.command = {jury.path};
  setup.caps.wall_seconds = kToolWallSeconds;
  JudgedRun run = run_judged(setup, &input);
  Judgement judgement = jury_run_verdict(run);
  if (!judgement.ok()) {
    // The reason's first line: what the run printed follows on the next ones.
    std::string reason = judgement.reason.substr(0, judgement.reason.find('\n'));
    return {Verdict::kFail, "the jury's run of " + jury.path + " is not clean (" +
                                verdict_name(judgement.verdict) + ": " + reason + ")"};
  }
  answer = *run.output;
  return judgement;
}

}  // namespace judge
