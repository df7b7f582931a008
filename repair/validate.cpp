// repair_a_model, repair_bcd_model: the data models of the repair programs for a "repair.in", n,
// S, P and then n list values (test tooling, not part of any program).
//
// repair_b, repair_c, repair_d (the list table and the count table hold 100010 entries):
//   - n, S and P are decimal integers in the signed 32-bit range (all three read as int);
//   - n is at most 100010; n <= 0 is inside (no list value is read, the answer is -1);
//   - n > 0: n list values follow, each in 1..100009 (an index of the count table and a divisor).
// repair_a (only the counts of the values are kept, in a table of 100032):
//   - n is a decimal integer in the signed 32-bit range, with no upper limit; S and P are
//     decimal integers in the signed 64-bit range;
//   - n > 0: n list values follow, each in 1..100031.
// For every program: a file that ends before the announced numbers is outside; nothing after
// the last number read (the n-th value, or P when n <= 0) is read, so whatever follows it, text
// included, is ignored.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "model.h"
#include "tables.h"

namespace {

// The n list values after n, S and P, each in 1..max_value.
std::string read_list(validate::Reader& in, long long n, long long sum, long long product,
                      long long max_value) {
  long long smallest = max_value, largest = 1;
  for (long long position = 1; position <= n; ++position) {
    const long long value = in.number(1, max_value, "the list value of position", position);
    smallest = std::min(smallest, value);
    largest = std::max(largest, value);
  }
  std::string summary = "n " + std::to_string(n) + ", S " + std::to_string(sum) + ", P " +
                        std::to_string(product);
  if (n <= 0) return summary + ", no list value";
  return summary + ", list values in " + std::to_string(smallest) + ".." + std::to_string(largest);
}

}  // namespace

std::string repair_a_model(validate::Reader& in) {
  const long long n = in.int32("the list length n");
  const long long sum = in.number(LLONG_MIN, LLONG_MAX, "the target sum S");
  const long long product = in.number(LLONG_MIN, LLONG_MAX, "the target product P");
  return read_list(in, n, sum, product, repair::kMaxValueA);
}

std::string repair_bcd_model(validate::Reader& in) {
  const long long n = in.number(INT32_MIN, repair::kMaxListLength, "the list length n");
  const long long sum = in.int32("the target sum S");
  const long long product = in.int32("the target product P");
  return read_list(in, n, sum, product, repair::kMaxValueBcd);
}
