// anagrams_io_floor: the IO floor of the anagrams programs, for the benchmarks: reads "anagrams.in"
// with the same calls (n, n values, m, m values, each with "%d", into zero-filled tables) and
// writes a "YES" line and a position, and does nothing else. No solver of the same file can be
// faster.
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

// The solvers' bound on n and m.
constexpr int kMaxLength = 1 << 24;

bool read_length(int& length) {
  return std::scanf("%d", &length) == 1 && length >= 0 && length <= kMaxLength;
}

void main_flow() {
  if (!std::freopen("anagrams.in", "r", stdin) || !std::freopen("anagrams.out", "w", stdout)) return;
  int n = 0, m = 0;
  if (!read_length(n)) return;
  std::vector<int> pattern(static_cast<std::size_t>(n));
  for (int& v : pattern) std::scanf("%d", &v);
  if (!read_length(m)) return;
  std::vector<int> text(static_cast<std::size_t>(m));
  for (int& v : text) std::scanf("%d", &v);
  // The position folds in the last text value, so that the output depends on the reads and the
  // compiler cannot drop them.
  std::printf("YES\n%d\n", m - n + 1 + (text.empty() ? 0 : text.back() & 1));
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
