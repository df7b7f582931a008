// nand_io_floor: the IO floor of the nand programs, for the benchmarks: reads "nand.in" with the
// same calls ("%d%d%d" headers, "%d" values, "%d%d%d" operations, test case after test case) and
// writes one "%d\n" line per query after each test case, and does nothing else, so no solver of the
// same file can be faster. Stops at a header it cannot read or whose n is outside 0..262144.
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 262144;

int values[kMaxN];

// The lines of one test case. Each is x ^ y ^ values[0]: it depends on what was read, so no read
// is dead, and with full-width values it is a number as wide as a k = 31 answer, so writing it
// costs what writing an answer costs.
std::vector<int> read_test_case(int n, int m) {
  for (int i = 0; i < n; ++i) std::scanf("%d", &values[i]);
  std::vector<int> lines;
  for (int j = 0; j < m; ++j) {
    int t, x, y;
    std::scanf("%d%d%d", &t, &x, &y);
    if (t == 2) lines.push_back(x ^ y ^ values[0]);
  }
  return lines;
}

void main_flow() {
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  int n, m, k;
  while (std::scanf("%d%d%d", &n, &m, &k) == 3 && n >= 0 && n <= kMaxN) {
    for (int line : read_test_case(n, m)) std::printf("%d\n", line);
  }
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
