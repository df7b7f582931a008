// bracetree_b: Cat(n) * Cat(2n - 1) modulo 1000000007, from the convolution table of Catalans.
// The table `catalan` holds Cat(0) .. Cat(2n - 1), each entry the sum of Cat(j) * Cat(i - 1 - j)
// over j < i, and `mirrored` holds it backwards, so that each sum is a forward dot product.
// Time: O(n^2), about n^2 products. Memory: two static tables of 200010 entries.
// Outside the data model (n < 0, n > 100005, or no number that fits an int at the start of the
// file, after white space): the output file is left empty.
// Tested: the cases of tests/ (all, outside, bracetree_b/outside), hostile/, and stress runs
// against brute_b.cpp (the fill term by term) and bracetree_a.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "main_stack.h"

// ---- twin: vector-clones, also in bracetree_a.cpp; kept identical by the twins test ----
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
// ---- end of twin: vector-clones ----

namespace {

constexpr std::int64_t kModulus = 1000000007;
constexpr int kTableSize = 200010;
// The entries 0 .. 2n - 1 must fit the table.
constexpr int kMaxN = 100005;
static_assert(2 * kMaxN - 1 < kTableSize, "the entries of the largest n fit the table");

// The Catalan table: entry i is Cat(i) modulo p once filled.
std::int32_t catalan[kTableSize];
// mirrored[kTableSize - 1 - i] = entry i, filled alongside, so that the entries i - 1 - j for
// ascending j are read forward too.
std::uint32_t mirrored[kTableSize];

// A product of two entries is below p^2 < 2^60, so 16 of them fit a 64-bit sum before its
// remainder.
constexpr std::size_t kChunk = 16;

// sum of a[k] * b[k] for k < count, modulo p, in a loop the compiler vectorises.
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

// Fills entries 1 .. 2n - 1 in ascending order. The terms of j and i - 1 - j are equal, so each
// sum is the half j < i / 2 doubled, plus the middle term Cat((i - 1) / 2)^2 when i - 1 is even.
// The remainders are exact, so every entry is what the term-by-term fill leaves.
void fill_catalan_table(int n) {
  assert(0 <= n && n <= kMaxN);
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
}

// Entry n times entry 2n - 1; for n = 0 the second index is -1, no entry, and the answer is 0.
std::int64_t catalan_product_mod(int n) {
  assert(0 <= n && n <= kMaxN);
  if (n == 0) return 0;
  return std::int64_t{catalan[n]} * catalan[2 * n - 1] % kModulus;
}

// ---- twin: task-file-and-n, also in bracetree_a.cpp; kept identical by the twins test ----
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
  fill_catalan_table(n);
  std::cout << catalan_product_mod(n) << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
