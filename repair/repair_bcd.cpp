// repair_b, repair_c, repair_d: three list values at three different positions with product P
// (for repair_d also sum S), or -1. The answer is written as "v k m". Each position in input
// order is tried as the first value v, and for it the divisor pairs k <= m of P / v with k
// ascending, both partners looked up in `count_table`; `failed_first` skips a value tried before.
// REPAIR_SUM=0 builds repair_b and repair_c, REPAIR_SUM=1 repair_d.
// Time: O(n), plus at most sqrt(P / v) steps for each distinct first value v that divides P.
// Memory: three static tables of 100010 entries.
// Outside the data model (n, S or P or a list value that cannot be read as a 32-bit integer, n
// above 100010, a list value outside 1..100009) nothing is written.
// Tested: the cases of tests/ (all, repair_bc, repair_bcd, repair_ad, repair_bcd/outside),
// hostile/, and stress runs against brute.cpp.
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>

#include "main_stack.h"

#if !defined(REPAIR_SUM) || (REPAIR_SUM != 0 && REPAIR_SUM != 1)
#error "REPAIR_SUM must be 0 (repair_b, repair_c: S is read and not used) or 1 (repair_d)"
#endif

namespace {

// repair_d accepts a pair only when v + k + m = S; repair_b and repair_c read S and never use it.
constexpr bool kUseSum = REPAIR_SUM == 1;

constexpr int kMaxN = 100010;
constexpr int kTableSize = 100010;
constexpr int kMaxValue = kTableSize - 1;  // every list value lies in 1..kMaxValue
// A smaller partner k has k * k <= q, an int of 32 bits, so k <= 46340 and it has a counter.
static_assert(std::numeric_limits<int>::max() < 46341LL * 46341 && 46340 < kTableSize,
              "the smaller partner k always indexes the count table");

int list_table[kMaxN];
int count_table[kTableSize];  // count_table[x]: how many list positions hold x
// Values that were tried as the first value and failed. Trying v again later would see the same
// counters (all of them as read, v's own one lower), so it would fail again.
bool failed_first[kTableSize];

struct Triple {
  int v, k, m;  // v = 0: no triple
};

// Without an input file there is nothing to answer, and no output file is written.
bool open_task_files() {
  return std::freopen("repair.in", "r", stdin) && std::freopen("repair.out", "w", stdout);
}

// The n list values into the list and count tables; false outside the data model.
bool read_list(int n) {
  if (n > kMaxN) return false;
  for (int i = 0; i < n; ++i) {
    int& value = list_table[i];
    if (std::scanf("%d", &value) != 1 || value < 1 || value > kMaxValue) return false;
    ++count_table[value];
  }
  return true;
}

// The first accepted divisor pair (k, m), k <= m, of q with v as the first value (k = 0: none);
// v's counter is already lowered. A partner without a counter is never accepted, so k starts at
// the least k with k * kMaxValue >= q, below which m = q / k lies beyond the table. From there on
// m <= kMaxValue, and k <= m, so v + k + m stays far inside 32 bits.
Triple try_first_value(int v, int q, int target_sum) {
  assert(1 <= v && v <= kMaxValue);
  if (q <= 0) return {0, 0, 0};
  int k = q / kMaxValue + (q % kMaxValue != 0 ? 1 : 0);
  if (k < 1) k = 1;
  for (; std::int64_t{k} * k <= q; ++k) {
    // Every accepted pair has count_table[k] >= 1; testing that first skips most divisions.
    if (count_table[k] == 0 || q % k != 0) continue;
    int m = q / k;
    if constexpr (kUseSum) {
      if (v + k + m != target_sum) continue;
    }
    if (k == m ? count_table[k] >= 2 : count_table[m] >= 1) return {v, k, m};
  }
  return {0, 0, 0};
}

// The first value in input order that has a pair, with its first pair.
Triple find_triple(int n, int target_sum, int product) {
  for (int j = 0; j < n; ++j) {
    int v = list_table[j];
    if (failed_first[v] || product % v != 0) continue;
    --count_table[v];  // the position of v is not its own partner
    Triple triple = try_first_value(v, product / v, target_sum);
    ++count_table[v];
    if (triple.v != 0) return triple;
    failed_first[v] = true;
  }
  return {0, 0, 0};
}

void write_answer(const Triple& triple) {
  if (triple.v == 0) {
    std::cout << "-1" << std::endl;
  } else {
    std::cout << triple.v << ' ' << triple.k << ' ' << triple.m << std::endl;
  }
}

void main_flow() {
  int n = 0, target_sum = 0, product = 0;
  if (!open_task_files() || !(std::cin >> n >> target_sum >> product)) return;
  if (n <= 0) {
    write_answer({0, 0, 0});
    return;
  }
  if (!read_list(n)) return;
  write_answer(find_triple(n, target_sum, product));
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
