// The literal convolution fill, for the tests and as the benchmark reference of bracetree_b:
// entry i of the table is built from 0 by adding entry (i - 1 - j) * entry j for j = 0 .. i - 1,
// each sum reduced at once by the 64-bit remainder. Reads and writes "bracetree.in" /
// "bracetree.out" like bracetree_b, with the same choices outside the data model (n outside
// 0..100005, or no number read: nothing written).
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

constexpr std::int64_t kModulus = 1000000007;
constexpr int kTableSize = 200010;

std::int32_t catalan[kTableSize];

}  // namespace

void main_flow() {
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;
  int n = 0;
  if (!(std::cin >> n) || n < 0 || n > 100005) return;
  catalan[0] = 1;
  for (int i = 1; i <= 2 * n - 1; ++i) {
    for (int j = 0; j < i; ++j) {
      catalan[i] = static_cast<std::int32_t>(
          (catalan[i] + std::int64_t{catalan[i - 1 - j]} * catalan[j]) % kModulus);
    }
  }
  std::int64_t answer = n == 0 ? 0 : std::int64_t{catalan[n]} * catalan[2 * n - 1] % kModulus;
  std::cout << answer << std::endl;
}

int main() { platform::run_with_main_stack(main_flow); }
