// bracetree_fill_table_test: every fill kernel of catalan_fill.h that this build has and this
// processor runs, against plain arithmetic, in two checks per kernel:
//   table    the whole table for every n from 0 to kEveryN and at n = kTableN, entry by entry,
//            against the fill taken literally (entry i built from 0 by adding
//            entry (i - 1 - j) * entry j for j = 0 .. i - 1, each sum reduced at once), and the
//            entries just past 2n - 1 left as they were;
//   extremes the bulk sums of the table's last block (bulks of about 10^5 terms) on operand
//            tables of the largest residues of the kernel's form (all factors p - 1, or
//            +-(p - 1) / 2 with products of either sign), where a lane holds the most it can
//            between two moves of its high half, and on random residues, against the sums
//            formed term by term; the catalan table holds the same residues, so the terms a
//            kernel leaves to its one-by-one addition count alike, whatever its chunks.
// Prints one line per kernel and check; exits 1 after the first difference, with the kernel,
// the entry and both values.
// Time: about (2 kTableN)^2 / 2 remainders for the literal fill, then per kernel fills of about
// kTableN^2 + kEveryN^3 / 3 products and a few hundred thousand terms. Memory: the fill's tables,
// one of 2 kTableN entries and one of kTableSize.
// Tested: each of these faults planted in catalan_fill.h makes it fail: an SSE2 product taken
// with the wrong window, a plain or AVX-512 window one entry off, the AVX2 or SSE2 kernel's
// high halves moved three steps late (which only the extremes catch), a plain loop of 19
// products between moves (past what a lane holds), and a fill that writes the entry after its
// last; a plain loop of 17 or 18 products between moves, still exact, passes. Built by the 32-bit
// x86 legs too (submit:m32: and submit:mingw32:bracetree_b/fill-table), where the SSE2 kernel
// takes its one-pass form: a window one entry off there fails those and no other test.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "catalan_fill.h"
#include "rng.h"

namespace {

// Entries 0 .. 2 kTableN - 1: every position of an entry in its block, and bulks of up to
// kTableN / 2 terms, so every kernel moves its high halves many times.
constexpr int kTableN = 12500;
// Every n up to here: every way the last block of a fill is cut short, at bulks of up to
// kEveryN / 2 terms.
constexpr int kEveryN = 400;
static_assert(kEveryN <= kTableN, "the literal fill holds every n checked");
// The entries past 2n - 1 (and past entry 0, which every fill sets) that a fill of n must leave
// alone: the rest of its last block.
constexpr int kPastLast = kBlock;
constexpr std::int32_t kUntouched = -1;

std::int32_t literal[2 * kTableN];
std::int32_t random_residues[kTableSize];

// The block of the extremes check: the table's last, whose bulk, kBlock <= j < first / 2, holds
// about 10^5 terms.
constexpr int kExtremesBlock = kTableSize - kTableSize % kBlock - kBlock;

const char* kernel_name(FillKernel kernel) {
  switch (kernel) {
    case FillKernel::kPlain: return "plain";
    case FillKernel::kSse2: return "sse2";
    case FillKernel::kAvx2: return "avx2";
    case FillKernel::kAvx512: return "avx512";
  }
  return "?";
}

void fill_literally() {
  literal[0] = 1;
  for (int i = 1; i < 2 * kTableN; ++i)
    for (int j = 0; j < i; ++j)
      literal[i] = static_cast<std::int32_t>(
          (literal[i] + std::int64_t{literal[i - 1 - j]} * literal[j]) % kModulus);
}

bool table_agrees_at(FillKernel kernel, int n) {
  const int filled = n == 0 ? 1 : 2 * n;
  for (int i = filled; i < filled + kPastLast; ++i) catalan[i] = kUntouched;
  fill_catalan_table(n, kernel);
  for (int i = 0; i < filled; ++i) {
    if (catalan[i] != literal[i]) {
      std::printf("%s table: at n = %d, entry %d is %d, the literal fill leaves %d\n",
                  kernel_name(kernel), n, i, catalan[i], literal[i]);
      return false;
    }
  }
  for (int i = filled; i < filled + kPastLast; ++i) {
    if (catalan[i] != kUntouched) {
      std::printf("%s table: at n = %d, entry %d past the last was written\n", kernel_name(kernel),
                  n, i);
      return false;
    }
  }
  return true;
}

bool table_agrees(FillKernel kernel) {
  for (int n = 0; n <= kEveryN; ++n)
    if (!table_agrees_at(kernel, n)) return false;
  if (!table_agrees_at(kernel, kTableN)) return false;
  std::printf("%s table: every n up to %d and n = %d agree\n", kernel_name(kernel), kEveryN,
              kTableN);
  return true;
}

// Sets operand[i] to forward(i) and mirrored[kTableSize - 1 - i] to backward(i), residues given
// canonically and stored in the kernel's form, and catalan[i], which the terms a kernel leaves
// to the one-by-one addition read, to the same values: forward(i) for the factors j below
// first / 2 and backward(i) for the factors first + t - 1 - j from there up. Then compares the
// kernel's bulk sums of block kExtremesBlock with the same sums formed term by term, so that
// they agree however the kernel splits the terms between its lanes and that addition.
template <class Forward, class Backward>
bool sums_agree(FillKernel kernel, const char* what, Forward forward, Backward backward) {
  constexpr int first = kExtremesBlock;
  for (int i = 0; i < kTableSize; ++i) {
    operand[i] = operand_form(kernel, forward(i));
    mirrored[kTableSize - 1 - i] = operand_form(kernel, backward(i));
    catalan[i] = i < first / 2 ? forward(i) : backward(i);
  }
  std::int64_t bulk[kBlock];
  block_bulk(kernel, first, bulk);
  for (int t = 0; t < kBlock; ++t) {
    std::int64_t expected = 0;
    for (int j = kBlock; j < first / 2; ++j)
      expected = (expected + std::int64_t{forward(j)} * backward(first + t - 1 - j)) % kModulus;
    if (bulk[t] != expected) {
      std::printf("%s extremes (%s): bulk sum of entry %d is %lld, term by term %lld\n",
                  kernel_name(kernel), what, first + t, static_cast<long long>(bulk[t]),
                  static_cast<long long>(expected));
      return false;
    }
  }
  return true;
}

bool extremes_agree(FillKernel kernel) {
  const std::int32_t top = static_cast<std::int32_t>(kModulus - 1);
  const std::int32_t half_up = static_cast<std::int32_t>(kLargestCentred);      // +(p - 1) / 2
  const std::int32_t half_down = static_cast<std::int32_t>(kLargestCentred + 1);  // -(p - 1) / 2
  auto constant = [](std::int32_t value) { return [value](int) { return value; }; };
  Rng rng{static_cast<std::uint64_t>(kernel) + 1};
  for (std::int32_t& residue : random_residues)
    residue = static_cast<std::int32_t>(rng.range(0, kModulus - 1));
  auto random = [](int i) { return random_residues[i]; };
  const bool agree =
      sums_agree(kernel, "all p - 1", constant(top), constant(top)) &&
      sums_agree(kernel, "all +(p - 1) / 2", constant(half_up), constant(half_up)) &&
      sums_agree(kernel, "all -(p - 1) / 2", constant(half_down), constant(half_down)) &&
      sums_agree(kernel, "+(p - 1) / 2 by -(p - 1) / 2", constant(half_up), constant(half_down)) &&
      sums_agree(kernel, "random", random, random);
  if (agree)
    std::printf("%s extremes: the sums of block %d agree\n", kernel_name(kernel), kExtremesBlock);
  return agree;
}

}  // namespace

int main() {
  fill_literally();
  for (FillKernel kernel :
       {FillKernel::kPlain, FillKernel::kSse2, FillKernel::kAvx2, FillKernel::kAvx512}) {
    if (!processor_runs(kernel)) {
      std::printf("%s: not in this build or not on this processor, not tested\n",
                  kernel_name(kernel));
      continue;
    }
    if (!table_agrees(kernel) || !extremes_agree(kernel)) return 1;
  }
  return 0;
}
