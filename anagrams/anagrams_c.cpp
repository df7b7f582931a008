// anagrams_c: the smallest position at which n consecutive text values are a rearrangement of
// the pattern, by sorting each window and comparing it with the sorted pattern.
//
// Reads "anagrams.in" like the sliding-window programs (n, the pattern, m, the text, each value
// with "%d"; a value that cannot be read stays 0) and writes "YES" and the 1-based position, or
// "NO", to "anagrams.out". Any 32-bit value is accepted: nothing is indexed by value. The pattern
// is sorted once; every position, in ascending order, gets a fresh copy of its window, sorted
// and compared, so a run costs O((m - n + 1) n log n).
//
// Outside n and m in 0..2^24 and complete files: a file without a readable n or m, or with n or
// m outside 0..2^24, gets an empty "anagrams.out".
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kMaxLength = 1 << 24;

bool read_length(int& length) {
  return std::scanf("%d", &length) == 1 && length >= 0 && length <= kMaxLength;
}

// Whether a "%d" read can still succeed after one has failed: a read that meets the end of the
// file, or a character other than white space, a sign or a digit, fails without moving past it,
// and so does every read after it.
bool numbers_may_follow() {
  int c;
  do c = std::getc(stdin); while (c != EOF && std::isspace(c));
  if (c == EOF) return false;
  std::ungetc(c, stdin);
  return c == '+' || c == '-' || std::isdigit(c);
}

// A value that cannot be read keeps its 0; once no read can succeed, the rest are left at once.
void read_values(std::vector<int>& values) {
  for (int& v : values) {
    if (std::scanf("%d", &v) != 1 && !numbers_may_follow()) return;
  }
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("anagrams.in", "r", stdin) || !std::freopen("anagrams.out", "w", stdout)) {
    return;
  }

  int n = 0, m = 0;
  if (!read_length(n)) return;
  std::vector<int> pattern(static_cast<std::size_t>(n));
  read_values(pattern);
  if (!read_length(m)) return;
  std::vector<int> text(static_cast<std::size_t>(m));
  read_values(text);

  if (!pattern.empty()) std::sort(pattern.begin(), pattern.end());
  if (m - n < 0) {
    std::puts("NO");
    return;
  }
  for (int i = 0; i <= m - n; ++i) {
    auto first = text.begin() + i;
    std::vector<int> window(first, first + n);
    std::sort(window.begin(), window.end());
    if (window.size() == pattern.size() && std::equal(window.begin(), window.end(), pattern.begin())) {
      std::printf("YES\n%d\n", i + 1);
      return;
    }
  }
  std::puts("NO");
}

int main() { platform::run_with_main_stack(main_flow); }
