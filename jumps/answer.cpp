// The answer rule of jumps (add_answer_rule in jumps/CMakeLists.txt), on the checker's reader
// (check/answer.h):
//   jumps_pair (jumps_solver): "YES" and x y with x in [a, b], y in [c, d] and x*y in [e, f],
//     compared without forming the product; or "NO".
// "NO" is right only when the jury answers the same; a pair where the jury has none means the
// jury is wrong (exit 3), as jumps_solver is when both factors lie above its scan limit, and so
// does a jury answer that is not one.
// Time: O(input + output). Memory: the input's numbers.
// Tested: the jumps rows of check/cases.tsv, and judge try of a solution whose pairs differ from
// jumps_solver's (try:other-pairs-as-jumps_solver).
#include <cassert>
#include <string>
#include <vector>

#include "answer.h"

namespace answer {

namespace {

struct Pair {
  bool none = false;  // "NO"
  long long x = 0, y = 0;
  Token token[3];  // YES, x, y
};

bool read_pair(TokenReader& t, Pair& pair, Result& fault) {
  if (!t.next(pair.token[0])) {
    fault = {kPresentation, at_end(t) + ": expected YES or NO"};
    return false;
  }
  if (pair.token[0].text != "YES" && pair.token[0].text != "NO") {
    fault = {kPresentation, where(pair.token[0]) + ": expected YES or NO, got " +
                                in_quotes(pair.token[0].text)};
    return false;
  }
  pair.none = pair.token[0].text == "NO";
  if (!pair.none) {
    if (!read_number(t, "x", pair.x, pair.token[1], fault)) return false;
    if (!read_number(t, "y", pair.y, pair.token[2], fault)) return false;
  }
  return expect_end(t, fault);
}

std::string show(const Pair& pair) {
  return pair.none ? "NO" : "YES " + std::to_string(pair.x) + " " + std::to_string(pair.y);
}

// x*y against [e, f] without forming the product, for x, y >= 1: x*y <= f exactly when
// x <= floor(f / y), and x*y >= e exactly when x >= ceil(e / y).
bool product_below(long long x, long long y, long long e) {
  assert(x >= 1 && y >= 1);
  return e > 1 && x < (e - 1) / y + 1;
}
bool product_above(long long x, long long y, long long f) {
  assert(x >= 1 && y >= 1);
  return f < 1 || x > f / y;
}

std::string pair_fault(const std::vector<long long>& r, const Pair& pair) {
  const long long a = r[0], b = r[1], c = r[2], d = r[3], e = r[4], f = r[5];
  auto range = [](long long lo, long long hi) {
    return "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
  };
  if (pair.x < a || pair.x > b) {
    return where(pair.token[1]) + ": x = " + std::to_string(pair.x) + " is outside [a, b] = " + range(a, b);
  }
  if (pair.y < c || pair.y > d) {
    return where(pair.token[2]) + ": y = " + std::to_string(pair.y) + " is outside [c, d] = " + range(c, d);
  }
  // A range that holds a value inside the data model starts at 1 or above (the validator's
  // rule that a scanned range starts at 1, and an unscanned one lies above 1000010).
  if (pair.x < 1 || pair.y < 1) return where(pair.token[1]) + ": a factor below 1";
  std::string product = "line " + std::to_string(pair.token[1].line) + ": x*y = " +
                        std::to_string(pair.x) + "*" + std::to_string(pair.y);
  if (product_below(pair.x, pair.y, e)) return product + " is below e = " + std::to_string(e);
  if (product_above(pair.x, pair.y, f)) return product + " is above f = " + std::to_string(f);
  return "";
}

}  // namespace

Result jumps_pair(const std::string& input, TokenReader& output, TokenReader& answer) {
  std::vector<long long> ranges = input_numbers(input);
  if (ranges.size() < 6) return {kCannotJudge, "the input holds fewer than six numbers"};
  return judge_certificate<Pair>(
      output, answer, read_pair, [&](const Pair& pair) { return pair_fault(ranges, pair); }, show);
}

}  // namespace answer
