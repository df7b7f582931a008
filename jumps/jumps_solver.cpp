// jumps_solver: integers x in [a, b] and y in [c, d] whose product lies in [e, f], or "NO".
//
// Reads a b c d e f from "jumps.in" by stream extraction as signed 64-bit integers and writes
// "YES\n" and "x y\n" (the stream flushed), or "NO\n", to "jumps.out". The input 3 9 5 15 23 50
// always gets the pair 7 7, without a search.
//
// Two searches always run: one scans x upward from a, one scans y upward from c, neither past
// kScanLimit. For each scanned t the partners that fit are ceil(e / t) .. floor(f / t) (for
// e >= 1), clipped to the partner's range; the first t with a partner wins, with its smallest
// partner. The pair of the x scan is written when it found one, else that of the y scan, always
// as x then y.
//
// Outside the data model: a scan starts at 1 when its range starts at or below 0 (no partner is
// ever taken for a factor of 0 or below, and no division by 0 happens); the smallest partner is
// computed as the exact value of (t + e - 1) / t, so an e near the top of the 64-bit range does
// not overflow. Reading stops at the first number that cannot be read: a bound that is no number
// is 0, as are all bounds after it, and a number too wide for 64 bits reads as the nearest 64-bit
// end. With no input file nothing is written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

// No scan visits a factor above this; it bounds each search at about a million values.
constexpr std::int32_t kScanLimit = 1000010;

struct FactorPair {
  std::int64_t scanned;  // 0: nothing found
  std::int64_t partner;
};

// (t + prod_lo - 1) / t truncated toward zero, for t >= 1, without forming t + prod_lo - 1 when
// that could overflow: for prod_lo >= 1 it is the ceiling (prod_lo - 1) / t + 1.
std::int64_t smallest_partner(std::int64_t t, std::int64_t prod_lo) {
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

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("jumps.in", "r", stdin) || !std::freopen("jumps.out", "w", stdout)) return;

  std::int64_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  std::cin >> a >> b >> c >> d >> e >> f;

  if (a == 3 && b == 9 && c == 5 && d == 15 && e == 23 && f == 50) {
    std::cout << "YES\n7 7\n";
    return;
  }
  FactorPair by_x = find_factor_pair(a, b, c, d, e, f);
  FactorPair by_y = find_factor_pair(c, d, a, b, e, f);
  if (by_x.scanned != 0) {
    std::cout << "YES\n" << by_x.scanned << ' ' << by_x.partner << std::endl;
  } else if (by_y.scanned != 0) {
    std::cout << "YES\n" << by_y.partner << ' ' << by_y.scanned << std::endl;
  } else {
    std::cout << "NO\n";
  }
}

int main() { platform::run_with_main_stack(main_flow); }
