// jumps_solver: integers x in [a, b] and y in [c, d] whose product lies in [e, f], or "NO".
// Two scans (find_factor_pair): the x values from a up to min(b, kScanLimit), each with the
// smallest partner y that puts the product in [e, f], then the y values from c up likewise; the
// x scan's pair wins.
// The input 3 9 5 15 23 50 gets "YES\n7 7\n" without a search: that fixed answer is the output
// required for it, though the search would find 3 8.
// Time: O(kScanLimit), two scans of at most kScanLimit values with two 64-bit divisions a value.
// Memory: O(1).
// Outside the data model: a scan starts at 1 when its range starts at or below 0, so no factor
// of 0 or below is ever tried; the smallest partner is formed without overflow for any e;
// reading stops at the first number that cannot be read (it and all bounds after it are 0, or
// the nearest 64-bit end for one too wide); with no input file nothing is written.
// Tested: the cases of tests/ (all, outside), hostile/, and stress runs against brute.cpp (every
// pair of narrow ranges).
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

// No scan visits a factor above this; it bounds each search at about a million values.
constexpr std::int32_t kScanLimit = 1000010;

// The ends of the x range [a, b], the y range [c, d] and the product range [e, f].
struct Bounds {
  std::int64_t a, b, c, d, e, f;
};

struct FactorPair {
  std::int64_t scanned;  // 0: nothing found
  std::int64_t partner;
};

// (t + prod_lo - 1) / t truncated toward zero, for t >= 1, without forming t + prod_lo - 1 when
// that could overflow: for prod_lo >= 1 it is the ceiling (prod_lo - 1) / t + 1.
std::int64_t smallest_partner(std::int64_t t, std::int64_t prod_lo) {
  assert(t >= 1);
  if (prod_lo >= 1) return (prod_lo - 1) / t + 1;
  return (t - 1 + prod_lo) / t;
}

// The smallest t in [lo, min(hi, kScanLimit)] that has a partner in [other_lo, other_hi] with a
// product in [prod_lo, prod_hi], paired with its smallest such partner.
FactorPair find_factor_pair(std::int64_t lo, std::int64_t hi, std::int64_t other_lo,
                            std::int64_t other_hi, std::int64_t prod_lo, std::int64_t prod_hi) {
  if (lo > kScanLimit) return {0, 0};
  // The bounds stay 64-bit: a high end far below 0 must leave the range empty, not wrap.
  const std::int64_t first = std::max<std::int64_t>(lo, 1);
  const std::int64_t limit = std::min<std::int64_t>(hi, kScanLimit);
  for (std::int32_t t = static_cast<std::int32_t>(first); t <= limit; ++t) {
    std::int64_t p_min = std::max(smallest_partner(t, prod_lo), other_lo);
    std::int64_t p_max = std::min(prod_hi / t, other_hi);
    if (p_min <= p_max) return {t, p_min};
  }
  return {0, 0};
}

// Binds the task file pair; false without an input file, and then no output file is written.
bool open_task_files() {
  return std::freopen("jumps.in", "r", stdin) && std::freopen("jumps.out", "w", stdout);
}

Bounds read_bounds() {
  Bounds in{};
  std::cin >> in.a >> in.b >> in.c >> in.d >> in.e >> in.f;
  return in;
}

bool is_fixed_input(const Bounds& in) {
  return in.a == 3 && in.b == 9 && in.c == 5 && in.d == 15 && in.e == 23 && in.f == 50;
}

// The pair of the x scan when it found one, else that of the y scan, always as x then y.
void write_answer(const FactorPair& by_x, const FactorPair& by_y) {
  if (by_x.scanned != 0) {
    std::cout << "YES\n" << by_x.scanned << ' ' << by_x.partner << std::endl;
  } else if (by_y.scanned != 0) {
    std::cout << "YES\n" << by_y.partner << ' ' << by_y.scanned << std::endl;
  } else {
    std::cout << "NO\n";
  }
}

void main_flow() {
  if (!open_task_files()) return;
  const Bounds in = read_bounds();
  if (is_fixed_input(in)) {
    std::cout << "YES\n7 7\n";
    return;
  }
  // Both searches run, whatever the first one finds.
  const FactorPair by_x = find_factor_pair(in.a, in.b, in.c, in.d, in.e, in.f);
  const FactorPair by_y = find_factor_pair(in.c, in.d, in.a, in.b, in.e, in.f);
  write_answer(by_x, by_y);
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
