// mushrooms_solver: whether ten numbers are the pair sums of five non-negative integers.
// The numbers are the sums of the item pairs {0,1} {0,2} {0,3} {0,4} {1,2} {1,3} {1,4} {2,3}
// {2,4} {3,4}, in this order. Each item's doubled value is derived from every triple of distinct
// items and must agree across them; then every pair sum must be the sum of its two values.
// Time: O(1), 60 derivations and 20 pair checks. Memory: O(1), tables in the flow's frame.
// Outside the data model: derivations and sums are formed in 64 bits, so any ten 32-bit numbers
// get the true answer without overflow; reading stops at the first number that cannot be read
// (it and all numbers after it are 0, or the nearest 32-bit end for one too wide); without an
// input file no output file is created.
// Tested: the cases of tests/ (all, outside; all also under an 8 MiB stack limit, and one with six
// open files at most), hostile/, and stress runs against brute.cpp (every five small values).
#include <cassert>
#include <cstdint>
#include <fstream>

#include "main_stack.h"

namespace {

// The task's files are program-wide streams, opened while they are constructed, before the main
// flow starts, and closed when the program ends; the output file only when there is an input.
std::ifstream input_file("mushrooms.in");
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

// s(i, j): the sum given for the pair {i, j}, widened to 64 bits.
struct PairSums {
  const int (&pair_sum)[kPairs];
  const int (&pair_index)[kItems][kItems];
  std::int64_t operator()(int i, int j) const {
    assert(i != j);
    return pair_sum[pair_index[i][j]];
  }
};

// Derives doubled_value[i] as s(i,l) + s(i,j) - s(j,l) from every triple (i, j, l) of distinct
// items, in this nesting order; false at the first derivation that is negative or differs from
// an earlier one for item i.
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

void read_pair_sums(int (&pair_sum)[kPairs]) {
  for (int& sum : pair_sum) input_file >> sum;
}

// Whether the pair sums are those of five non-negative values (each doubled_value / 2).
bool are_pair_sums_of_five_values(const int (&pair_sum)[kPairs]) {
  int pair_index[kItems][kItems] = {};
  fill_pair_index(pair_index);
  std::int64_t doubled_value[kItems] = {kNotDerived, kNotDerived, kNotDerived, kNotDerived,
                                        kNotDerived};
  const PairSums s{pair_sum, pair_index};
  return derive_doubled_values(s, doubled_value) && pair_sums_match(s, doubled_value);
}

void main_flow() {
  if (!input_file.is_open()) return;
  int pair_sum[kPairs] = {};
  read_pair_sums(pair_sum);
  output_file << (are_pair_sums_of_five_values(pair_sum) ? "YES\n" : "NO\n");
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
