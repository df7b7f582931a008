// nand_brute_a: a plain-array reference for nand_a, used only by the stress test: the first test
// case only, every t other than 1 a query, the mask from a 64-bit shift, y < x answered with a_x.
#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return 0;
  int n, m, k;
  if (std::scanf("%d%d%d", &n, &m, &k) != 3) return 0;
  std::vector<int> storage(static_cast<std::size_t>(n) + 1);
  int* a = storage.data();  // a[i] is element i, 1-based as in the file
  for (int i = 1; i <= n; ++i) std::scanf("%d", &a[i]);
  std::uint32_t mask = static_cast<std::uint32_t>((std::uint64_t{1} << k) - 1);
  for (int j = 0; j < m; ++j) {
    int t, x, y;
    std::scanf("%d%d%d", &t, &x, &y);
    if (t == 1) {
      a[x] = y;
      continue;
    }
    std::uint32_t v = static_cast<std::uint32_t>(a[x]);
    for (int i = x + 1; i <= y; ++i) v = ~(v & static_cast<std::uint32_t>(a[i]));
    std::printf("%d\n", static_cast<int>(v & mask));
  }
  return 0;
}
