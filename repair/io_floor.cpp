// repair_io_floor: the IO floor of the repair programs, for the benchmarks: reads "repair.in" with
// the calls of the solver it stands beside and writes one line, and does nothing else. The line is
// the XOR of the list values, so that the output depends on every read and the compiler cannot drop
// them.
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

#if !defined(FLOOR_STREAM) || (FLOOR_STREAM != 0 && FLOOR_STREAM != 1)
#error "FLOOR_STREAM must be 0 (beside repair_b, repair_c, repair_d) or 1 (beside repair_a)"
#endif

namespace {

// 1, beside repair_a: files opened "rt" and "wt", everything by stream extraction (S and P as
// 64-bit integers), the line with printf. 0, beside the others: n, S and P by stream extraction,
// the list values with "%d", the line through the standard output stream.
constexpr bool kAllByStream = FLOOR_STREAM == 1;

void main_flow() {
  if constexpr (kAllByStream) {
    if (!std::freopen("repair.in", "rt", stdin) || !std::freopen("repair.out", "wt", stdout)) return;
    int n = 0, value = 0, mixed = 0;
    std::int64_t sum = 0, product = 0;
    std::cin >> n >> sum >> product;
    for (int j = 0; j < n && std::cin >> value; ++j) mixed ^= value;
    std::printf("%d\n", mixed);
  } else {
    if (!std::freopen("repair.in", "r", stdin) || !std::freopen("repair.out", "w", stdout)) return;
    int n = 0, sum = 0, product = 0, value = 0, mixed = 0;
    std::cin >> n >> sum >> product;
    for (int j = 0; j < n && std::scanf("%d", &value) == 1; ++j) mixed ^= value;
    std::cout << mixed << std::endl;
  }
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
