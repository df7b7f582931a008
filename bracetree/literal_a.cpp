// The literal chains of the closed form, for the tests and as the benchmark reference of
// bracetree_a: every factor of every numerator and denominator multiplied in one at a time,
// each product reduced at once by the 64-bit remainder, and four inverses by square-and-multiply.
// Reads and writes "bracetree.in" / "bracetree.out" like bracetree_a, with the same choices
// outside the data model (n outside 0..536870912, or no number read: nothing written).
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

constexpr std::int64_t kModulus = 1000000007;

std::int64_t inverse_mod(std::int64_t x) {
  std::int64_t result = 1, base = x, e = kModulus - 2;
  for (int step = 0; step < 30; ++step) {
    if (e & 1) result = result * base % kModulus;
    base = base * base % kModulus;
    e >>= 1;
  }
  return result;
}

std::int64_t binomial_mod(int a, int k) {
  int r = a - k;
  if (r > k) r = k;
  std::int64_t numerator = 1, denominator = 1;
  for (int t = a - r + 1; t <= a; ++t) numerator = numerator * t % kModulus;
  for (int j = 1; j <= r; ++j) denominator = denominator * j % kModulus;
  return numerator * inverse_mod(denominator) % kModulus;
}

std::int64_t catalan_mod(int m) {
  return binomial_mod(2 * m, m) * inverse_mod(std::int64_t{m} + 1) % kModulus;
}

}  // namespace

void main_flow() {
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;
  int n = 0;
  if (!(std::cin >> n) || n < 0 || n > 536870912) return;
  std::int64_t x = catalan_mod(n), y = catalan_mod(2 * n - 1);
  std::cout << x * y % kModulus << std::endl;
}

int main() { platform::run_with_main_stack(main_flow); }
