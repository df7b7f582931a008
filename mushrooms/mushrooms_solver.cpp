// mushrooms_solver: whether ten numbers are the pair sums of five non-negative integers.
//
// "mushrooms.in" holds ten numbers, read by stream extraction: the sums for the item pairs
// {0,1} {0,2} {0,3} {0,4} {1,2} {1,3} {1,4} {2,3} {2,4} {3,4}, in this order. "mushrooms.out" gets
// "YES\n" or "NO\n". Twice each item's value is derived from every ordered choice of two other
// items, s(i,l) + s(i,j) - s(j,l); all derivations of an item must agree and be non-negative, the
// doubled values must be even, and every pair sum must equal the sum of its two values.
//
// Both files are program-wide streams, opened while they are constructed, before main. When
// ensure_main_stack starts the program afresh, that first opening has only truncated
// "mushrooms.out" and written nothing; the new run opens both again, and the first run's
// descriptors stay open, unused, until the exit. So the answer is written once, by the final run.
//
// Outside the data model: derivations, doubled values and their sums are formed in 64 bits, so
// every input of ten 32-bit numbers gets the true answer and nothing overflows (inside the data
// model all of them fit in 32 bits anyway). Reading stops at the first number that cannot be
// read: one that is no number is 0, as are all numbers after it, and one too wide for 32 bits
// reads as the nearest 32-bit end. Without an input file no output file is created.
#include <cstdint>
#include <fstream>

#include "main_stack.h"

namespace {

std::ifstream input_file("mushrooms.in");
// Created only when there is an input to answer.
std::ofstream output_file = input_file.is_open() ? std::ofstream("mushrooms.out") : std::ofstream();

constexpr int kItems = 5;
constexpr int kPairs = 10;
constexpr std::int64_t kNotDerived = -1;

// pair_index[i][j] = pair_index[j][i] = the number of the pair {i, j} in the input order.
void fill_pair_index(int (&pair_index)[kItems][kItems]) {
  int pair = 0;
  for (int i = 0; i < kItems - 1; ++i) {
    for (int j = i + 1; j < kItems; ++j) {
      pair_index[i][j] = pair_index[j][i] = pair;
      ++pair;
    }
  }
}

struct PairSums {
  const int (&pair_sum)[kPairs];
  const int (&pair_index)[kItems][kItems];
  std::int64_t operator()(int i, int j) const { return pair_sum[pair_index[i][j]]; }
};

// Derives doubled_value[i] from every triple (i, j, l) of distinct items, in this nesting order;
// false at the first derivation that is negative or differs from an earlier one for item i.
bool derive_doubled_values(const PairSums& s, std::int64_t (&doubled_value)[kItems]) {
  for (int i = 0; i < kItems; ++i) {
    for (int j = 0; j < kItems; ++j) {
      for (int l = 0; l < kItems; ++l) {
        if (i == j || i == l || j == l) continue;
        std::int64_t e = s(i, l) + s(i, j) - s(j, l);
        if (e < 0) return false;
        if (doubled_value[i] == kNotDerived) {
          doubled_value[i] = e;
        } else if (doubled_value[i] != e) {
          return false;
        }
      }
    }
  }
  return true;
}

// Whether every doubled value is even and every pair sum is the sum of its two items' values.
bool pair_sums_match(const PairSums& s, const std::int64_t (&doubled_value)[kItems]) {
  for (int c = 0; c < kItems; ++c) {
    for (int d = 0; d < kItems; ++d) {
      if (c == d) continue;
      if (doubled_value[c] % 2 != 0 || doubled_value[d] % 2 != 0) return false;
      if (doubled_value[c] + doubled_value[d] != 2 * s(c, d)) return false;
    }
  }
  return true;
}

}  // namespace

void main_flow() {
  if (!input_file.is_open()) return;

  int pair_sum[kPairs] = {};
  for (int& sum : pair_sum) input_file >> sum;
  int pair_index[kItems][kItems] = {};
  fill_pair_index(pair_index);
  std::int64_t doubled_value[kItems] = {kNotDerived, kNotDerived, kNotDerived, kNotDerived,
                                        kNotDerived};
  const PairSums s{pair_sum, pair_index};

  bool consistent = derive_doubled_values(s, doubled_value) && pair_sums_match(s, doubled_value);
  output_file << (consistent ? "YES\n" : "NO\n");
}

int main() { platform::run_with_main_stack(main_flow); }
