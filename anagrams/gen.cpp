// anagrams_gen PROFILE SEED [N]: prints an "anagrams.in", the same bytes for the same seed on
// any compiler; N sizes the profiles that say so, the others ignore it.
//
//   small    n 0..8, m 0..30, values from a few in 0..100000 (0 and 100000 among the picks), so
//            that pattern values repeat; the text often holds a shuffled copy of the pattern, or
//            one with a single entry changed
//   wide     as small, the values drawn from a few signed 32-bit values, most outside 0..100000
//   cut      as small, but the file ends early, mostly inside the text
//   late     n = 50000, m = 1000000, values uniform in 0..100000; the last window is a
//            shuffled copy of the pattern (seed 1: no earlier window matches); m = N and
//            n = N / 20 when N (20..2^24) is given
//   absent   as late, but the last window has one entry changed (seed 1: no window matches)
//   sorting  n = 1000, m = 20000, values uniform in 0..100000 (seed 1: no window matches, so
//            all 19001 windows are compared)
//   long-text-cut  n = 1, the pattern 5, m = 2^24, and the file ends there: every text entry
//            stays 0, so no window matches (any seed)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.h"

namespace {

using Values = std::vector<long long>;

void shuffle(Rng& rng, Values& values) {
  for (std::size_t i = values.size(); i > 1; --i) {
    std::size_t j = static_cast<std::size_t>(rng.range(0, static_cast<long long>(i) - 1));
    std::swap(values[i - 1], values[j]);
  }
}

// A shuffled copy of the pattern over text[at..], sometimes with one entry changed to `other`.
void plant(Rng& rng, const Values& pattern, Values& text, std::size_t at, bool spoil,
           long long other) {
  Values copy = pattern;
  shuffle(rng, copy);
  if (spoil && !copy.empty()) copy[static_cast<std::size_t>(rng.range(0, static_cast<long long>(copy.size()) - 1))] = other;
  for (std::size_t i = 0; i < copy.size(); ++i) text[at + i] = copy[i];
}

// The numbers of the file in order: n, pattern, m, text.
Values small_file(Rng& rng, bool wide) {
  Values picks;
  if (wide) {
    const long long extremes[] = {-2147483648LL, 2147483647, -1, 100001, 0, 100000};
    int count = static_cast<int>(rng.range(1, 5));
    for (int i = 0; i < count; ++i) {
      picks.push_back(rng.chance(40) ? extremes[rng.range(0, 5)]
                                     : static_cast<std::int32_t>(static_cast<std::uint32_t>(rng.next())));
    }
  } else {
    const long long edges[] = {0, 1, 2, 3, 99999, 100000};
    int count = static_cast<int>(rng.range(1, 4));
    for (int i = 0; i < count; ++i) picks.push_back(rng.chance(70) ? edges[rng.range(0, 5)] : rng.range(0, 100000));
  }

  std::size_t n = static_cast<std::size_t>(rng.chance(5) ? 0 : rng.range(1, 8));
  std::size_t m = static_cast<std::size_t>(rng.range(0, 30));
  if (rng.chance(10)) m = n;
  Values pattern(n), text(m);
  for (long long& v : pattern) v = rng.pick(picks);
  for (long long& v : text) v = rng.pick(picks);
  int copies = m >= n ? static_cast<int>(rng.range(0, 2)) : 0;
  for (int c = 0; c < copies; ++c) {
    // Drawn one by one: the order in which a call's arguments are evaluated differs between
    // compilers, and with it the file.
    long long other = rng.pick(picks);
    bool spoil = rng.chance(30);
    auto at = static_cast<std::size_t>(rng.range(0, static_cast<long long>(m - n)));
    plant(rng, pattern, text, at, spoil, other);
  }
  Values file = {static_cast<long long>(n)};
  file.insert(file.end(), pattern.begin(), pattern.end());
  file.push_back(static_cast<long long>(m));
  file.insert(file.end(), text.begin(), text.end());
  return file;
}

void print(const Values& file) {
  std::string out;
  for (long long v : file) {
    out += std::to_string(v);
    out += '\n';
  }
  std::fputs(out.c_str(), stdout);
}

void large_file(Rng& rng, std::size_t n, std::size_t m, bool match_last) {
  Values pattern(n), text(m);
  for (long long& v : pattern) v = rng.range(0, 100000);
  for (long long& v : text) v = rng.range(0, 100000);
  plant(rng, pattern, text, m - n, false, 0);
  // One value once too few and another once too often.
  if (!match_last) text[m - 1] = (text[m - 1] + 1) % 100001;
  std::string out = std::to_string(n) + "\n";
  for (std::size_t i = 0; i < n; ++i) out += std::to_string(pattern[i]) + (i + 1 < n ? " " : "\n");
  out += std::to_string(m) + "\n";
  for (std::size_t i = 0; i < m; ++i) out += std::to_string(text[i]) + (i + 1 < m ? " " : "\n");
  std::fputs(out.c_str(), stdout);
}

// A small file cut short, mostly past m, so that the text is cut and the missing entries take
// part in the windows.
Values cut_file(Rng& rng) {
  Values file = small_file(rng, false);
  std::size_t text_start = static_cast<std::size_t>(file[0]) + 2;
  long long keep = rng.chance(80) && text_start < file.size()
                       ? rng.range(static_cast<long long>(text_start), static_cast<long long>(file.size()) - 1)
                       : rng.range(0, static_cast<long long>(file.size()) - 1);
  file.resize(static_cast<std::size_t>(keep));
  return file;
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "anagrams_gen", {
      {"small", [](Rng& rng, std::uint64_t) { print(small_file(rng, false)); }},
      {"wide", [](Rng& rng, std::uint64_t) { print(small_file(rng, true)); }},
      {"cut", [](Rng& rng, std::uint64_t) { print(cut_file(rng)); }},
      {"late", [](Rng& rng, std::uint64_t) {
         std::size_t m = static_cast<std::size_t>(size_or(1000000, 20, 1 << 24));
         large_file(rng, m / 20, m, true);
       }},
      {"absent", [](Rng& rng, std::uint64_t) { large_file(rng, 50000, 1000000, false); }},
      {"sorting", [](Rng& rng, std::uint64_t) { large_file(rng, 1000, 20000, false); }},
      {"long-text-cut", [](Rng&, std::uint64_t) { print({1, 5, 1 << 24}); }},
  });
}
