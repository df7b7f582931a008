// nand_a_model, nand_bcd_model: the data models of the nand programs for a "nand.in" (test
// tooling for validate).
//
// Every program:
// - every number is a decimal integer of 32 bits (the reads are "%d" and int extraction);
// - a test case is a header n m k, n values and m operations t x y, all announced numbers
//   present; n in 1..262144 and m in 0..262144 (the capacity of the value and operation
//   tables, which nand_a reads from the same file format although it allocates its tree);
// - an assignment (t = 1) names an element x in 1..n; its y is any value.
// nand_b, nand_c, nand_d (test cases back to back until the header read fails):
// - k in 0..31 (31 bit trees for nand_d, a 32-bit mask shift for the other two);
// - t = 2 is a query, x in 1..n and y <= n (y <= x folds nothing after a_x); any other t is
//   ignored, with any x and y;
// - the file holds one or more test cases and nothing after the last one: a header that cannot
//   be read is how these programs stop, not a part of any test case, so an empty file, a partial
//   header or text after the last test case is outside the model.
// nand_a (the first test case only):
// - k in 0..63 (its mask comes from a 64-bit shift);
// - any t other than 1 is a query and needs 1 <= x <= y <= n (a query with x > y folds no
//   element, and what it writes is left open);
// - nothing after the m-th operation is read, so whatever follows it is not checked.
#include <algorithm>
#include <string>

#include "model.h"

namespace {

constexpr long long kMaxN = 262144;
constexpr long long kMaxM = 262144;

struct Largest {
  long long n = 0, m = 0, k = 0;
};

// One test case; `suffix` names it in messages (" of test case 2"), empty when only one is read.
void check_test_case(validate::Reader& in, bool nand_a, const std::string& suffix,
                     Largest& largest) {
  const long long n = in.number(1, kMaxN, "n" + suffix);
  const long long m = in.number(0, kMaxM, "m" + suffix);
  const long long k = in.number(0, nand_a ? 63 : 31, "k" + suffix);
  largest = {std::max(largest.n, n), std::max(largest.m, m), std::max(largest.k, k)};
  for (long long i = 1; i <= n; ++i)
    in.int32_with([&] { return "value of element " + std::to_string(i) + suffix; });
  for (long long j = 1; j <= m; ++j) {
    const auto item = [&](const char* field) {
      return std::string(field) + " of operation " + std::to_string(j) + suffix;
    };
    const long long t = in.int32_with([&] { return item("t"); });
    const bool query = nand_a ? t != 1 : t == 2;
    if (t != 1 && !query) {  // ignored by nand_b, nand_c and nand_d
      in.int32_with([&] { return item("x"); });
      in.int32_with([&] { return item("y"); });
      continue;
    }
    const long long x = in.number_with(1, n, [&] { return item("x"); });
    const long long y = in.int32_with([&] { return item("y"); });
    if (!query) continue;
    if (y > n)
      in.fail_here(validate::Reader::with_number(item("y"), in.token_text()) +
                   " is above n " + std::to_string(n) + " (a query)");
    if (nand_a && y < x)
      in.fail_here(validate::Reader::with_number(item("y"), in.token_text()) +
                   " is below its x " + std::to_string(x) + " (nand_a's queries need x <= y)");
  }
}

std::string summary(long long cases, const Largest& largest) {
  const std::string sizes = "n " + std::to_string(largest.n) + ", m " +
                            std::to_string(largest.m) + ", k " + std::to_string(largest.k);
  if (cases == 1) return "1 test case, " + sizes;
  return std::to_string(cases) + " test cases, largest " + sizes;
}

}  // namespace

std::string nand_a_model(validate::Reader& in) {
  Largest largest;
  check_test_case(in, true, "", largest);
  return summary(1, largest) + (in.at_end() ? "" : ", then text that is not read");
}

std::string nand_bcd_model(validate::Reader& in) {
  Largest largest;
  if (in.at_end()) in.fail_here("the file holds no test case");
  long long cases = 0;
  do {
    ++cases;
    check_test_case(in, false, " of test case " + std::to_string(cases), largest);
  } while (!in.at_end());
  return summary(cases, largest);
}
