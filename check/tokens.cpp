// The checker's own answer rule, tokens: the jury's tokens, whitespace aside, for every program
// that has one answer (add_answer_rule(tokens ...), cmake/answers.cmake). Built into the checker
// tool and written into a program's package checker like a task's rule.
// Time and memory: O(output + answer).
// Tested: the nand and mushrooms rows of check/cases.tsv.
#include <cstddef>
#include <string>

#include "answer.h"

namespace answer {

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
