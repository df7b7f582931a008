// The IO floor of tree_solver, for the benchmarks: reads "tree.in" with the same calls ("%d" for
// n and each value, "%d%d" for each edge) and writes one "%lld\n" line, and does nothing else.
// No solver of the same file can be faster.
#include <cstdio>

#include "main_stack.h"

namespace {
int value[131072];
}

void main_flow() {
  if (!std::freopen("tree.in", "r", stdin) || !std::freopen("tree.out", "w", stdout)) return;
  int n = 0;
  std::scanf("%d", &n);
  if (n < 0 || n > 131072) return;
  long long sum = 0;
  for (int v = 0; v < n; ++v) std::scanf("%d", &value[v]);
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    std::scanf("%d%d", &a, &b);
    sum += a ^ b;
  }
  std::printf("%lld\n", sum + (n > 0 ? value[n - 1] : 0));
}

int main() { platform::run_with_main_stack(main_flow); }
