// mushrooms_io_floor: the IO floor of mushrooms_solver, for the benchmarks: reads the ten numbers
// of "mushrooms.in" by stream extraction from a program-wide file stream and writes one line to
// "mushrooms.out" through another, and does nothing else. Its answer folds the ten numbers it read
// (the parity of their xor), so that its output, like the solver's, depends on every read.
#include <fstream>

#include "main_stack.h"

namespace {

std::ifstream input_file("mushrooms.in");
std::ofstream output_file = input_file.is_open() ? std::ofstream("mushrooms.out") : std::ofstream();

void main_flow() {
  int sum = 0, all = 0;
  for (int k = 0; k < 10; ++k) {
    input_file >> sum;
    all ^= sum;
  }
  output_file << (all % 2 != 0 ? "YES\n" : "NO\n");
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
