// A plain-array reference for nand_a, used only by the stress test: the first test case only,
// every t other than 1 a query, the mask from a 64-bit shift, y < x answered with a_x.
#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return 0;
  int n, m, k;
  if (std::scanf("%d%d%d", &n, &m, &k) != 3) return 0;
  std::vector<int> values(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) std::scanf("%d", &values[static_cast<std::size_t>(i)]);
  std::uint64_t mask = (std::uint64_t{1} << k) - 1;
  for (int j = 0; j < m; ++j) {
    int t, x, y;
    std::scanf("%d%d%d", &t, &x, &y);
    if (t == 1) {
      values[static_cast<std::size_t>(x)] = y;
      continue;
    }
    std::uint32_t v = static_cast<std::uint32_t>(values[static_cast<std::size_t>(x)]);
    for (int i = x + 1; i <= y; ++i) v = ~(v & static_cast<std::uint32_t>(values[static_cast<std::size_t>(i)]));
    std::printf("%d\n", static_cast<int>(v & static_cast<std::uint32_t>(mask)));
  }
  return 0;
}
