// anagrams_c: the first window of the text that rearranges the pattern, or "NO", by sorting.
// The answer is the window's 1-based position. The pattern is sorted once, and each window in
// turn is copied, sorted and compared with it; any 32-bit value is accepted, since nothing is
// indexed by value.
// Time: O((m - n + 1) n log n). Memory: 4 bytes per pattern and text entry and one window copy.
// Outside the data model: a file without a readable n or m, or with n or m outside 0..2^24, gets
// an empty "anagrams.out".
// Tested: the cases of tests/ (all, anagrams_c, outside, large), hostile/, and stress runs
// against brute.cpp.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

// ---- twin: reading-and-writing, also in anagrams_abdef.cpp; kept identical by the twins test ----

// n and m above 2^24 are taken as outside the data model, so that the pattern and the text take
// at most 64 MiB each.
constexpr int kMaxLength = 1 << 24;
// What the search returns when no window matches; a match is a 1-based position.
constexpr int kNoMatch = 0;

// Without an input file there is nothing to answer, and no output file is written.
bool open_task_files() {
  return std::freopen("anagrams.in", "r", stdin) && std::freopen("anagrams.out", "w", stdout);
}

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

// n, the pattern, m and the text; false when n or m cannot be read or lies outside 0..kMaxLength.
bool read_test(std::vector<int>& pattern, std::vector<int>& text) {
  int n = 0, m = 0;
  if (!read_length(n)) return false;
  pattern.assign(static_cast<std::size_t>(n), 0);
  read_values(pattern);
  if (!read_length(m)) return false;
  text.assign(static_cast<std::size_t>(m), 0);
  read_values(text);
  return true;
}

void write_answer(int position) {
  if (position == kNoMatch) {
    std::puts("NO");
  } else {
    std::printf("YES\n%d\n", position);
  }
}

// ---- end of twin: reading-and-writing ----

// The pattern is sorted once; every position, in ascending order, gets a fresh copy of its
// window, sorted and compared.
int first_match(std::vector<int>& pattern, const std::vector<int>& text) {
  if (!pattern.empty()) std::sort(pattern.begin(), pattern.end());
  if (text.size() < pattern.size()) return kNoMatch;
  const std::size_t n = pattern.size();
  for (std::size_t i = 0; i + n <= text.size(); ++i) {
    auto first = text.begin() + static_cast<std::ptrdiff_t>(i);
    std::vector<int> window(first, first + static_cast<std::ptrdiff_t>(n));
    std::sort(window.begin(), window.end());
    const bool same = window.size() == pattern.size() &&
                      std::equal(window.begin(), window.end(), pattern.begin());
    if (same) return static_cast<int>(i) + 1;
  }
  return kNoMatch;
}

// ---- twin: main-flow, also in anagrams_abdef.cpp; kept identical by the twins test ----
void main_flow() {
  std::vector<int> pattern, text;
  if (!open_task_files() || !read_test(pattern, text)) return;
  write_answer(first_match(pattern, text));
}
// ---- end of twin: main-flow ----

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
