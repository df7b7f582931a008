// bracetree_b: Cat(n) * Cat(2n - 1) modulo 1000000007, from the convolution table of Catalans.
// The table (catalan_fill.h) holds Cat(0) .. Cat(2n - 1), each entry the sum of
// Cat(j) * Cat(i - 1 - j) over j < i, filled from entry 0 upward, eight entries a pass, by the
// widest vector kernel the processor has; every entry is the exact residue.
// Time: O(n^2), about n^2 products. Memory: three static tables of 200010 entries.
// Outside the data model (n < 0, n > 100005, or no number that fits an int at the start of the
// file, after white space): the output file is left empty.
// Tested: the cases of tests/ (all, outside, bracetree_b/outside), hostile/, stress runs against
// brute_b.cpp (the fill term by term) and bracetree_a, also of the builds that force each kernel
// (bracetree_b_plain, _sse2, _avx2, _avx512), and fill_table_test.cpp.
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "catalan_fill.h"
#include "main_stack.h"

// The kernel of the fill: the processor's best, or the one a test build names.
#ifndef BRACETREE_B_KERNEL
#define BRACETREE_B_KERNEL chosen_kernel()
#endif

namespace {

// The entries 0 .. 2n - 1 must fit the table.
constexpr int kMaxN = 100005;
static_assert(2 * kMaxN - 1 < kTableSize, "the entries of the largest n fit the table");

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
  fill_catalan_table(n, BRACETREE_B_KERNEL);
  std::cout << catalan_product_mod(n) << std::endl;
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
