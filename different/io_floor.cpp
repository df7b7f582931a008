// The IO floor of the different programs, for the benchmarks: reads "different.in" with the
// same calls (n q k by stream extraction, "%d" values, "%d%d%d" operations) and writes one
// "%d\n" line per query as it comes, and does nothing else. No solver of the same file can be
// faster.
#include <cstdio>
#include <iostream>
#include <vector>

#include "main_stack.h"

void main_flow() {
  if (!std::freopen("different.in", "r", stdin) || !std::freopen("different.out", "w", stdout)) {
    return;
  }
  int n, q, k;
  if (!(std::cin >> n >> q >> k) || n < 0 || n > (1 << 20)) return;
  std::vector<int> values(static_cast<std::size_t>(n));
  for (int& v : values) std::scanf("%d", &v);
  for (int j = 0; j < q; ++j) {
    int t, x, y;
    if (std::scanf("%d%d%d", &t, &x, &y) != 3) return;
    if (t != 1) std::printf("%d\n", x ^ y ^ k);
  }
}

int main() { platform::run_with_main_stack(main_flow); }
