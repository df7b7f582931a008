// The main of a program's package checker, check.cpp of its problem package, which a judge
// compiles alone: cmake/package_sources.cmake writes the program's data model (its task's
// validate.cpp), its answer rule (tokens.cpp or its task's) and this file into one, and defines
// at the top PACKAGE_PROGRAM (the program's name, a string), PACKAGE_MODEL (its model's function)
// and PACKAGE_RULE (its rule's, in namespace answer). The verdict is judging.h's, as the checker
// tool's; only the convention around it differs.
//
//   testlib: check INPUT OUTPUT ANSWER
//     exit 0 accepted, 1 wrong answer, 2 presentation error, 3 the checker cannot judge; the
//     tool's line ("wrong answer: line 1, token 1: ...") on standard error.
//   -DCMS:   checker INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT
//     the score on standard output, 1.0 accepted and 0.0 otherwise, the tool's line (for an
//     accepted answer translate:success) on standard error, exit 0; where the checker cannot
//     judge, only the line, and exit 3, which CMS takes for the checker's failure.
//
// It opens files with the standard library alone, so it builds on any judge's toolchain.
// Tested: cmake/package_sources_test.sh, against the checker tool.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "answer.h"
#include "checker_exit.h"
#include "judging.h"

namespace {

// The standard library cannot open without blocking, so a path is first asked what it names,
// and only a regular file is opened: a FIFO with no writer would hold fopen forever. Between the
// two, only the judge itself could put another file there.
answer::OpenedFile open_regular(const char* path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return {nullptr, true};
  }
  return {std::fopen(path, "rb"), false};
}

// Builds no string, so that it can still report running out of memory.
[[noreturn]] void finish(tools::CheckerExit exit, const char* why) {
  const char* const word = tools::checker_exit_word(exit);
#ifdef CMS
  if (exit == tools::kCannotJudge) {
    std::fprintf(stderr, "%s: %s\n", word, why);
    std::exit(exit);
  }
  const bool accepted = exit == tools::kAccepted;
  std::printf("%s\n", accepted ? "1.0" : "0.0");
  if (accepted) {
    std::fprintf(stderr, "translate:success\n");
  } else {
    std::fprintf(stderr, "%s: %s\n", word, why);
  }
  std::exit(0);
#else
  std::fprintf(stderr, "%s: %s\n", word, why);
  std::exit(exit);
#endif
}

[[noreturn]] void judge(int argc, char** argv) {
#ifdef CMS
  const char* const usage = "usage: checker INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT";
  const int output_arg = 3, answer_arg = 2;
#else
  const char* const usage = "usage: check INPUT OUTPUT ANSWER";
  const int output_arg = 2, answer_arg = 3;
#endif
  if (argc != 4) finish(tools::kCannotJudge, usage);
  const answer::Result result =
      answer::judge_files(PACKAGE_PROGRAM, PACKAGE_MODEL, answer::PACKAGE_RULE, argv[1],
                          argv[output_arg], argv[answer_arg], open_regular);
  finish(result.exit, result.why.c_str());
}

}  // namespace

int main(int argc, char** argv) { answer::judge_guarded(judge, argc, argv, finish); }
