// anagrams_a, anagrams_b, anagrams_d, anagrams_e, anagrams_f: the smallest position at which n
// consecutive text values are a rearrangement of the pattern, by a sliding window of counts.
//
// "anagrams.in" holds n, the n pattern values, m and the m text values, each read with "%d"; a
// value that cannot be read leaves its entry 0. "anagrams.out" gets "YES" and the 1-based
// position of the first matching window, or "NO". `pattern_count` and `window_count` count each
// value in the pattern and in the window; `matched` follows every window step in O(1), and the
// window matches when `matched` reaches `target`. The two counts of a value sit side by side in
// one table entry, so that a window step touches one cache line for each value it moves.
//
// ANAGRAMS_TARGET picks how `target` is obtained, and with it what `matched` counts:
//   0  anagrams_a, anagrams_b: the distinct pattern values, as the size of an ordered set;
//      `matched` is the number of pattern values whose window count equals their pattern count
//   1  anagrams_d: the same, the distinct values counted at their first occurrence; n = 0 is
//      answered before the counts are taken
//   2  anagrams_e, anagrams_f: the pattern length n, no distinct count; `matched` is the number
//      of window entries that lie within their value's pattern quota, the sum over v of
//      min(window_count[v], pattern_count[v]), which is n exactly when the window (n entries)
//      holds every value as often as the pattern
//
// Choices outside values 0..100000, n and m in 0..2^24 and complete files, stated once here: when
// any value lies outside 0..100000, every value is first replaced by its rank among the distinct
// pattern values (text values not in the pattern by one rank past them) and the same window
// runs on the ranks, so the answer stays right and the tables stay as small as the pattern; a
// file without a readable n or m, or with n or m outside 0..2^24, gets an empty "anagrams.out".
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "main_stack.h"

namespace {

enum class TargetRule { kOrderedSet = 0, kFirstOccurrences = 1, kPatternLength = 2 };
constexpr TargetRule kRule = static_cast<TargetRule>(ANAGRAMS_TARGET);

constexpr int kMaxValue = 100000;
constexpr int kMaxLength = 1 << 24;

struct ValueCounts {
  int pattern_count;
  int window_count;
};

// Indexed by value (or rank): kMaxValue + 1 entries, or one per distinct pattern value plus one.
std::vector<ValueCounts> counts;
int matched = 0;

// How many slide steps ahead the counts of the entering and leaving values are fetched: a step
// takes a few nanoseconds, a table entry outside the nearer caches far longer.
constexpr int kPrefetchSteps = 16;

// Written without branches: whether an entering or leaving value is a pattern value, and whether
// its count meets the pattern's, is as good as random on long texts.
void window_add(int v) {
  ValueCounts& entry = counts[static_cast<std::size_t>(v)];
  int& in_window = entry.window_count;
  const int in_pattern = entry.pattern_count;
  if constexpr (kRule == TargetRule::kPatternLength) {
    matched += in_window < in_pattern;
    ++in_window;
  } else {
    matched -= (in_window == in_pattern) & (in_pattern != 0);  // about to exceed its count
    ++in_window;
    matched += in_window == in_pattern;
  }
}

void window_remove(int v) {
  ValueCounts& entry = counts[static_cast<std::size_t>(v)];
  int& in_window = entry.window_count;
  const int in_pattern = entry.pattern_count;
  if constexpr (kRule == TargetRule::kPatternLength) {
    --in_window;
    matched -= in_window < in_pattern;
  } else {
    // v is in the window, so a count equal to the pattern's is not 0 here.
    matched -= in_window == in_pattern;
    --in_window;
    matched += (in_window == in_pattern) & (in_pattern != 0);
  }
}

void prefetch_counts(int v) { __builtin_prefetch(&counts[static_cast<std::size_t>(v)]); }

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

bool all_in_range(const std::vector<int>& values) {
  return std::all_of(values.begin(), values.end(), [](int v) { return v >= 0 && v <= kMaxValue; });
}

// Replaces each value by its rank among the distinct pattern values, and each text value that is
// not in the pattern by the rank one past them, which no pattern value has. Returns the number of
// ranks, the table size.
std::size_t replace_by_ranks(std::vector<int>& pattern, std::vector<int>& text) {
  std::vector<int> distinct(pattern);
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  auto rank = [&distinct](int v) {
    auto at = std::lower_bound(distinct.begin(), distinct.end(), v);
    if (at == distinct.end() || *at != v) at = distinct.end();
    return static_cast<int>(at - distinct.begin());
  };
  for (int& v : pattern) v = rank(v);
  for (int& v : text) v = rank(v);
  return distinct.size() + 1;
}

// Counts the pattern and returns `target`.
int frequency_pass(const std::vector<int>& pattern) {
  std::set<int> values;
  int first_occurrences = 0;
  for (int v : pattern) {
    int& count = counts[static_cast<std::size_t>(v)].pattern_count;
    ++count;
    if constexpr (kRule == TargetRule::kOrderedSet) values.insert(v);
    if constexpr (kRule == TargetRule::kFirstOccurrences) first_occurrences += count == 1;
  }
  if constexpr (kRule == TargetRule::kOrderedSet) return static_cast<int>(values.size());
  if constexpr (kRule == TargetRule::kFirstOccurrences) return first_occurrences;
  return static_cast<int>(pattern.size());
}

void write_yes(int position) { std::printf("YES\n%d\n", position); }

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

  // No window fits; the first one is never built.
  if (m < n) {
    std::puts("NO");
    return;
  }
  if (kRule == TargetRule::kFirstOccurrences && n == 0) {
    write_yes(1);
    return;
  }

  std::size_t table_size = kMaxValue + 1;
  if (!all_in_range(pattern) || !all_in_range(text)) table_size = replace_by_ranks(pattern, text);
  counts.assign(table_size, ValueCounts{0, 0});
  matched = 0;
  const int target = frequency_pass(pattern);

  for (int j = 0; j < n; ++j) window_add(text[static_cast<std::size_t>(j)]);
  if (matched == target) {
    write_yes(1);
    return;
  }
  // The window at 0-based k: text[n + k - 1] has just entered and text[k - 1] has just left.
  for (int k = 1; k <= m - n; ++k) {
    if (k <= m - n - kPrefetchSteps) {
      prefetch_counts(text[static_cast<std::size_t>(n + k - 1 + kPrefetchSteps)]);
      prefetch_counts(text[static_cast<std::size_t>(k - 1 + kPrefetchSteps)]);
    }
    window_add(text[static_cast<std::size_t>(n + k - 1)]);
    window_remove(text[static_cast<std::size_t>(k - 1)]);
    if (matched == target) {
      write_yes(k + 1);
      return;
    }
  }
  std::puts("NO");
}

int main() { platform::run_with_main_stack(main_flow); }
