// bracetree_brute_a: a reference for bracetree_a, for the stress runs and as its benchmark
// reference: the closed form taken literally, every factor of every numerator and denominator
// multiplied in one at a time, each product reduced at once by the 64-bit remainder, and each
// inverse x^(p - 2) by square-and-multiply. The same choices outside the data model as bracetree_a
// (n outside 0..536870912, or no number read: the output file is left empty).
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

namespace {

constexpr std::int64_t kModulus = 1000000007;

// base^exponent modulo p; 0^exponent is 0 for every exponent >= 1, which makes Cat(-1) = 0.
std::int64_t power_mod(std::int64_t base, std::int64_t exponent) {
  std::int64_t result = 1;
  for (; exponent > 0; exponent /= 2, base = base * base % kModulus)
    if (exponent % 2 == 1) result = result * base % kModulus;
  return result;
}

// from * (from + 1) * ... * to modulo p, factor by factor; 1 for an empty chain.
std::int64_t chain_mod(int from, int to) {
  std::int64_t product = 1;
  for (int t = from; t <= to; ++t) product = product * t % kModulus;
  return product;
}

// binom(2m, m) / (m + 1): the m factors m + 1 .. 2m over m! and m + 1.
std::int64_t literal_catalan(int m) {
  std::int64_t binomial = chain_mod(m + 1, 2 * m) * power_mod(chain_mod(1, m), kModulus - 2);
  return binomial % kModulus * power_mod(std::int64_t{m} + 1, kModulus - 2) % kModulus;
}

void main_flow() {
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;
  int n = 0;
  const bool read = static_cast<bool>(std::cin >> n);
  if (read && n >= 0 && n <= 536870912)
    std::cout << literal_catalan(n) * literal_catalan(2 * n - 1) % kModulus << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
