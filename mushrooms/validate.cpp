// mushrooms_model: the data model of mushrooms_solver for a "mushrooms.in", ten pair sums (test
// tooling, not part of any program).
//
// Rules, in the order they are checked:
//   - ten decimal integers in the signed 32-bit range, the sums of the pairs {0,1} {0,2} {0,3}
//     {0,4} {1,2} {1,3} {1,4} {2,3} {2,4} {3,4}; a file that ends before the tenth is outside;
//     nothing after the tenth is read, so whatever follows it, text included, is ignored;
//   - every value that the decision forms in 32-bit arithmetic stays in the 32-bit range: each
//     derivation s(i,l) + s(i,j) - s(j,l), including its first sum, a sum of two doubled values
//     and twice a pair sum. The decision stops at its first failed test (a negative or
//     disagreeing derivation, an odd doubled value, a pair that does not match), so only the
//     values formed before that stop count: they are formed here in 64 bits in the same order,
//     and the check stops where the decision would.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "model.h"

namespace {

constexpr int kItems = 5;
constexpr int kPairs = 10;

struct PairSums {
  std::int64_t sum[kPairs];
  validate::Position where[kPairs];
  int index[kItems][kItems];  // the pair number of {i, j}, i != j
};

std::string pair_name(int i, int j) {
  return "{" + std::to_string(std::min(i, j)) + "," + std::to_string(std::max(i, j)) + "}";
}

void fill_pair_index(PairSums& s) {
  int pair = 0;
  for (int i = 0; i < kItems - 1; ++i)
    for (int j = i + 1; j < kItems; ++j) s.index[i][j] = s.index[j][i] = pair++;
}

// A value the 32-bit check forms: outside when it leaves the range, blamed on the number of the
// given pair.
void expect_32_bits(validate::Reader& in, const PairSums& s, std::int64_t value, int pair,
                    const std::string& what) {
  if (value >= INT_MIN && value <= INT_MAX) return;
  in.fail_at(s.where[pair], what + " is " + std::to_string(value) + ", outside the 32-bit range");
}

// The derivations of the doubled values, in the solver's order; false where the run answers NO.
bool derive(validate::Reader& in, const PairSums& s, std::int64_t (&doubled)[kItems]) {
  auto at = [&](int i, int j) { return s.sum[s.index[i][j]]; };
  for (int i = 0; i < kItems; ++i) {
    for (int j = 0; j < kItems; ++j) {
      for (int l = 0; l < kItems; ++l) {
        if (i == j || i == l || j == l) continue;
        const std::string name = "s" + pair_name(i, l) + " + s" + pair_name(i, j);
        const std::int64_t first = at(i, l) + at(i, j);
        // A sum is blamed on the one of its two numbers that stands later in the file.
        expect_32_bits(in, s, first, std::max(s.index[i][l], s.index[i][j]),
                       "the derivation sum " + name);
        const std::int64_t e = first - at(j, l);
        expect_32_bits(in, s, e, s.index[j][l], "the derivation " + name + " - s" + pair_name(j, l));
        if (e < 0) return false;
        if (doubled[i] == -1) doubled[i] = e;
        else if (doubled[i] != e) return false;
      }
    }
  }
  return true;
}

// The verification of every ordered pair, in the solver's order, up to its first failed test.
// Once all derivations agree, twice s(c,d) equals the sum of the doubled values of c and d
// (the derivations of c and d through each other add up to it), so checking that sum checks both.
void verify(validate::Reader& in, const PairSums& s, const std::int64_t (&doubled)[kItems]) {
  for (int c = 0; c < kItems; ++c) {
    for (int d = 0; d < kItems; ++d) {
      if (c == d) continue;
      if (doubled[c] % 2 != 0 || doubled[d] % 2 != 0) return;
      const int pair = s.index[c][d];
      expect_32_bits(in, s, doubled[c] + doubled[d], pair,
                     "the sum of the doubled values of items " + std::to_string(c) + " and " +
                         std::to_string(d));
    }
  }
}

}  // namespace

std::string mushrooms_model(validate::Reader& in) {
  PairSums s{};
  fill_pair_index(s);
  std::int64_t smallest = INT_MAX, largest = INT_MIN;
  for (int i = 0, pair = 0; i < kItems - 1; ++i) {
    for (int j = i + 1; j < kItems; ++j, ++pair) {
      s.sum[pair] = in.int32("the sum of pair " + pair_name(i, j));
      s.where[pair] = in.position();
      smallest = std::min(smallest, s.sum[pair]);
      largest = std::max(largest, s.sum[pair]);
    }
  }
  std::int64_t doubled[kItems] = {-1, -1, -1, -1, -1};
  if (derive(in, s, doubled)) verify(in, s, doubled);
  return "ten pair sums in " + std::to_string(smallest) + ".." + std::to_string(largest);
}
