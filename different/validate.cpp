// different_a_model, different_b_model: the data models of the different programs for a
// "different.in" (test tooling for validate).
//
// Both programs:
// - every number is a decimal integer of 32 bits (int extraction and "%d");
// - the header n q k, then n values and q operations t x y, all announced numbers present;
// - n in 0..2^20: the array is sized as read, and both programs take n up to 2^20 (the tables
//   of different_a, with its tree of twice the power of two at least n, fit 64 MiB there);
// - k in 1..n + 1 (k = n + 1: no window at all);
// - an assignment (t = 1) names a position x in 1..n; a query (any other t) positions x and y
//   in 1..n, in either order (a range shorter than k holds no window);
// - nothing after the q-th operation is read, so whatever follows it is not checked.
// different_a:
// - q >= 0;
// - values, initial and assigned, in 0..1000000, the index range of its table of position sets.
// different_b:
// - any q: q <= 0 reads no operation and writes nothing;
// - values are any 32-bit integers;
// - a query's first window, positions x..x + k - 1, lies inside the array, x + k - 1 <= n: it is
//   counted whatever y is.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model.h"

namespace {

constexpr long long kMaxN = 1LL << 20;
constexpr long long kMaxTableValue = 1000000;

// Where the data models of the two programs differ.
struct Limits {
  long long lowest_q;
  long long value_lo, value_hi;
  bool first_window_inside;  // a query's first window must end at n at the latest
};

std::string read_different(validate::Reader& in, const Limits& limits) {
  const long long value_lo = limits.value_lo;
  const long long value_hi = limits.value_hi;
  const long long n = in.number(0, kMaxN, "n");
  const long long q = in.number(limits.lowest_q, INT32_MAX, "q");
  const long long k = in.number(1, n + 1, "k");
  long long lowest = value_hi;
  long long highest = value_lo;
  const auto seen = [&](long long value) {
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  };
  for (long long i = 1; i <= n; ++i)
    seen(in.number(value_lo, value_hi, "value of position", i));
  long long queries = 0;
  for (long long j = 1; j <= q; ++j) {
    const auto item = [&](const char* field) {
      return std::string(field) + " of operation " + std::to_string(j);
    };
    const long long t = in.int32_with([&] { return item("t"); });
    const long long x = in.number_with(1, n, [&] { return item("x"); });
    if (t == 1) {
      seen(in.number_with(value_lo, value_hi, [&] { return item("y"); }));
      continue;
    }
    ++queries;
    if (limits.first_window_inside && x + k - 1 > n)
      in.fail_here(validate::Reader::with_number(item("x"), in.token_text()) +
                   " starts a first window " + std::to_string(x) + ".." +
                   std::to_string(x + k - 1) + " that ends past n " + std::to_string(n) +
                   " (a query of different_b)");
    in.number_with(1, n, [&] { return item("y"); });
  }
  const long long operations = std::max(q, 0LL);
  std::string text = "n " + std::to_string(n) + ", k " + std::to_string(k) + ", " +
                     std::to_string(operations - queries) + " assignments and " +
                     std::to_string(queries) + " queries, values " +
                     (lowest <= highest ? std::to_string(lowest) + ".." + std::to_string(highest)
                                        : "none");
  return text + (in.at_end() ? "" : ", then text that is not read");
}

}  // namespace

std::string different_a_model(validate::Reader& in) {
  return read_different(in, {0, 0, kMaxTableValue, false});
}

std::string different_b_model(validate::Reader& in) {
  return read_different(in, {INT32_MIN, INT32_MIN, INT32_MAX, true});
}
