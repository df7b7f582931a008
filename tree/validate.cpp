// tree_model: the data model of tree_solver for a "tree.in" (test tooling for validate).
//
// - every number is a decimal integer of 32 bits (the reads are "%d");
// - n in 0..131072, the capacity of the per-vertex tables;
// - n values, any 32-bit integers, then (for n > 1) n - 1 edges a b, all announced numbers
//   present;
// - every vertex number in 1..n;
// - the edges form a tree: none joins two vertices that the edges before it already connect
//   (a loop, a repeated edge or a cycle), which with n - 1 edges means they join all n vertices;
// - nothing after the last edge is read, so whatever follows it is not checked.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model.h"

namespace {

constexpr long long kMaxN = 131072;

// Union-find over the vertices 1..n: the components joined by the edges read so far.
struct Components {
  std::vector<int> parent;

  explicit Components(long long n) : parent(static_cast<std::size_t>(n + 1)) {
    for (std::size_t v = 0; v < parent.size(); ++v) parent[v] = static_cast<int>(v);
  }

  int root(int v) {
    while (parent[static_cast<std::size_t>(v)] != v) {
      int& up = parent[static_cast<std::size_t>(v)];
      up = parent[static_cast<std::size_t>(up)];  // path halving
      v = up;
    }
    return v;
  }

  // False when a and b are connected already.
  bool join(int a, int b) {
    const int ra = root(a);
    const int rb = root(b);
    if (ra == rb) return false;
    parent[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
    return true;
  }
};

}  // namespace

std::string tree_model(validate::Reader& in) {
  const long long n = in.number(0, kMaxN, "n");
  long long lowest = INT32_MAX;
  long long highest = INT32_MIN;
  for (long long i = 1; i <= n; ++i) {
    const long long value = in.int32("value of vertex", i);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  Components components(n);
  for (long long j = 1; j < n; ++j) {
    const long long a = in.number(1, n, "first vertex of edge", j);
    const long long b = in.number(1, n, "second vertex of edge", j);
    if (components.join(static_cast<int>(a), static_cast<int>(b))) continue;
    const std::string edge = "edge " + std::to_string(j) + " (" + std::to_string(a) + ", " +
                             std::to_string(b) + ")";
    if (a == b) in.fail_here(edge + " joins a vertex to itself: the edges are not a tree");
    in.fail_here(edge + " closes a cycle, " + std::to_string(a) + " and " + std::to_string(b) +
                 " are joined already: the edges are not a tree");
  }
  std::string text = "n " + std::to_string(n);
  if (n > 0)
    text += ", a tree of " + std::to_string(n - 1) + " edges, values " + std::to_string(lowest) +
            ".." + std::to_string(highest);
  return text + (in.at_end() ? "" : ", then text that is not read");
}
