// The checker's own answer rule, tokens: the jury's tokens, whitespace aside, for every program
// that has one answer (add_answer_rule(tokens ...), cmake/answers.cmake). Built into the checker
// tool and written into a program's package checker like a task's rule.
// Time: O(output + answer). Memory: two tokens, read as they are compared.
// Tested: the nand and mushrooms rows of check/cases.tsv.
#include <cstddef>
#include <string>

#include "answer.h"

namespace answer {

Result tokens(const std::string&, TokenReader& output, TokenReader& answer) {
  std::size_t count = 0;
  Token want, token;
  for (; answer.next(want); ++count) {
    if (!output.next(token)) {
      return {kPresentation, at_end(output) + ": expected " + in_quotes(want.text) + " (line " +
                                std::to_string(want.line) + " of the jury's answer)"};
    }
    if (!well_formed(token.text)) {
      return {kPresentation, where(token) + ": " + in_quotes(token.text) + " is not a number, YES or NO"};
    }
    if (token.text != want.text) {
      return {kWrongAnswer, where(token) + ": expected " + in_quotes(want.text) + ", got " + in_quotes(token.text)};
    }
  }
  Result fault{kAccepted, ""};
  if (!expect_end(output, fault)) return fault;
  return {kAccepted, std::to_string(count) + (count == 1 ? " token" : " tokens") + ", as the jury"};
}

}  // namespace answer
