// check: whether OUTPUT is a right answer of PROGRAM's task on INPUT (testlib's convention).
//
//   check PROGRAM INPUT OUTPUT ANSWER
//
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 the checker cannot judge; one line on
// standard output says why, naming the output's line and token. A function of its three files:
// it reads them and starts nothing. ANSWER is the jury's answer, a case's NAME.out or what
// `judge answer PROGRAM INPUT` prints.
// INPUT must lie inside PROGRAM's data model: the validator's model of it (validate/table.h, the
// task's validate.cpp) is checked here, and an input outside is exit 3 with the validator's
// message.
// Each program's answer rule is named in its task's add_answer_rule line (cmake/answers.cmake) and
// its table written by check/CMakeLists.txt: the jury's tokens, whitespace aside (tokens.cpp), or
// a rule of the task's own folder (repair/answer.cpp, jumps/answer.cpp), all on check/answer.h.
// The flow over the three files is judging.h's, which a program's package checker
// (package_main.cpp) runs too.
// The output is read strictly, token by token (tokens are split by white space, common/blank.h):
//   presentation error: the output ends before its answer does, holds a token after it, or has
//     a token that is not of the form due there: a number is -?(0|[1-9][0-9]*) within 64 bits,
//     and the words are YES and NO;
//   wrong answer: the form is right and a value is wrong.
// An OUTPUT that cannot be read is a presentation error; an INPUT or ANSWER that cannot be, exit 3.
// A file that is not a regular one (a FIFO, a device, a folder) is exit 3, whichever it is: it is
// opened without blocking and never read. The checker's own failures (memory included) are exit 3
// with their reason; nothing escapes as an abort.
// Time: O(input + output + answer) and the rule's own (O(n log n) for a repair list of n values).
// Memory: the input, a buffer per other file and the rule's own: the output is read token by
// token, each cut to what a verdict can use.
// Tested: the table check/cases.tsv (check/check_test.sh), with the jury's answers from `judge
// answer`; huge and non-regular files (check/files_test.sh); and the try: tests of
// judge/CMakeLists.txt, which judge our programs' answers on their cases and stress inputs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "answer.h"
#include "checker_exit.h"
#include "judging.h"
#include "table.h"

namespace {

struct RuleEntry {
  const char* program;
  answer::Rule rule;
};

}  // namespace

// The declarations of the rules and the table kRules of each program's rule, ended by a null
// entry, as the tasks' add_answer_rule lines give them.
#include "rules.inc"

namespace {

// Builds no string, so that it can still report running out of memory.
[[noreturn]] void finish(tools::CheckerExit exit, const char* why) {
  std::printf("%s: %s\n", tools::checker_exit_word(exit), why);
  std::exit(exit);
}

answer::Rule rule_of(const std::string& program) {
  for (const RuleEntry* entry = kRules; entry->program; ++entry) {
    if (program == entry->program) return entry->rule;
  }
  return nullptr;
}

// Opened without blocking, as a FIFO with no writer would hold a plain open forever; only a
// regular file is kept, and O_NONBLOCK means nothing to its reads.
answer::OpenedFile open_regular(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {nullptr, false};
  struct stat status {};
  const bool known = ::fstat(fd, &status) == 0;
  if (!known || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return {nullptr, known};
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) ::close(fd);
  return {file, false};
}

[[noreturn]] void judge(int argc, char** argv) {
  if (argc != 5) finish(tools::kCannotJudge, "usage: check PROGRAM INPUT OUTPUT ANSWER");
  const std::string program = argv[1];
  const validate::Model model = validate::find_model(program);
  const answer::Rule rule = rule_of(program);
  if (!model || !rule) finish(tools::kCannotJudge, ("no program named " + program).c_str());
  const answer::Result result =
      answer::judge_files(program, model, rule, argv[2], argv[3], argv[4], open_regular);
  finish(result.exit, result.why.c_str());
}

}  // namespace

int main(int argc, char** argv) { answer::judge_guarded(judge, argc, argv, finish); }
