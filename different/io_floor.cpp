// The IO floor of the different programs, for the benchmarks: reads "different.in" with the
// same calls as they do (n q k by stream extraction, "%d" values, "%d%d%d" operations) and
// writes one "%d\n" line per query as it comes, and does nothing else. No solver of the same
// file can be faster. O(n + q) time; memory: the array.
// Outside the data model: n outside 0..2^20 writes nothing; a number that cannot be read ends it.
// Not tested beyond the build: its output is not an answer.
#include <cstdio>
#include <iostream>
#include <vector>

#include "main_stack.h"

namespace {

int n, q, k;
// Kept as a solver keeps the array, so that the reads cost what a solver's cost.
std::vector<int> values;

bool open_task_files() {
  return std::freopen("different.in", "r", stdin) && std::freopen("different.out", "w", stdout);
}

bool read_header() { return (std::cin >> n >> q >> k) && 0 <= n && n <= (1 << 20); }

void read_array() {
  values.resize(static_cast<std::size_t>(n));
  for (int& v : values) std::scanf("%d", &v);
}

// A query's line is x ^ y ^ k, a fold of what was read: so that no conversion can be dropped as
// unused, and the lines are about as long as a solver's answers.
bool copy_operation() {
  int t, x, y;
  if (std::scanf("%d%d%d", &t, &x, &y) != 3) return false;
  if (t != 1) std::printf("%d\n", x ^ y ^ k);
  return true;
}

void main_flow() {
  if (!open_task_files() || !read_header()) return;
  read_array();
  for (int j = 0; j < q; ++j) {
    if (!copy_operation()) return;
  }
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
