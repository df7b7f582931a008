// occurrences_stress: different_a's position sets against std::set. Built from different_a.cpp
// itself with DIFFERENT_A_SET_TEST=1 (16 values; arrays of at most 15 positions, summaries of
// at least 8, so that every change of form happens often) and run in place of its main flow.
//
// Seeded random inserts and erases, as assignments make them (a[] changed first, a position in
// at most one set, a move from one value to another as erase then insert), keep each set's size
// drifting around a target that changes now and then, over positions near a centre or anywhere
// in 0..2^20 (so that the summaries' searches cross blocks, words and top words). After every
// step the sets touched are checked whole: their count, the predecessor and successor of each
// member, and of probe positions beside them and at random. Exits 1 with the step on the first
// difference.
#include "different_a.cpp"

#include <set>

#include "rng.h"

namespace {

constexpr int kValues = kMaxValue + 1;
constexpr int kSteps = 400000;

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

bool probe(int v, int p) {
  if (p < 0 || p >= kMaxN) return true;
  int got_pred = occurrences[v].predecessor(p), got_succ = occurrences[v].successor(p);
  int want_pred = expected_predecessor(model[v], p), want_succ = expected_successor(model[v], p);
  if (got_pred == want_pred && got_succ == want_succ) return true;
  std::fprintf(stderr, "step %d, value %d, position %d: predecessor %d (want %d), successor %d (want %d)\n",
               step, v, p, got_pred, want_pred, got_succ, want_succ);
  return false;
}

bool check(int v) {
  if (occurrences[v].count != static_cast<int>(model[v].size())) {
    std::fprintf(stderr, "step %d, value %d: count %d (want %zu)\n", step, v, occurrences[v].count, model[v].size());
    return false;
  }
  for (int p : model[v]) {
    if (!probe(v, p) || !probe(v, p - 1) || !probe(v, p + 1)) return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!probe(v, static_cast<int>(rng.range(0, kMaxN - 1)))) return false;
  }
  return probe(v, 0) && probe(v, kMaxN - 1);
}

int random_position(int v) {
  const long long spans[] = {32, 200, 3000, 70000, kMaxN};
  long long span = spans[rng.range(0, 4)];
  long long p = centre[v] + rng.range(-span, span);
  return static_cast<int>(std::min<long long>(std::max<long long>(p, 0), kMaxN - 1));
}

// One step on value v; `other` is set to the value a moved position came from, or -1.
void change(int v, int& other) {
  other = -1;
  if (model[v].size() > target_size[v]) {
    auto at = model[v].lower_bound(random_position(v));
    if (at == model[v].end()) at = model[v].begin();
    int p = *at;
    a[p] = kNoValue;
    occurrences[v].erase(p);
    model[v].erase(at);
    return;
  }
  int p = random_position(v);
  if (a[p] == v) return;
  if (a[p] != kNoValue) other = a[p];
  a[p] = v;
  if (other >= 0) {
    occurrences[other].erase(p);
    model[other].erase(p);
  }
  occurrences[v].insert(p);
  model[v].insert(p);
}

}  // namespace

int run_set_test() {
  std::fill(a, a + kMaxN, kNoValue);
  for (int v = 0; v < kValues; ++v) centre[v] = static_cast<int>(rng.range(0, kMaxN - 1));
  for (step = 1; step <= kSteps; ++step) {
    int v = static_cast<int>(rng.range(0, kValues - 1));
    if (rng.chance(2)) target_size[v] = static_cast<std::size_t>(rng.range(0, 2 * kArrayMax + 2));
    if (rng.chance(1)) centre[v] = static_cast<int>(rng.range(0, kMaxN - 1));
    int other;
    change(v, other);
    if (!check(v) || (other >= 0 && !check(other))) return 1;
  }
  for (int v = 0; v < kValues; ++v) {
    if (!check(v)) return 1;
  }
  return 0;
}
