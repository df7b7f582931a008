// different_b: the largest number of distinct values in a window of k consecutive positions
// inside a range, under point assignments, counted afresh for every query.
//
// Reads "different.in" as different_a does: n q k by stream extraction, then the n values with
// "%d" and the q operations with "%d%d%d". t = 1 stores value y at position x; any other t asks
// for the range x..y, written to "different.out" at once with "%d\n". Values are any 32-bit
// integers.
//
// A query counts the values of the range's first window in a map from value to multiplicity,
// built for the query alone, and slides the window one position at a time to the end of the
// range: O((y - x + 1) log k). A range shorter than k holds no window and writes -1000000000, as
// different_a does.
//
// Outside the data model: n outside 0..2^20, q < 0 or k < 1 writes nothing; an assignment to a
// position outside 1..n does nothing; a query counts only the windows that lie inside the array
// as well, so x < 1 or y > n narrows it; the run ends at the first number that cannot be read.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 1 << 20;
constexpr int kNoWindow = -1000000000;

int n, q, k;
int a[kMaxN];

// The largest distinct count of the windows with starts first..last (0 <= first <= last <= n - k).
int largest_distinct_count(int first, int last) {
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

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("different.in", "r", stdin) || !std::freopen("different.out", "w", stdout)) {
    return;
  }
  if (!(std::cin >> n >> q >> k) || n < 0 || n > kMaxN || q < 0 || k < 1) return;
  for (int i = 0; i < n; ++i) {
    if (std::scanf("%d", &a[i]) != 1) return;
  }
  for (int j = 0; j < q; ++j) {
    int t, x, y;
    if (std::scanf("%d%d%d", &t, &x, &y) != 3) return;
    if (t == 1) {
      if (1 <= x && x <= n) a[x - 1] = y;
      continue;
    }
    // Window starts x - 1 .. y - k, taken in 64 bits since x, y and k are as read.
    long long first = std::max(static_cast<long long>(x) - 1, 0LL);
    long long last = std::min(static_cast<long long>(y) - k, static_cast<long long>(n) - k);
    int answer = kNoWindow;
    if (first <= last) answer = largest_distinct_count(static_cast<int>(first), static_cast<int>(last));
    std::printf("%d\n", answer);
  }
}

int main() { platform::run_with_main_stack(main_flow); }
