// judge answer: the jury's answer to an input, printed (see kAnswerUsage). The checker takes it
// as its ANSWER: `judge answer PROGRAM INPUT > ANSWER`, then `check PROGRAM INPUT OUTPUT ANSWER`.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli.h"
#include "commands.h"
#include "jury.h"

namespace judge {

const std::string kAnswerUsage =
    "usage: judge answer PROGRAM INPUT\n"
    "  Runs PROGRAM, the jury of its task (build/try/PROGRAM.tsv), on INPUT as TASK.in the way a\n"
    "  judge does, and prints the TASK.out it writes. A run that is not clean is exit 1, saying\n"
    "  why on standard error.\n";

int command_answer(int argc, char** argv) {
  cli::Args args(argc, argv, kAnswerUsage);
  std::vector<std::string> rest = args.rest(2);
  if (rest.size() > 2) cli::usage_error("too many arguments", kAnswerUsage);
  Jury jury = jury_of(read_program_manifest(rest[0], kAnswerUsage).program);
  std::filesystem::path input = rest[1];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(input, ec) || access(input.c_str(), R_OK) != 0) {
    cli::usage_error("cannot read the input " + input.string(), kAnswerUsage);
  }
  std::string answer;
  Judgement judgement = jury_answer(jury, input, answer);
  if (!judgement.ok()) {
    std::fprintf(stderr, "judge: %s\n", judgement.reason.c_str());
    return 1;
  }
  bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
  return written && std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace judge
