// bracetree_b: Cat(n) * Cat(2n - 1) modulo 1000000007 from the convolution table.
//
// Reads n from "bracetree.in" by stream extraction and writes the answer to "bracetree.out" as
// a 64-bit decimal and a newline (std::endl). Entry i of the Catalan table becomes
// sum over j < i of Cat(j) * Cat(i - 1 - j) modulo p, for i = 1 .. 2n - 1 in ascending order;
// the answer is entry n times entry 2n - 1, and 0 for n = 0, whose entry -1 is no entry at all.
//
// Each sum is formed from the half j < i / 2, doubled, plus the middle term Cat((i-1)/2)^2 when
// i - 1 is even: the products of j and i - 1 - j are equal. The half is a dot product of the
// table read forward and of a mirrored copy (mirrored[kTableSize - 1 - i] = entry i) read
// forward too, 16 products summed in 64 bits before each remainder, in a loop the compiler
// vectorises; on x86-64 the loop is also built for AVX2 and the processor picks one version at
// load time. The remainders are exact, so every entry holds Cat(i) modulo p as the term-by-term
// fill leaves it.
//
// Outside the data model: n < 0, n > 100005, or a file that does not start with a number (after
// white space) that fits an int: nothing is written.
#include <cstddef>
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
constexpr int kTableSize = 200010;
// The entries 0 .. 2n - 1 must fit the table.
constexpr int kMaxN = 100005;

std::int32_t catalan[kTableSize];
std::uint32_t mirrored[kTableSize];

// A product of two entries is below p^2 < 2^60, so 16 of them fit a 64-bit sum.
constexpr std::size_t kChunk = 16;

// sum of a[k] * b[k] for k < count, modulo p.
BRACETREE_VECTOR_CLONES
std::uint64_t dot_mod(const std::uint32_t* a, const std::uint32_t* b, std::size_t count) {
  constexpr std::uint64_t p = kModulus;
  std::uint64_t total = 0;  // below (count / kChunk + kChunk) * p, far from 2^64
  for (std::size_t c = 0; c < count / kChunk; ++c, a += kChunk, b += kChunk) {
    std::uint64_t sum = 0;
    for (std::size_t k = 0; k < kChunk; ++k) sum += std::uint64_t{a[k]} * b[k];
    total += sum % p;
  }
  for (std::size_t k = 0; k < count % kChunk; ++k) total += std::uint64_t{a[k]} * b[k] % p;
  return total % p;
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("bracetree.in", "r", stdin) || !std::freopen("bracetree.out", "w", stdout))
    return;

  int n = 0;
  if (!(std::cin >> n) || n < 0 || n > kMaxN) return;

  // Entries are never negative, so they can be read as unsigned values.
  const std::uint32_t* entries = reinterpret_cast<const std::uint32_t*>(catalan);
  catalan[0] = 1;
  mirrored[kTableSize - 1] = 1;
  for (int i = 1; i <= 2 * n - 1; ++i) {
    int last = i - 1;  // the pairs are (j, last - j)
    // mirrored[kTableSize - 1 - last + j] is entry last - j.
    std::uint64_t sum = 2 * dot_mod(entries, mirrored + (kTableSize - 1 - last),
                                    static_cast<std::size_t>(i / 2));
    if (last % 2 == 0) sum += std::uint64_t{entries[last / 2]} * entries[last / 2];
    catalan[i] = static_cast<std::int32_t>(sum % kModulus);
    mirrored[kTableSize - 1 - i] = entries[i];
  }
  std::int64_t answer = n == 0 ? 0 : std::int64_t{catalan[n]} * catalan[2 * n - 1] % kModulus;
  std::cout << answer << std::endl;
}

int main() { platform::run_with_main_stack(main_flow); }
