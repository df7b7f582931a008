// jumps_io_floor: the IO floor of jumps_solver, for the benchmarks: reads the six numbers of
// "jumps.in" by stream extraction and writes a two-line answer to "jumps.out", and does nothing
// else. The answer folds the numbers it read (a ^ e, c ^ f), so that its output, like the solver's,
// depends on the reads.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

void main_flow() {
  if (!std::freopen("jumps.in", "r", stdin) || !std::freopen("jumps.out", "w", stdout)) return;
  std::int64_t v[6] = {};
  for (std::int64_t& x : v) std::cin >> x;
  std::cout << "YES\n" << (v[0] ^ v[4]) << ' ' << (v[2] ^ v[5]) << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
