// bracetree_a: Cat(n) * Cat(2n - 1) modulo 1000000007 by the closed form.
//
// Reads n from "bracetree.in" by stream extraction and writes the answer to "bracetree.out" as
// a 64-bit decimal and a newline (std::endl). catalan_mod(m) = binomial_mod(2m, m) times
// inverse_mod(m + 1); binomial_mod(a, k) is the product of the top r = min(k, a - k) factors
// of a! times inverse_mod(r!); every inverse is x^(p - 2) by 30 square-and-multiply steps, so
// that inverse_mod(0) = 0, which makes Cat(-1) = 0 and the answer for n = 0 equal to 0.
//
// The products of consecutive integers are where the time goes (6n - 2 factors in all). They
// are formed in kLanes runs side by side, each stepping over blocks of kBlock consecutive
// factors: the product of a block is a polynomial of degree kBlock in its first factor, so
// the next block's product comes from the current one by kBlock additions of its forward
// differences, and only one multiplication (Montgomery form, R = 2^32) per block is left. The
// additions run across the lanes in loops the compiler vectorises; on x86-64 the loop is also
// built for AVX2 and the processor picks one version at load time. All of it is exact modular
// arithmetic, so every n gets the answer of the factor-by-factor chains. Two shortcuts give
// the same values sooner: a range of factors that holds a multiple of p has product 0 without
// being stepped through, and a binomial whose numerator is 0 is 0 without its denominator.
// They are what makes every n from 250000003 on (4n - 2 >= p) quick: its answer is 0 because
// the factors 2n .. 4n - 2 of Cat(2n - 1)'s numerator hold a multiple of p.
//
// Outside the data model: n < 0, n > 536870912, or a file that does not start with a number
// (after white space) that fits an int: nothing is written.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define BRACETREE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef BRACETREE_VECTOR_CLONES
#define BRACETREE_VECTOR_CLONES
#endif

namespace {

constexpr std::int64_t kModulus = 1000000007;
// 4n - 2, the largest factor, stays a 32-bit int up to here.
constexpr int kMaxN = 536870912;

constexpr std::uint32_t kModulus32 = static_cast<std::uint32_t>(kModulus);

// -p^-1 modulo 2^32, by Newton's iteration (each step doubles the correct low bits).
constexpr std::uint32_t negated_inverse() {
  std::uint32_t inverse = kModulus32;
  for (int step = 0; step < 5; ++step) inverse *= 2u - kModulus32 * inverse;
  return 0u - inverse;
}
constexpr std::uint32_t kNegatedInverse = negated_inverse();
static_assert(kModulus32 * kNegatedInverse == 0u - 1u, "Montgomery constant");

constexpr std::uint64_t kRModP = (std::uint64_t{1} << 32) % kModulus;  // 1 in Montgomery form
constexpr std::uint64_t kR2ModP = kRModP * kRModP % kModulus;

// x * 2^-32 modulo p, for x < p * 2^32; the result is below x / 2^32 + p, and below 2p when
// x < 2p^2 (2p < 2^32), which is what lets a lane product stay below 2p without a correction.
std::uint32_t montgomery_reduce(std::uint64_t x) {
  std::uint32_t m = static_cast<std::uint32_t>(x) * kNegatedInverse;
  return static_cast<std::uint32_t>((x + std::uint64_t{m} * kModulus32) >> 32);
}

std::uint32_t to_montgomery(std::int64_t residue) {
  std::uint32_t v = montgomery_reduce(static_cast<std::uint64_t>(residue) * kR2ModP);
  return v >= kModulus32 ? v - kModulus32 : v;
}

std::int64_t from_montgomery(std::uint32_t v) {
  return static_cast<std::int64_t>(montgomery_reduce(v) % kModulus32);
}

// a + b modulo p for a, b < p: when a + b < p, a + b - p wraps above a + b and min keeps a + b.
std::uint32_t add_mod(std::uint32_t a, std::uint32_t b) {
  std::uint32_t sum = a + b;
  return std::min(sum, sum - kModulus32);
}

constexpr int kBlock = 16;
constexpr int kLanes = 32;

// Lane l's forward differences of the block product, orders 0..kBlock, in Montgomery form, at
// order * kLanes + l; order kBlock is constant. Order 0 is the product of the lane's block.
std::uint32_t lane_differences[(kBlock + 1) * kLanes];
// Each lane's running product, in Montgomery form and below 2p.
std::uint32_t lane_products[kLanes];

// t (t + 1) ... (t + kBlock - 1) modulo p.
std::int64_t block_product_mod(std::int64_t t) {
  std::int64_t product = 1;
  for (int i = 0; i < kBlock; ++i) product = product * ((t + i) % kModulus) % kModulus;
  return product;
}

// Multiplies in `blocks` consecutive blocks on every lane.
BRACETREE_VECTOR_CLONES
void step_lanes(std::int64_t blocks) {
  for (std::int64_t b = 0; b < blocks; ++b) {
    for (int l = 0; l < kLanes; ++l)
      lane_products[l] = montgomery_reduce(std::uint64_t{lane_products[l]} * lane_differences[l]);
    std::uint32_t* row = lane_differences;
    for (int order = 0; order < kBlock; ++order, row += kLanes) {
      const std::uint32_t* next = row + kLanes;
      for (int l = 0; l < kLanes; ++l) row[l] = add_mod(row[l], next[l]);
    }
  }
}

// lo * (lo + 1) * ... * hi modulo p, 1 for an empty range; 1 <= lo and hi < 2^31 otherwise.
std::int64_t range_product_mod(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) return 1;
  // A factor that is a multiple of p makes the product 0. This is what gives 0 from
  // n = 250000003 on (4n - 2 >= p): the factors 2n .. 4n - 2 of Cat(2n - 1)'s numerator hold
  // p itself while 2n <= p, and 2p = 2000000014 once 2n > p, since then 4n - 2 >= 2p.
  if (hi / kModulus != (lo - 1) / kModulus) return 0;

  std::int64_t blocks = (hi - lo + 1) / (kBlock * kLanes);  // per lane
  std::int64_t product = 1;
  if (blocks > 0) {
    for (int l = 0; l < kLanes; ++l) {
      std::int64_t start = lo + kBlock * blocks * l;
      std::int64_t values[kBlock + 1];
      for (int i = 0; i <= kBlock; ++i) values[i] = block_product_mod(start + kBlock * i);
      for (int order = 0; order <= kBlock; ++order) {
        lane_differences[order * kLanes + l] = to_montgomery(values[0]);
        for (int i = 0; i < kBlock - order; ++i)
          values[i] = (values[i + 1] - values[i] + kModulus) % kModulus;
      }
      lane_products[l] = static_cast<std::uint32_t>(kRModP);
    }
    step_lanes(blocks);
    for (int l = 0; l < kLanes; ++l) product = product * from_montgomery(lane_products[l]) % kModulus;
  }
  for (std::int64_t t = lo + kBlock * kLanes * blocks; t <= hi; ++t)
    product = product * (t % kModulus) % kModulus;
  return product;
}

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
  std::int64_t numerator = range_product_mod(std::int64_t{a} - r + 1, a);
  if (numerator == 0) return 0;  // whatever the denominator's inverse is
  std::int64_t denominator = range_product_mod(1, r);
  return numerator * inverse_mod(denominator) % kModulus;
}

std::int64_t catalan_mod(int m) {
  return binomial_mod(2 * m, m) * inverse_mod(std::int64_t{m} + 1) % kModulus;
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;

  int n = 0;
  if (!(std::cin >> n) || n < 0 || n > kMaxN) return;
  std::int64_t x = catalan_mod(n), y = catalan_mod(2 * n - 1);
  std::cout << x * y % kModulus << std::endl;
}

int main() { platform::run_with_main_stack(main_flow); }
