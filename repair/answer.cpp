// The answer rules of repair (add_answer_rule in repair/CMakeLists.txt), on the checker's reader
// (check/answer.h):
//   repair_triple (repair_b, repair_c): three values from three different positions of the list,
//     in any order, whose product is P, or "-1";
//   repair_triple_with_sum (repair_a, repair_d): and whose sum is S.
// "-1" is right only when the jury answers the same; a triple where the jury has none means the
// jury is wrong (exit 3), and so does a jury answer that is not one.
// Time: O(input + n log n) for a list of n values. Memory: the list's counts of values.
// Tested: the repair rows of check/cases.tsv, and judge try of repair_a against repair_d's
// answers (try:repair_a-as-repair_d).
#include <map>
#include <string>
#include <vector>

#include "answer.h"
#include "tables.h"

namespace answer {

namespace {

struct Triple {
  bool none = false;  // "-1"
  long long value[3] = {0, 0, 0};
  Token token[3];
};

bool read_triple(TokenReader& t, Triple& triple, Result& fault) {
  static const char* const kWhat[3] = {"the first value or -1", "the second value",
                                       "the third value"};
  for (int i = 0; i < 3; ++i) {
    if (!read_number(t, kWhat[i], triple.value[i], triple.token[i], fault)) return false;
    if (i == 0 && triple.value[0] == -1) {
      triple.none = true;
      break;
    }
  }
  return expect_end(t, fault);
}

std::string show(const Triple& triple) {
  if (triple.none) return "-1";
  return std::to_string(triple.value[0]) + " " + std::to_string(triple.value[1]) + " " +
         std::to_string(triple.value[2]);
}

struct RepairTest {
  long long sum = 0, product = 0;
  std::map<long long, long long> positions;  // value -> how many list positions hold it
};

// False when the input holds no n, S and P.
bool read_repair_test(const std::string& input, RepairTest& test) {
  std::vector<long long> numbers = input_numbers(input);
  if (numbers.size() < 3) return false;
  test.sum = numbers[1];
  test.product = numbers[2];
  for (std::size_t i = 3; i < numbers.size() && static_cast<long long>(i - 3) < numbers[0]; ++i) {
    ++test.positions[numbers[i]];
  }
  return true;
}

// Why the triple is not an answer, or empty when it is.
std::string triple_fault(const RepairTest& test, const Triple& triple, bool with_sum) {
  for (int i = 0; i < 3; ++i) {
    long long v = triple.value[i];
    long long uses = 0;
    for (int j = 0; j < 3; ++j) uses += triple.value[j] == v;
    auto found = test.positions.find(v);
    long long held = found == test.positions.end() ? 0 : found->second;
    if (held == 0) return where(triple.token[i]) + ": " + std::to_string(v) + " is not in the list";
    if (uses > held) {
      return where(triple.token[i]) + ": " + std::to_string(v) + " is used " + std::to_string(uses) +
             " times, but " + std::to_string(held) +
             (held == 1 ? " position of the list holds it" : " positions of the list hold it");
    }
  }
  // Every value is a list value, at most repair::kMaxValueA, so the product stays below 2^50.
  static_assert(repair::kMaxValueA * repair::kMaxValueA * repair::kMaxValueA < (1LL << 50),
                "three list values multiply past 2^50");
  long long product = triple.value[0] * triple.value[1] * triple.value[2];
  long long sum = triple.value[0] + triple.value[1] + triple.value[2];
  std::string line = "line " + std::to_string(triple.token[0].line) + ": ";
  if (product != test.product) {
    return line + "the product of " + show(triple) + " is " + std::to_string(product) +
           ", not P = " + std::to_string(test.product);
  }
  if (with_sum && sum != test.sum) {
    return line + "the sum of " + show(triple) + " is " + std::to_string(sum) + ", not S = " +
           std::to_string(test.sum);
  }
  return "";
}

Result judge_repair(const std::string& input, TokenReader& output, TokenReader& answer, bool with_sum) {
  RepairTest test;
  if (!read_repair_test(input, test)) return {kCannotJudge, "the input holds no n, S and P"};
  return judge_certificate<Triple>(
      output, answer, read_triple,
      [&](const Triple& triple) { return triple_fault(test, triple, with_sum); }, show);
}

}  // namespace

Result repair_triple(const std::string& input, TokenReader& output, TokenReader& answer) {
  return judge_repair(input, output, answer, false);
}

Result repair_triple_with_sum(const std::string& input, TokenReader& output, TokenReader& answer) {
  return judge_repair(input, output, answer, true);
}

}  // namespace answer
