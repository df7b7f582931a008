// anagrams_a, _b, _d, _e, _f: the first window of the text that rearranges the pattern, or "NO".
// The answer is the window's 1-based position. A window of n text values slides along the text,
// and `counts` holds each value's pattern count and window count side by side; a window matches
// when `matched` reaches `target`. ANAGRAMS_TARGET chooses how the two are counted (TargetRule):
// 0 builds anagrams_a and _b, 1 anagrams_d, 2 anagrams_e and _f.
// Time: O(n + m) after clearing a 100001-entry table, and O(n log n) more for the ordered set of
// anagrams_a and _b. Memory: 4 bytes per pattern and text entry and 800 KB of counts.
// Outside the data model: with a value outside 0..100000 every value is first replaced by its
// rank among the pattern values and the same window runs on the ranks, so the answer stays right;
// a file without a readable n or m, or with n or m outside 0..2^24, gets an empty "anagrams.out".
// Tested: the cases of tests/ (all, outside, large, and anagrams_c, whose values lie outside this
// data model and are answered right all the same), hostile/, and stress runs against brute.cpp.
#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <set>
#include <vector>

#include "main_stack.h"

#if !defined(ANAGRAMS_TARGET) || ANAGRAMS_TARGET < 0 || ANAGRAMS_TARGET > 2
#error "ANAGRAMS_TARGET must be 0 (anagrams_a, _b), 1 (anagrams_d) or 2 (anagrams_e, _f)"
#endif

namespace {

// How `target` is obtained, and with it what `matched` counts:
//   kOrderedSet        anagrams_a, anagrams_b: the distinct pattern values, as the size of an
//                      ordered set; `matched` is the number of pattern values whose window count
//                      equals their pattern count
//   kFirstOccurrences  anagrams_d: the same, the distinct values counted at their first
//                      occurrence; n = 0 is answered before the counts are taken
//   kPatternLength     anagrams_e, anagrams_f: the pattern length n, no distinct count; `matched`
//                      is the number of window entries within their value's pattern quota, the
//                      sum over v of min(window_count[v], pattern_count[v]), which is n exactly
//                      when the window (n entries) holds every value as often as the pattern
enum class TargetRule { kOrderedSet, kFirstOccurrences, kPatternLength };
constexpr TargetRule kTargetRule = ANAGRAMS_TARGET == 0   ? TargetRule::kOrderedSet
                                   : ANAGRAMS_TARGET == 1 ? TargetRule::kFirstOccurrences
                                                          : TargetRule::kPatternLength;

constexpr int kMaxValue = 100000;

// ---- twin: reading-and-writing, also in anagrams_c.cpp; kept identical by the twins test ----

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

// The two counts of a value sit side by side in one table entry, so that a window step touches
// one cache line for each value it moves.
struct ValueCounts {
  int pattern_count;
  int window_count;
};

// Indexed by value (or rank): kMaxValue + 1 entries, or one per distinct pattern value plus one.
// Every index is inside: count_pattern uses values only when all lie in 0..kMaxValue, and a rank
// is at most the number of distinct pattern values.
std::vector<ValueCounts> counts;
int matched = 0;

// How many slide steps ahead the counts of the entering and leaving values are fetched: a step is
// a few instructions, far shorter than a load of a table entry from outside the nearer caches, so
// the load has to start several steps before the step that needs it.
constexpr int kPrefetchSteps = 16;

// Written without branches: whether an entering or leaving value is a pattern value, and whether
// its count meets the pattern's, is as good as random on long texts.
void window_add(int v) {
  assert(0 <= v && static_cast<std::size_t>(v) < counts.size());
  ValueCounts& entry = counts[static_cast<std::size_t>(v)];
  int& in_window = entry.window_count;
  const int in_pattern = entry.pattern_count;
  if constexpr (kTargetRule == TargetRule::kPatternLength) {
    matched += in_window < in_pattern;
    ++in_window;
  } else {
    matched -= (in_window == in_pattern) & (in_pattern != 0);  // about to exceed its count
    ++in_window;
    matched += in_window == in_pattern;
  }
}

void window_remove(int v) {
  assert(0 <= v && static_cast<std::size_t>(v) < counts.size());
  ValueCounts& entry = counts[static_cast<std::size_t>(v)];
  int& in_window = entry.window_count;
  const int in_pattern = entry.pattern_count;
  assert(in_window > 0);  // v is in the window
  if constexpr (kTargetRule == TargetRule::kPatternLength) {
    --in_window;
    matched -= in_window < in_pattern;
  } else {
    // v is in the window, so a count equal to the pattern's is not 0 here.
    matched -= in_window == in_pattern;
    --in_window;
    matched += (in_window == in_pattern) & (in_pattern != 0);
  }
}

// Starts loading the counts of a value that a later slide step moves; a hint that changes no
// value. At -O2 each call stays in the code as one prefetch instruction.
void prefetch_counts(int v) {
  assert(0 <= v && static_cast<std::size_t>(v) < counts.size());
  __builtin_prefetch(&counts[static_cast<std::size_t>(v)]);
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
    if constexpr (kTargetRule == TargetRule::kOrderedSet) values.insert(v);
    if constexpr (kTargetRule == TargetRule::kFirstOccurrences) first_occurrences += count == 1;
  }
  if constexpr (kTargetRule == TargetRule::kOrderedSet) return static_cast<int>(values.size());
  if constexpr (kTargetRule == TargetRule::kFirstOccurrences) return first_occurrences;
  return static_cast<int>(pattern.size());
}

// Clears the tables (indexed by value, or by rank when a value lies outside them), counts the
// pattern and returns `target`.
int count_pattern(std::vector<int>& pattern, std::vector<int>& text) {
  std::size_t table_size = kMaxValue + 1;
  if (!all_in_range(pattern) || !all_in_range(text)) table_size = replace_by_ranks(pattern, text);
  counts.assign(table_size, ValueCounts{0, 0});
  matched = 0;
  return frequency_pass(pattern);
}

// Slides the built first window over the rest of the text; the position of the first window that
// reaches `target`, or kNoMatch.
int slide_window(const std::vector<int>& text, int n, int target) {
  const int m = static_cast<int>(text.size());
  // The window at 0-based k: text[n + k - 1] has just entered and text[k - 1] has just left.
  for (int k = 1; k <= m - n; ++k) {
    if (k <= m - n - kPrefetchSteps) {
      prefetch_counts(text[static_cast<std::size_t>(n + k - 1 + kPrefetchSteps)]);
      prefetch_counts(text[static_cast<std::size_t>(k - 1 + kPrefetchSteps)]);
    }
    window_add(text[static_cast<std::size_t>(n + k - 1)]);
    window_remove(text[static_cast<std::size_t>(k - 1)]);
    if (matched == target) return k + 1;
  }
  return kNoMatch;
}

int first_match(std::vector<int>& pattern, std::vector<int>& text) {
  const int n = static_cast<int>(pattern.size());
  if (text.size() < pattern.size()) return kNoMatch;  // no window fits; none is built
  if constexpr (kTargetRule == TargetRule::kFirstOccurrences) {
    if (n == 0) return 1;
  }
  const int target = count_pattern(pattern, text);
  for (int j = 0; j < n; ++j) window_add(text[static_cast<std::size_t>(j)]);
  if (matched == target) return 1;
  return slide_window(text, n, target);
}

// ---- twin: main-flow, also in anagrams_c.cpp; kept identical by the twins test ----
void main_flow() {
  std::vector<int> pattern, text;
  if (!open_task_files() || !read_test(pattern, text)) return;
  write_answer(first_match(pattern, text));
}
// ---- end of twin: main-flow ----

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
