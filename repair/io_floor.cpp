// The IO floor of the repair programs, for the benchmarks: reads "repair.in" with the calls of
// the solver it stands beside and writes one line, and does nothing else.
//
// FLOOR_STREAM=0 (beside repair_b, repair_c, repair_d): n, S and P by stream extraction, the list
// values with "%d", the line through the standard output stream.
// FLOOR_STREAM=1 (beside repair_a): files opened "rt" and "wt", everything by stream extraction
// (S and P as 64-bit integers), the line with printf.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

void main_flow() {
  const char* in_mode = FLOOR_STREAM ? "rt" : "r";
  const char* out_mode = FLOOR_STREAM ? "wt" : "w";
  if (!std::freopen("repair.in", in_mode, stdin) || !std::freopen("repair.out", out_mode, stdout))
    return;
  int n = 0;
  std::int64_t sum = 0, product = 0;
  int value = 0, mixed = 0;
  if (FLOOR_STREAM) {
    std::cin >> n >> sum >> product;
    for (int j = 0; j < n && std::cin >> value; ++j) mixed ^= value;
    std::printf("%d\n", mixed);
  } else {
    int sum32 = 0, product32 = 0;
    std::cin >> n >> sum32 >> product32;
    for (int j = 0; j < n && std::scanf("%d", &value) == 1; ++j) mixed ^= value;
    std::cout << mixed << std::endl;
  }
}

int main() { platform::run_with_main_stack(main_flow); }
