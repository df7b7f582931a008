// repair_b, repair_c and repair_d: three values from three different positions of a list whose
// product is P (for repair_d, whose sum is also S), or -1.
//
// "repair.in" holds n, S, P and then the n list values. n, S and P are read by stream
// extraction and the values with "%d" from the same input; "repair.out" gets one line, "v k m"
// or "-1", written through the standard output stream. Each position in input order is tried as
// the first value v, which must divide P; for it the divisor pairs k <= m of q = P / v are tried
// with k ascending, both partners looked up in a table of value counts in which the counter of v
// is one lower while v is tried. The first pair accepted is written.
//
// REPAIR_SUM=0 builds repair_b and repair_c, which read S and never use it. REPAIR_SUM=1 builds
// repair_d, which accepts a pair only when v + k + m = S.
//
// Three shortcuts leave the answer as it is and bound the work (see `try_first_value` and the
// main loop): a value that failed as the first value is not tried again, k starts where the
// larger partner q / k first has a counter, and a k that has no counter is passed over before
// any division.
//
// Outside the data model (n, S or P or a list value that cannot be read as a 32-bit integer, n
// above 100010, a list value outside 1..100009) nothing is written.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 100010;
constexpr int kTableSize = 100010;
constexpr int kMaxValue = kTableSize - 1;  // every list value lies in 1..kMaxValue

int list_values[kMaxN];
int counts[kTableSize];  // counts[x]: how many list positions hold x
// Values that were tried as the first value and failed. Trying v again later would see the same
// counters (all of them as read, v's own one lower), so it would fail again.
bool failed_first[kTableSize];

struct Pair {
  int k, m;  // k = 0: no pair
};

// The first accepted divisor pair (k, m), k <= m, of q with v as the first value; v's counter is
// already lowered. A partner without a counter is never accepted, so k starts at the least k with
// k * kMaxValue >= q, below which m = q / k lies beyond the table. From there on m <= kMaxValue,
// and k <= m, so v + k + m stays far inside 32 bits.
Pair try_first_value(int v, int q, int target_sum) {
  if (q <= 0) return {0, 0};
  int k = q / kMaxValue + (q % kMaxValue != 0 ? 1 : 0);
  if (k < 1) k = 1;
  for (; std::int64_t{k} * k <= q; ++k) {
    // Every accepted pair has counts[k] >= 1; testing that first skips most divisions.
    if (counts[k] == 0 || q % k != 0) continue;
    int m = q / k;
    if (REPAIR_SUM && v + k + m != target_sum) continue;
    if (k == m ? counts[k] >= 2 : counts[m] >= 1) return {k, m};
  }
  return {0, 0};
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("repair.in", "r", stdin) || !std::freopen("repair.out", "w", stdout)) return;
  int n = 0, target_sum = 0, product = 0;
  if (!(std::cin >> n >> target_sum >> product)) return;
  if (n <= 0) {
    std::cout << "-1" << std::endl;
    return;
  }
  if (n > kMaxN) return;
  for (int i = 0; i < n; ++i) {
    int& value = list_values[i];
    if (std::scanf("%d", &value) != 1 || value < 1 || value > kMaxValue) return;
    ++counts[value];
  }

  for (int j = 0; j < n; ++j) {
    int v = list_values[j];
    if (failed_first[v] || product % v != 0) continue;
    --counts[v];  // the position of v is not its own partner
    Pair pair = try_first_value(v, product / v, target_sum);
    ++counts[v];
    if (pair.k != 0) {
      std::cout << v << ' ' << pair.k << ' ' << pair.m << std::endl;
      return;
    }
    failed_first[v] = true;
  }
  std::cout << "-1" << std::endl;
}

int main() { platform::run_with_main_stack(main_flow); }
