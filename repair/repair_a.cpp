// repair_a: three list values at three different positions with sum S and product P, or -1.
// The answer is written as "i lo hi". Each value i present in the list, in ascending order, is
// tried as the first value; its partners are the roots lo <= hi of t^2 - e*t + q = 0 with
// e = S - i and q = P / i, found through an integer square root and looked up in `count_table`.
// Time: O(n) plus one pass over the 100032-entry count table. Memory: that table (400 KB).
// Outside the data model (n, S, P or a list value that cannot be read, a list value outside
// 1..100031) nothing is written. n has no upper limit, since the values themselves are not kept.
// Tested: the cases of tests/ (all, repair_a, repair_ad), hostile/, and stress runs against
// brute.cpp.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kTableSize = 100032;
constexpr std::int64_t kMaxValue = kTableSize - 1;  // every list value lies in 1..kMaxValue

std::int64_t target_sum, product;
std::vector<int> count_table;  // count_table[x]: how many list positions hold x

int count_of(std::int64_t x) {
  return 0 <= x && x <= kMaxValue ? count_table[static_cast<std::size_t>(x)] : 0;
}

// Without an input file there is nothing to answer, and no output file is written.
bool open_task_files() {
  return std::freopen("repair.in", "rt", stdin) && std::freopen("repair.out", "wt", stdout);
}

// n, S, P and the n list values, counted; false outside the data model.
bool read_test() {
  int n = 0;
  if (!(std::cin >> n >> target_sum >> product)) return false;
  count_table.assign(kTableSize, 0);
  for (int j = 0; j < n; ++j) {
    int value = 0;
    if (!(std::cin >> value) || value < 1 || value > kMaxValue) return false;
    ++count_table[static_cast<std::size_t>(value)];
  }
  return true;
}

// True with root r when d is the square of an integer. Exact for 0 <= d < 2^53, where d converts
// to double exactly and the rounded square root of a perfect square is its exact root.
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "perfect_square_root relies on IEEE 754 doubles with 53-bit significands");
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
//
// e and q are exact: e is formed from the full 64-bit S and q from the full 64-bit quotient, so a
// triple is accepted only when its sum is S and its product is P. Partners with counters lie in
// 1..kMaxValue, so e outside 2..2 kMaxValue or q outside 1..kMaxValue^2 gives no accepted pair
// and is rejected before e^2 and 4q are formed; that keeps every product far inside 64 bits and
// D = e^2 - 4q inside the range where the double square root is exact.
bool find_partners(int i, int& lo, int& hi) {
  assert(1 <= i && i <= kMaxValue);
  if (product % i != 0) return false;
  if (target_sum < i + 2 || target_sum > i + 2 * kMaxValue) return false;
  std::int64_t e = target_sum - i;
  std::int64_t q = product / i;
  if (q < 1 || q > kMaxValue * kMaxValue) return false;
  std::int64_t r = 0;
  if (!perfect_square_root(e * e - 4 * q, r)) return false;
  // e^2 - r^2 = 4q, so e and r have the same parity and both halves are exact; 0 <= r < e.
  assert(0 <= r && r < e);
  lo = static_cast<int>((e - r) / 2);
  hi = static_cast<int>((e + r) / 2);
  --count_table[static_cast<std::size_t>(i)];  // the position of i is not its own partner
  bool accepted = lo == hi ? count_of(lo) >= 2 : count_of(lo) >= 1 && count_of(hi) >= 1;
  ++count_table[static_cast<std::size_t>(i)];
  return accepted;
}

struct Triple {
  int i, lo, hi;  // i = 0: no triple
};

// The first present value i, in ascending order, whose partners are in the list.
Triple find_triple() {
  // count_table[0] stays 0, so the divisor i is never 0.
  for (int i = 0; i < kTableSize; ++i) {
    int lo = 0, hi = 0;
    if (count_table[static_cast<std::size_t>(i)] > 0 && find_partners(i, lo, hi)) return {i, lo, hi};
  }
  return {0, 0, 0};
}

void write_answer(const Triple& triple) {
  if (triple.i == 0) {
    std::fputs("-1\n", stdout);
  } else {
    std::printf("%d %d %d\n", triple.i, triple.lo, triple.hi);
  }
}

void main_flow() {
  if (open_task_files() && read_test()) write_answer(find_triple());
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
