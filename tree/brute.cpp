// tree_brute: an all-pairs reference for tree_solver, used only by the stress test: a
// breadth-first search from every vertex gives the distance of every pair, and the answer is the
// largest distance * min(value) over the pairs, or 0. The file must hold a tree.
// Time: O(n^2). Memory: O(n).
#include <algorithm>
#include <cstdio>
#include <vector>

int main() {
  if (!std::freopen("tree.in", "r", stdin) || !std::freopen("tree.out", "w", stdout)) return 0;
  int n = 0;
  if (std::scanf("%d", &n) != 1 || n < 0) return 0;
  std::size_t count = static_cast<std::size_t>(n);
  std::vector<long long> value(count);
  for (long long& x : value) std::scanf("%lld", &x);
  std::vector<std::vector<std::size_t>> adjacent(count);
  for (int i = 0; i + 1 < n; ++i) {
    std::size_t a, b;
    std::scanf("%zu%zu", &a, &b);
    adjacent[a - 1].push_back(b - 1);
    adjacent[b - 1].push_back(a - 1);
  }
  long long best = 0;
  for (std::size_t from = 0; from < count; ++from) {
    std::vector<long long> distance(count, -1);
    std::vector<std::size_t> queue = {from};
    distance[from] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
      std::size_t u = queue[head];
      for (std::size_t w : adjacent[u]) {
        if (distance[w] < 0) {
          distance[w] = distance[u] + 1;
          queue.push_back(w);
        }
      }
    }
    for (std::size_t to = 0; to < count; ++to) {
      if (to != from) best = std::max(best, distance[to] * std::min(value[from], value[to]));
    }
  }
  std::printf("%lld\n", best);
  return 0;
}
