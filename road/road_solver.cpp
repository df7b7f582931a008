// road_solver: after every addition or removal of a value, the latest value still present.
//
// Reads "road.in" by stream extraction: m, then m operations v. v > 0 adds v; v < 0 removes the
// value -v wherever it was added; v = 0 removes the latest value, the present value whose most
// recent addition is the latest. After each operation one line goes to "road.out", the latest
// value or 0 when none is present, and the stream is flushed, so that each line is in the file
// as soon as its operation is done (one write per line). m <= 0 writes nothing.
//
// `stack` holds every addition in order, the latest on top; `present` the values that are there.
// Removals by value touch `present` only: an entry whose value has gone stays on `stack` until
// it reaches the top, and is popped then (lazy deletion), so each operation is O(log m)
// amortised. -2147483648 removes the value 2147483648, which no 32-bit addition can make
// present, so it changes nothing (and is never negated, which would overflow).
//
// Outside the data model: the run ends at the first number that cannot be read (the file cut
// short, text, a number beyond 32 bits), with the lines of the operations done before it.
#include <climits>
#include <cstdio>
#include <iostream>
#include <set>
#include <vector>

#include "main_stack.h"

namespace {

std::vector<int> stack;
std::set<int> present;

// Pops stale entries until the top is present again or `stack` is empty.
void settle_top() {
  while (!stack.empty() && present.count(stack.back()) == 0) stack.pop_back();
}

int latest() { return stack.empty() ? 0 : stack.back(); }

// Applies one operation; `stack` is empty or has a present value on top before and after.
void apply(int v) {
  if (v > 0) {
    stack.push_back(v);
    present.insert(v);
  } else if (v < 0) {
    if (v == INT_MIN) return;
    present.erase(-v);
    // Only the top's own value can leave it stale: the rest of `stack` may wait.
    if (-v == latest()) settle_top();
  } else if (!stack.empty()) {
    present.erase(stack.back());
    stack.pop_back();
    settle_top();
  }
}

}  // namespace

int main(int, char** argv) {
  platform::ensure_main_stack(argv);
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("road.in", "rt", stdin) || !std::freopen("road.out", "wt", stdout)) return 0;
  // Only streams touch the files, so they need not keep in step with stdio.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  int m = 0;
  if (!(std::cin >> m)) return 0;
  for (int i = 0; i < m; ++i) {
    int v;
    if (!(std::cin >> v)) break;
    apply(v);
    std::cout << latest() << std::endl;
  }
  return 0;
}
