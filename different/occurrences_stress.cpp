// occurrences_stress: different_a's position sets (position_sets.h) against std::set, at small
// thresholds: 16 values, blocks of at most 16 ints, so arrays of at most 15 positions and
// summaries of at least 8, and every change of form happens often. `occurrences_stress vector`
// tests the SSE2 scan of a block, `occurrences_stress plain` the plain one.
// First a load of 493 positions whose values leave sets in every form and block class, its
// `previous` of each position checked; then seeded random inserts and erases, as assignments
// make them (the values array changed first, a position in at most one set, a move from one
// value to another as erase then insert), keep each set's size drifting around a target that
// changes now and then, over positions near a centre or anywhere in 0..2^20 (so that the
// summaries' searches cross blocks, words and top words). After every step the sets touched are
// checked whole: their count, the predecessor and successor of each member, and of probe
// positions beside them and at random. Exits 1 with the step on the first difference.
// Time: some 10^8 searches. Memory: two tables of sets of about 10 MiB, and the values, 4 MiB.
// Outside the data model: an argument other than vector or plain prints the usage and exits 2.
// Tested: each of these faults planted in position_sets.h makes it fail: a change of form one
// count early or late, a top bit cleared with its word not empty, a block's bit kept with the
// block empty, a wrong top bit marked, a search that skips top word 0 or includes p itself, a
// block moved without its owner told, an owner slot not set by the load, and a lane order or a
// last position of the block scan (in the mode of that scan only).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "position_sets.h"
#include "rng.h"

namespace {

constexpr int kPositions = 1 << 20;
constexpr int kValues = 16;
constexpr int kClasses = 3;
constexpr int kSteps = 400000;
constexpr int kNoValue = -1;
// How many positions of each value the load lays out: summaries, arrays of the three classes,
// single positions and an empty set.
constexpr int kLoadCounts[kValues] = {300, 80, 40, 15, 12, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 0};
constexpr int kLoaded = 493;  // their sum

template <bool VectorScan>
using Sets = PositionSets<kPositions, kValues, kClasses, VectorScan>;

Sets<true> vector_sets;
Sets<false> plain_sets;
constexpr int kArrayMax = Sets<true>::kArrayMax;

alignas(64) int values[kPositions];
std::set<int> model[kValues];
std::size_t target_size[kValues];
int centre[kValues];
Rng rng{20261220};
int step;

int expected_predecessor(const std::set<int>& s, int p) {
  auto at = s.lower_bound(p);
  return at == s.begin() ? -1 : *std::prev(at);
}

int expected_successor(const std::set<int>& s, int p) {
  auto at = s.upper_bound(p);
  return at == s.end() ? -1 : *at;
}

template <class Sets>
bool probe(const Sets& sets, int v, int p) {
  if (p < 0 || p >= kPositions) return true;
  int got_pred = sets.predecessor(v, p), got_succ = sets.successor(v, p);
  int want_pred = expected_predecessor(model[v], p), want_succ = expected_successor(model[v], p);
  if (got_pred == want_pred && got_succ == want_succ) return true;
  std::fprintf(stderr, "step %d, value %d, position %d: predecessor %d (want %d), successor %d (want %d)\n",
               step, v, p, got_pred, want_pred, got_succ, want_succ);
  return false;
}

template <class Sets>
bool check(const Sets& sets, int v) {
  if (sets.count(v) != static_cast<int>(model[v].size())) {
    std::fprintf(stderr, "step %d, value %d: count %d (want %zu)\n", step, v, sets.count(v), model[v].size());
    return false;
  }
  for (int p : model[v]) {
    if (!probe(sets, v, p) || !probe(sets, v, p - 1) || !probe(sets, v, p + 1)) return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!probe(sets, v, static_cast<int>(rng.range(0, kPositions - 1)))) return false;
  }
  return probe(sets, v, 0) && probe(sets, v, kPositions - 1);
}

// Lays out kLoadCounts in a shuffled order over positions 0..kLoaded - 1 and loads them; each
// `previous` must be the position of the same value met last.
template <class Sets>
bool load(Sets& sets) {
  std::vector<int> order;
  for (int v = 0; v < kValues; ++v) order.insert(order.end(), static_cast<std::size_t>(kLoadCounts[v]), v);
  for (std::size_t i = order.size(); i > 1; --i) {
    std::swap(order[i - 1], order[static_cast<std::size_t>(rng.range(0, static_cast<long long>(i) - 1))]);
  }
  std::copy(order.begin(), order.end(), values);
  bool right = true;
  sets.load(kLoaded, [&](int p, int previous) {
    int want = model[values[p]].empty() ? -1 : *model[values[p]].rbegin();
    if (previous != want && right) {
      std::fprintf(stderr, "load, position %d: previous %d (want %d)\n", p, previous, want);
      right = false;
    }
    model[values[p]].insert(p);
  });
  for (int v = 0; v < kValues && right; ++v) right = check(sets, v);
  return right;
}

int random_position(int v) {
  const long long spans[] = {32, 200, 3000, 70000, kPositions};
  long long span = spans[rng.range(0, 4)];
  long long p = centre[v] + rng.range(-span, span);
  return static_cast<int>(std::min<long long>(std::max<long long>(p, 0), kPositions - 1));
}

// One step on value v; `other` is set to the value a moved position came from, or -1.
template <class Sets>
void change(Sets& sets, int v, int& other) {
  other = -1;
  if (model[v].size() > target_size[v]) {
    auto at = model[v].lower_bound(random_position(v));
    if (at == model[v].end()) at = model[v].begin();
    int p = *at;
    values[p] = kNoValue;
    sets.erase(v, p);
    model[v].erase(at);
    return;
  }
  int p = random_position(v);
  if (values[p] == v) return;
  if (values[p] != kNoValue) other = values[p];
  values[p] = v;
  if (other >= 0) {
    sets.erase(other, p);
    model[other].erase(p);
  }
  sets.insert(v, p);
  model[v].insert(p);
}

template <class Sets>
int run(Sets& sets) {
  static_assert(kLoaded % 64 != 0, "the load's last block has positions of no value");
  std::fill(values, values + kPositions, kNoValue);
  sets.use_values(values);
  if (!load(sets)) return 1;
  for (int v = 0; v < kValues; ++v) centre[v] = static_cast<int>(rng.range(0, kPositions - 1));
  for (step = 1; step <= kSteps; ++step) {
    int v = static_cast<int>(rng.range(0, kValues - 1));
    if (rng.chance(2)) target_size[v] = static_cast<std::size_t>(rng.range(0, 2 * kArrayMax + 2));
    if (rng.chance(1)) centre[v] = static_cast<int>(rng.range(0, kPositions - 1));
    int other;
    change(sets, v, other);
    if (!check(sets, v) || (other >= 0 && !check(sets, other))) return 1;
  }
  for (int v = 0; v < kValues; ++v) {
    if (!check(sets, v)) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "vector") == 0) return run(vector_sets);
  if (argc == 2 && std::strcmp(argv[1], "plain") == 0) return run(plain_sets);
  std::fputs("usage: occurrences_stress vector|plain\n", stderr);
  return 2;
}
