// bracetree_a: Cat(n) * Cat(2n - 1) modulo 1000000007, each Catalan number by its closed form.
// Cat(m) = binom(2m, m) / (m + 1), with every inverse x^(p - 2). The products of consecutive
// factors (range_product_mod) run on kLanes lanes at once, each stepping a block product of
// kBlock factors by its forward differences (`lane_differences`), in Montgomery form.
// Time: O(n), 6n - 2 factors, kBlock at a time. Memory: O(1), a table of about 2 KiB.
// Outside the data model (n < 0, n > 536870912, or no number that fits an int at the start of
// the file, after white space): the output file is left empty.
// Tested: the cases of tests/ (all, outside, bracetree_a), hostile/, and stress runs against
// brute_a.cpp (the chains factor by factor) and bracetree_b.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

// The hot loop is built twice, for AVX2 and for the baseline, and the dynamic loader picks one
// when the program starts (an ifunc, which needs x86-64 Linux); elsewhere it is built once.
#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute)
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

// Residues in Montgomery form (R = 2^32) let a lane multiply without a 64-bit remainder.
constexpr std::uint32_t kModulus32 = static_cast<std::uint32_t>(kModulus);

// -p^-1 modulo 2^32, by Newton's iteration: p is its own inverse modulo 8 (3 correct low bits),
// and each step doubles them, so five steps pass 32.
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
  assert(x < std::uint64_t{kModulus32} << 32);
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
  assert(a < kModulus32 && b < kModulus32);
  std::uint32_t sum = a + b;
  return std::min(sum, sum - kModulus32);
}

// The products of consecutive factors are where the time goes. The product of kBlock
// consecutive factors is a polynomial of degree kBlock in the first of them, so the next block's
// product follows from the current one by kBlock additions of its forward differences, and one
// multiplication per block is left. 16 leaves one multiplication per 16 factors while the
// difference rows of all lanes, (16 + 1) * 32 * 4 bytes, stay in the L1 cache.
constexpr int kBlock = 16;
// Independent runs stepped side by side: the additions of one order run across the lanes in a
// loop the compiler vectorises (a row of 32 lanes is four AVX2 vectors), and the lanes'
// multiplications do not wait for each other.
constexpr int kLanes = 32;

// Lane l's forward differences of the block product, orders 0..kBlock, in Montgomery form, at
// order * kLanes + l; order kBlock is constant. Order 0 is the product of the lane's block.
// Both tables are set afresh by start_lanes for every range.
std::uint32_t lane_differences[(kBlock + 1) * kLanes];
// Each lane's running product, in Montgomery form and below 2p.
std::uint32_t lane_products[kLanes];

// t (t + 1) ... (t + kBlock - 1) modulo p.
std::int64_t block_product_mod(std::int64_t t) {
  std::int64_t product = 1;
  for (int i = 0; i < kBlock; ++i) product = product * ((t + i) % kModulus) % kModulus;
  return product;
}

// Puts lane l at the first of its `blocks` blocks, which start at lo + kBlock * blocks * l: its
// differences from the products of kBlock + 1 consecutive blocks, and a running product of 1.
void start_lanes(std::int64_t lo, std::int64_t blocks) {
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

// The product of the lanes' running products, as a residue.
std::int64_t lanes_product_mod() {
  std::int64_t product = 1;
  for (int l = 0; l < kLanes; ++l) product = product * from_montgomery(lane_products[l]) % kModulus;
  return product;
}

// Whether one of lo .. hi is a multiple of p, which makes their product 0. This is what gives 0
// quickly from n = 250000003 on (4n - 2 >= p): the factors 2n .. 4n - 2 of Cat(2n - 1)'s
// numerator hold p itself while 2n <= p, and 2p = 2000000014 once 2n > p, since then
// 4n - 2 >= 2p.
bool holds_multiple_of_modulus(std::int64_t lo, std::int64_t hi) {
  return hi / kModulus != (lo - 1) / kModulus;
}

// lo * (lo + 1) * ... * hi modulo p, 1 for an empty range; 1 <= lo and hi < 2^31 otherwise.
// The lanes take whole blocks from lo on, the factors left over are multiplied in one by one.
std::int64_t range_product_mod(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) return 1;
  assert(1 <= lo && hi < std::int64_t{1} << 31);
  if (holds_multiple_of_modulus(lo, hi)) return 0;
  const std::int64_t blocks = (hi - lo + 1) / (kBlock * kLanes);  // per lane
  std::int64_t product = 1;
  if (blocks > 0) {
    start_lanes(lo, blocks);
    step_lanes(blocks);
    product = lanes_product_mod();
  }
  for (std::int64_t t = lo + kBlock * kLanes * blocks; t <= hi; ++t)
    product = product * (t % kModulus) % kModulus;
  return product;
}

// 30 square-and-multiply steps take every bit of p - 2 < 2^30; the base is not reduced first, so
// a multiple of p (0 in particular) yields 0, which makes Cat(-1) = 0.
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

std::int64_t catalan_product_mod(int n) {
  return catalan_mod(n) * catalan_mod(2 * n - 1) % kModulus;
}

// ---- twin: task-file-and-n, also in bracetree_b.cpp; kept identical by the twins test ----
// kMaxN, the limit read_n takes, is each program's own and stands above this block.
// Binds the task file pair; false without an input file, and then no output file is written.
bool open_task_files() {
  return std::freopen("bracetree.in", "r", stdin) && std::freopen("bracetree.out", "w", stdout);
}

// False when the file does not start with a number inside the data model.
bool read_n(int& n) { return (std::cin >> n) && n >= 0 && n <= kMaxN; }
// ---- end of twin: task-file-and-n ----

void main_flow() {
  int n = 0;
  if (!open_task_files() || !read_n(n)) return;
  std::cout << catalan_product_mod(n) << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
