// bracetree_io_floor: the IO floor of the bracetree programs, for the benchmarks: reads n from
// "bracetree.in" by stream extraction and writes one 64-bit number and a newline through std::cout,
// like the solvers, and does nothing else. It writes the n it read, so that its output, like
// theirs, depends on the read. No solver of the same file can be faster.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

void main_flow() {
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;
  int n = 0;
  if (!(std::cin >> n)) return;
  std::cout << std::int64_t{n} << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
