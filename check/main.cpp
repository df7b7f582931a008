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
// its table written by check/CMakeLists.txt: the jury's tokens, whitespace aside (tokens, below),
// or a rule of the task's own folder (repair/answer.cpp, jumps/answer.cpp), all on check/answer.h.
// The output is read strictly, token by token (tokens are split by space, tab, CR and LF):
//   presentation error: the output ends before its answer does, holds a token after it, or has
//     a token that is not of the form due there: a number is -?(0|[1-9][0-9]*) within 64 bits,
//     and the words are YES and NO;
//   wrong answer: the form is right and a value is wrong.
// An OUTPUT that cannot be read is a presentation error; an INPUT or ANSWER that cannot be, exit 3.
// Time: O(input + output + answer) and the rule's own (O(n log n) for a repair list of n values).
// Memory: the three files, their tokens and the rule's own.
// Tested: the table check/cases.tsv (check/check_test.sh), with the jury's answers from `judge
// answer`; and the try: tests of judge/CMakeLists.txt, which judge our programs' answers on their
// cases and stress inputs.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "answer.h"
#include "checker_exit.h"
#include "files.h"
#include "table.h"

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

[[noreturn]] void finish(tools::CheckerExit exit, const std::string& why) {
  std::printf("%s: %s\n", tools::checker_exit_word(exit), why.c_str());
  std::exit(exit);
}

answer::Rule rule_of(const std::string& program) {
  for (const RuleEntry* entry = kRules; entry->program; ++entry) {
    if (program == entry->program) return entry->rule;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) finish(kCannotJudge, "usage: check PROGRAM INPUT OUTPUT ANSWER");
  std::string program = argv[1];
  fs::path input_path = argv[2], output_path = argv[3], answer_path = argv[4];
  validate::Model model = validate::find_model(program);
  answer::Rule rule = rule_of(program);
  if (!model || !rule) finish(kCannotJudge, "no program named " + program);

  std::optional<std::string> input = tools::read_file(input_path);
  if (!input) finish(kCannotJudge, "cannot read the input " + input_path.string());
  // Named by its absolute path in the message, as the validate tool names a file it is given.
  validate::Finding inside = validate::run_model(model, fs::absolute(input_path).string(), *input);
  if (!inside.inside) {
    finish(kCannotJudge, "input outside the data model of " + program + ": " + inside.line);
  }
  std::optional<std::string> answer_bytes = tools::read_file(answer_path);
  if (!answer_bytes) finish(kCannotJudge, "cannot read the jury's answer " + answer_path.string());
  std::optional<std::string> output_bytes = tools::read_file(output_path);
  if (!output_bytes) finish(kPresentation, "cannot read the output " + output_path.string());

  answer::Tokens output = answer::split_tokens(*output_bytes);
  answer::Tokens answer = answer::split_tokens(*answer_bytes);
  answer::Result result = rule(*input, output, answer);
  finish(result.exit, result.why);
}
