// repair_a: three values from three different positions of a list whose sum is S and whose
// product is P, or -1, found through the roots of a quadratic.
//
// "repair.in" holds n, S, P and then the n list values, all read by stream extraction (S and P
// as 64-bit integers); "repair.out" gets "%d %d %d\n" (i lo hi) or the line "-1". Only the
// counts of the values are kept. Each value i present in the list is tried as the first value,
// in ascending order of value: when i divides P, the partners are the roots lo <= hi of
// t^2 - e*t + q = 0 with e = S - i and q = P / i, found through an integer square root of the
// discriminant D = e^2 - 4q, and they are accepted when the counts hold them besides i itself.
//
// e and q are exact: e is formed from the full 64-bit S and q from the full 64-bit quotient, so a
// triple is written only when its sum is S and its product is P. Partners with counters lie in
// 1..100031, so e outside 2..200062 or q outside 1..100031^2 gives no accepted pair and is
// rejected before e^2 and 4q are formed; that keeps every product far inside 64 bits and D
// inside the range where the double square root is exact.
//
// Outside the data model (n, S, P or a list value that cannot be read, a list value outside
// 1..100031) nothing is written. n has no upper limit, since the values themselves are not kept.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kTableSize = 100032;
constexpr std::int64_t kMaxValue = kTableSize - 1;  // every list value lies in 1..kMaxValue

std::int64_t target_sum, product;
std::vector<int> counts;  // counts[x]: how many list positions hold x

int count_of(std::int64_t x) { return 0 <= x && x <= kMaxValue ? counts[static_cast<std::size_t>(x)] : 0; }

// True with root r when d is the square of an integer. Exact for 0 <= d < 2^53, where d converts
// to double exactly and the rounded square root of a perfect square is its exact root.
bool perfect_square_root(std::int64_t d, std::int64_t& r) {
  if (d < 0) return false;
  double s = std::sqrt(static_cast<double>(d));
  auto c = static_cast<std::int64_t>(std::ceil(s));
  auto f = static_cast<std::int64_t>(std::floor(s));
  if (c * c == d) {
    r = c;
    return true;
  }
  if (f * f == d) {
    r = f;
    return true;
  }
  return false;
}

// The partners (lo, hi) of the first value i (1 <= i <= kMaxValue), when the counts hold them
// besides one position of i.
bool find_partners(int i, int& lo, int& hi) {
  if (product % i != 0) return false;
  // lo + hi = e and lo * hi = q for partners with counters, both in 1..kMaxValue.
  if (target_sum < i + 2 || target_sum > i + 2 * kMaxValue) return false;
  std::int64_t e = target_sum - i;
  std::int64_t q = product / i;
  if (q < 1 || q > kMaxValue * kMaxValue) return false;
  std::int64_t r = 0;
  if (!perfect_square_root(e * e - 4 * q, r)) return false;
  // e^2 - r^2 = 4q, so e and r have the same parity and both halves are exact; 0 <= r < e.
  lo = static_cast<int>((e - r) / 2);
  hi = static_cast<int>((e + r) / 2);
  --counts[static_cast<std::size_t>(i)];  // the position of i is not its own partner
  bool accepted = lo == hi ? count_of(lo) >= 2 : count_of(lo) >= 1 && count_of(hi) >= 1;
  ++counts[static_cast<std::size_t>(i)];
  return accepted;
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("repair.in", "rt", stdin) || !std::freopen("repair.out", "wt", stdout)) return;
  int n = 0;
  if (!(std::cin >> n >> target_sum >> product)) return;
  counts.assign(kTableSize, 0);
  for (int j = 0; j < n; ++j) {
    int value = 0;
    if (!(std::cin >> value) || value < 1 || value > kMaxValue) return;
    ++counts[static_cast<std::size_t>(value)];
  }
  // counts[0] stays 0, so the divisor i is never 0.
  for (int i = 0; i < kTableSize; ++i) {
    int lo = 0, hi = 0;
    if (counts[static_cast<std::size_t>(i)] > 0 && find_partners(i, lo, hi)) {
      std::printf("%d %d %d\n", i, lo, hi);
      return;
    }
  }
  std::fputs("-1\n", stdout);
}

int main() { platform::run_with_main_stack(main_flow); }
