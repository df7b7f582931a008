// bracetree_brute_b: a reference for bracetree_b, for the stress runs and as its benchmark
// reference: the convolution fill taken literally, entry i of the table built from 0 by adding
// entry (i - 1 - j) * entry j for j = 0 .. i - 1, each sum reduced at once by the 64-bit remainder.
// The same choices outside the data model as bracetree_b (n outside 0..100005, or no number read:
// the output file is left empty).
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

constexpr std::int64_t kModulus = 1000000007;
constexpr int kTableSize = 200010;

std::int32_t catalan[kTableSize];

void fill_literally(int n) {
  catalan[0] = 1;
  for (int i = 1; i <= 2 * n - 1; ++i) {
    for (int j = 0; j < i; ++j) {
      catalan[i] = static_cast<std::int32_t>(
          (catalan[i] + std::int64_t{catalan[i - 1 - j]} * catalan[j]) % kModulus);
    }
  }
}

void main_flow() {
  if (std::freopen("bracetree.in", "r", stdin) == nullptr) return;
  if (std::freopen("bracetree.out", "w", stdout) == nullptr) return;
  int n = 0;
  if (!(std::cin >> n) || n < 0 || n > 100005) return;
  fill_literally(n);
  std::cout << (n == 0 ? 0 : std::int64_t{catalan[n]} * catalan[2 * n - 1] % kModulus) << '\n';
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
