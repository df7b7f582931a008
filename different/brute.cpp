// A plain reference for the different task, used only by tests: every window inside the query
// range is counted on its own, by sorting a copy of its values. Values are any 32-bit integers;
// a range that holds no window writes -1000000000. O(q n k log k) time; memory: the array.
// Outside the data model it is not meant to run: positions must lie in 1..n and k in 1..n + 1.
// Tested: the stress runs compare it with different_a and different_b on small files.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <vector>

int main() {
  if (!std::freopen("different.in", "r", stdin) || !std::freopen("different.out", "w", stdout)) return 0;
  int n, q, k;
  if (std::scanf("%d%d%d", &n, &q, &k) != 3) return 0;
  assert(n >= 0 && 1 <= k && k <= n + 1);
  std::vector<int> a(static_cast<std::size_t>(n));
  for (int& v : a) std::scanf("%d", &v);
  for (int j = 0; j < q; ++j) {
    int t, x, y;
    std::scanf("%d%d%d", &t, &x, &y);
    if (t == 1) {
      assert(1 <= x && x <= n);
      a[static_cast<std::size_t>(x - 1)] = y;
      continue;
    }
    assert(1 <= x && y <= n);
    int best = -1000000000;
    // Window start s (0-based) covers s..s+k-1 and lies inside x..y (1-based) when
    // x - 1 <= s and s + k <= y.
    for (int s = x - 1; s + k <= y; ++s) {
      std::vector<int> window(a.begin() + s, a.begin() + s + k);
      std::sort(window.begin(), window.end());
      int distinct = static_cast<int>(std::unique(window.begin(), window.end()) - window.begin());
      best = std::max(best, distinct);
    }
    std::printf("%d\n", best);
  }
  return 0;
}
