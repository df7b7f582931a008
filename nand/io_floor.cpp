// The IO floor of the nand programs, for the benchmarks: reads "nand.in" with the same calls
// ("%d%d%d" headers, "%d" values, "%d%d%d" operations, test case after test case) and writes
// one "%d\n" line per query, and does nothing else. No solver of the same file can be faster.
#include <cstdio>
#include <vector>

#include "main_stack.h"

void main_flow() {
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  std::vector<int> values(262144);
  int n, m, k;
  while (std::scanf("%d%d%d", &n, &m, &k) == 3 && n >= 0 && n <= 262144) {
    for (int i = 0; i < n; ++i) std::scanf("%d", &values[static_cast<std::size_t>(i)]);
    std::vector<int> lines;
    for (int j = 0; j < m; ++j) {
      int t, x, y;
      std::scanf("%d%d%d", &t, &x, &y);
      if (t == 2) lines.push_back(x ^ y ^ values[0]);
    }
    for (int line : lines) std::printf("%d\n", line);
  }
}

int main() { platform::run_with_main_stack(main_flow); }
