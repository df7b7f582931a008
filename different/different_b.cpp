// different_b: the largest number of distinct values in a window of k consecutive positions
// inside a range, under point assignments, counted afresh for every query.
// Reads "different.in" as different_a does (n q k by stream extraction, n values with "%d", q
// operations with "%d%d%d"); t = 1 stores value y at position x, any other t writes "%d\n": the
// largest distinct count of a window inside x..y, or -1000000000 if none fits. Any 32-bit values.
// A query counts its range's first window in a map from value to multiplicity, made for it
// alone, and slides the window to the end of the range: O((y - x + 1) log k); memory: the array.
// Outside the data model: n outside 0..2^20, q < 0 or k < 1 writes nothing; an assignment to a
// position outside 1..n does nothing; x < 1 or y > n narrows a query to the array; a number that
// cannot be read ends the run.
// Tested: cases, hostile files, stress runs against different_a and the brute.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iostream>
#include <map>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 1 << 20;
constexpr int kNoWindow = -1000000000;

int n, q, k;
int a[kMaxN];

// The largest distinct count of the windows with starts first..last.
int largest_distinct_count(int first, int last) {
  assert(0 <= first && first <= last && last <= n - k);
  std::map<int, int> window_counts;
  for (int i = first; i < first + k; ++i) ++window_counts[a[i]];
  int answer = static_cast<int>(window_counts.size());
  for (int s = first; s < last; ++s) {
    --window_counts[a[s]];
    ++window_counts[a[s + k]];
    // When a[s + k] equals a[s], its count is back to where it was and nothing is erased.
    auto leaving = window_counts.find(a[s]);
    if (leaving->second == 0) window_counts.erase(leaving);
    answer = std::max(answer, static_cast<int>(window_counts.size()));
  }
  return answer;
}

bool open_task_files() {
  return std::freopen("different.in", "r", stdin) && std::freopen("different.out", "w", stdout);
}

bool read_header() { return (std::cin >> n >> q >> k) && 0 <= n && n <= kMaxN && q >= 0 && k >= 1; }

bool read_array() {
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%d", &a[i]) != 1) return false;
  }
  return true;
}

struct Operation {
  int t, x, y;
};

Operation op;

bool read_operation() { return std::scanf("%d%d%d", &op.t, &op.x, &op.y) == 3; }

void answer_query() {
  // Window starts x - 1 .. y - k, taken in 64 bits since x, y and k are as read.
  long long first = std::max(static_cast<long long>(op.x) - 1, 0LL);
  long long last = std::min(static_cast<long long>(op.y) - k, static_cast<long long>(n) - k);
  int answer = kNoWindow;
  if (first <= last) answer = largest_distinct_count(static_cast<int>(first), static_cast<int>(last));
  std::printf("%d\n", answer);
}

void apply_operation() {
  if (op.t != 1) {
    answer_query();
  } else if (1 <= op.x && op.x <= n) {
    a[op.x - 1] = op.y;
  }
}

// Without an input file there is nothing to answer, and no output file is written.
void main_flow() {
  if (!open_task_files() || !read_header() || !read_array()) return;
  for (int j = 0; j < q && read_operation(); ++j) apply_operation();
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
