// road_io_floor: the IO floor of road_solver, for the benchmarks: reads "road.in" as the solver
// does (m, then m numbers by stream extraction, stdio out of step) and writes one line per number,
// flushed at once, and does nothing else. No solver of the same file can be faster. Each line is
// the number just read, so that no read can be optimised away.
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

void main_flow() {
  if (!std::freopen("road.in", "rt", stdin) || !std::freopen("road.out", "wt", stdout)) return;
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int m = 0;
  if (!(std::cin >> m)) return;
  for (int i = 0; i < m; ++i) {
    int v;
    if (!(std::cin >> v)) break;
    std::cout << v << std::endl;
  }
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
