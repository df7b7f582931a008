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
// It reads files with the standard library alone, so it builds on any judge's toolchain.
// Tested: cmake/package_sources_test.sh, against the checker tool.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "answer.h"
#include "checker_exit.h"
#include "judging.h"

namespace {

// As common/files.h's read_file, but opened by the narrow name, which a Windows build takes too.
std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

[[noreturn]] void finish(const answer::Result& result) {
  const std::string line = std::string(tools::checker_exit_word(result.exit)) + ": " + result.why;
#ifdef CMS
  if (result.exit == tools::kCannotJudge) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::exit(result.exit);
  }
  const bool accepted = result.exit == tools::kAccepted;
  std::printf("%s\n", accepted ? "1.0" : "0.0");
  std::fprintf(stderr, "%s\n", accepted ? "translate:success" : line.c_str());
  std::exit(0);
#else
  std::fprintf(stderr, "%s\n", line.c_str());
  std::exit(result.exit);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef CMS
  const char* const usage = "usage: checker INPUT CORRECT_OUTPUT CONTESTANT_OUTPUT";
  const int output_arg = 3, answer_arg = 2;
#else
  const char* const usage = "usage: check INPUT OUTPUT ANSWER";
  const int output_arg = 2, answer_arg = 3;
#endif
  if (argc != 4) finish({tools::kCannotJudge, usage});
  finish(answer::judge_files(PACKAGE_PROGRAM, PACKAGE_MODEL, answer::PACKAGE_RULE, argv[1],
                             argv[output_arg], argv[answer_arg], read_whole_file));
}
