// tree_io_floor: the IO floor of tree_solver, for the benchmarks: reads "tree.in" with the same
// calls ("%d" for n and each value, "%d%d" for each edge) and writes one "%lld\n" line, and does
// nothing else. No solver of the same file can be faster. The line folds the edges and the last
// value, so that no read can be optimised away.
#include <cstdio>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 131072;  // as in tree_solver
int value[kMaxN];

void main_flow() {
  if (!std::freopen("tree.in", "r", stdin) || !std::freopen("tree.out", "w", stdout)) return;
  int n = 0;
  std::scanf("%d", &n);
  if (n < 0 || n > kMaxN) return;
  long long sum = 0;
  for (int v = 0; v < n; ++v) std::scanf("%d", &value[v]);
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    std::scanf("%d%d", &a, &b);
    sum += a ^ b;
  }
  std::printf("%lld\n", sum + (n > 0 ? value[n - 1] : 0));
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
