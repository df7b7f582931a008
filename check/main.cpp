// check: whether OUTPUT is a right answer of PROGRAM's task on INPUT (testlib's convention).
//
//   check PROGRAM INPUT OUTPUT [ANSWER]
//
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 the checker cannot judge; one line on
// standard output says why, naming the output's line and token. ANSWER is the jury's answer: with
// it the checker reads the three files and runs nothing. Without it the jury is PROGRAM itself,
// whose task and path come from the build's manifest (try/PROGRAM.tsv beside this tool's folder),
// run as a judge runs a program (judge/runner.h: a fresh folder holding TASK.in, no arguments,
// standard input closed, no other descriptor); a jury run that fails, prints, leaves another
// file or writes no TASK.out is exit 3 with why.
// INPUT must lie inside PROGRAM's data model: the validator's check of it (validate/table.h, the
// task's validate.cpp) runs here, and an input outside is exit 3 with the validator's message.
// Each program's answer rule is named in its task's add_answer_rule line (cmake/answers.cmake) and
// its table written by check/CMakeLists.txt: the jury's tokens, whitespace aside (tokens, below),
// or a rule of the task's own folder (repair/answer.cpp, jumps/answer.cpp), all on check/answer.h.
// The output is read strictly, token by token (tokens are split by space, tab, CR and LF):
//   presentation error: the output ends before its answer does, holds a token after it, or has
//     a token that is not of the form due there: a number is -?(0|[1-9][0-9]*) within 64 bits,
//     and the words are YES and NO;
//   wrong answer: the form is right and a value is wrong.
// An OUTPUT that cannot be read is a presentation error; an INPUT or ANSWER that cannot be, exit 3.
// Time: O(input + output + answer) and the rule's own (O(n log n) for a repair list of n values),
// plus the jury's run without ANSWER (cut off after kJuryTimeoutSeconds). Memory: the three
// files, their tokens and the rule's own.
// Tested: the table check/cases.tsv (check/check_test.sh), which also runs stand-in juries that
// are not clean or look for an inherited descriptor, and checks that no run leaves a temporary
// folder behind; and the try: tests of judge/CMakeLists.txt, which judge our programs' answers on
// their cases and stress inputs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "answer.h"
#include "files.h"
#include "manifest.h"
#include "runner.h"
#include "table.h"
#include "verdict.h"

namespace fs = std::filesystem;

namespace answer {

// The rule of every program that has one answer: the jury's tokens.
Result tokens(const std::string&, Tokens& output, Tokens& answer) {
  for (const Token& want : answer.items) {
    if (output.next == output.items.size()) {
      return {kPresentation, at_end(output) + ": expected " + in_quotes(want.text) + " (line " +
                                std::to_string(want.line) + " of the jury's answer)"};
    }
    const Token& token = output.items[output.next++];
    if (!well_formed(token.text)) {
      return {kPresentation, where(token) + ": " + in_quotes(token.text) + " is not a number, YES or NO"};
    }
    if (token.text != want.text) {
      return {kWrongAnswer, where(token) + ": expected " + in_quotes(want.text) + ", got " + in_quotes(token.text)};
    }
  }
  Result fault{kAccepted, ""};
  if (!expect_end(output, fault)) return fault;
  std::size_t count = answer.items.size();
  return {kAccepted, std::to_string(count) + (count == 1 ? " token" : " tokens") + ", as the jury"};
}

}  // namespace answer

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

using answer::kCannotJudge;
using answer::kPresentation;

// How long the jury's own run may take before the checker gives up on it.
constexpr double kJuryTimeoutSeconds = 60;

[[noreturn]] void finish(answer::Verdict verdict, const std::string& why) {
  static const char* const kNames[] = {"ok", "wrong answer", "presentation error", "fail"};
  std::printf("%s: %s\n", kNames[verdict], why.c_str());
  std::exit(verdict);
}

answer::Rule rule_of(const std::string& program) {
  for (const RuleEntry* entry = kRules; entry->program; ++entry) {
    if (program == entry->program) return entry->rule;
  }
  return nullptr;
}

struct Jury {
  std::string task, path;
};

// PROGRAM's record in the build's manifest: "program<TAB>name=...<TAB>task=...<TAB>path=...".
// A manifest that cannot be read is exit 3, the checker's own failure.
Jury jury_of(const std::string& program) {
  fs::path path = judge::try_manifest_folder() / (program + ".tsv");
  std::string why;
  std::optional<std::vector<judge::Record>> records = judge::parse_manifest(path, why);
  if (!records) finish(kCannotJudge, why);
  std::vector<judge::Record> found = judge::records_of(*records, "program");
  if (found.size() != 1 || !found[0].find("task") || !found[0].find("path")) {
    finish(kCannotJudge, "manifest " + path.string() + " holds no one program record with task and path");
  }
  return {found[0].get("task"), found[0].get("path")};
}

// The jury's answer: PROGRAM's TASK.out from a judged run on `input`, which must be clean.
std::string run_jury(const std::string& program, const fs::path& input) {
  Jury jury = jury_of(program);
  judge::Setup setup;
  setup.task = jury.task;
  setup.command = {jury.path};
  setup.caps.wall_seconds = kJuryTimeoutSeconds;
  judge::JudgedRun run = judge::run_judged(setup, &input);
  judge::Judgement judgement = judge::jury_run_verdict(run, setup.caps, jury.task);
  if (!judgement.ok()) {
    // The reason's first line: what the run printed follows on the next ones.
    std::string reason = judgement.reason.substr(0, judgement.reason.find('\n'));
    finish(kCannotJudge, "the jury's run of " + jury.path + " is not clean (" +
                             judge::verdict_name(judgement.verdict) + ": " + reason + ")");
  }
  return *run.output;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) finish(kCannotJudge, "usage: check PROGRAM INPUT OUTPUT [ANSWER]");
  std::string program = argv[1];
  fs::path input_path = argv[2], output_path = argv[3];
  validate::Model model = validate::find_model(program);
  answer::Rule rule = rule_of(program);
  if (!model || !rule) finish(kCannotJudge, "no program named " + program);

  std::optional<std::string> input = tools::read_file(input_path);
  if (!input) finish(kCannotJudge, "cannot read the input " + input_path.string());
  // Named by its absolute path in the message, as the validate tool names a file it is given.
  validate::Finding inside =
      validate::run_model(model, fs::absolute(input_path).string(), *input);
  if (!inside.inside) {
    finish(kCannotJudge, "input outside the data model of " + program + ": " + inside.line);
  }
  std::string answer_bytes;
  if (argc == 5) {
    std::optional<std::string> answer = tools::read_file(argv[4]);
    if (!answer) finish(kCannotJudge, std::string("cannot read the jury's answer ") + argv[4]);
    answer_bytes = *answer;
  } else {
    answer_bytes = run_jury(program, input_path);
  }
  std::optional<std::string> output_bytes = tools::read_file(output_path);
  if (!output_bytes) finish(kPresentation, "cannot read the output " + output_path.string());

  answer::Tokens output = answer::split_tokens(*output_bytes);
  answer::Tokens answer = answer::split_tokens(answer_bytes);
  answer::Result result = rule(*input, output, answer);
  finish(result.verdict, result.why);
}
