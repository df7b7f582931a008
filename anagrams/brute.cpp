// anagrams_brute: a reference for the anagrams programs, used only by the stress tests: window p
// matches when every pattern value occurs in it as often as in the pattern (it has n entries, so it
// then holds nothing else), counted afresh for every window. Reads and fails like the programs: a
// value that cannot be read stays 0; no readable n or m, or n or m outside 0..2^24, writes nothing.
#include <cstdio>
#include <vector>

namespace {

bool read_length(int& length) {
  return std::scanf("%d", &length) == 1 && length >= 0 && length <= (1 << 24);
}

long count_of(const std::vector<int>& values, std::size_t from, std::size_t length, int v) {
  long count = 0;
  for (std::size_t i = from; i < from + length; ++i) count += values[i] == v;
  return count;
}

}  // namespace

int main() {
  if (!std::freopen("anagrams.in", "r", stdin) || !std::freopen("anagrams.out", "w", stdout)) return 0;
  int n, m;
  if (!read_length(n)) return 0;
  std::vector<int> pattern(static_cast<std::size_t>(n));
  for (int& v : pattern) std::scanf("%d", &v);
  if (!read_length(m)) return 0;
  std::vector<int> text(static_cast<std::size_t>(m));
  for (int& v : text) std::scanf("%d", &v);

  std::size_t length = pattern.size();
  for (std::size_t p = 0; p + length <= text.size(); ++p) {
    bool same = true;
    for (int v : pattern) same = same && count_of(pattern, 0, length, v) == count_of(text, p, length, v);
    if (same) {
      std::printf("YES\n%zu\n", p + 1);
      return 0;
    }
  }
  std::puts("NO");
  return 0;
}
