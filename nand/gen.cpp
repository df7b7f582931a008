// nand_gen PROFILE SEED [N]: prints a "nand.in", the same bytes for the same seed on any compiler.
// N sizes the profiles that say so; the others ignore it.
//
//   multi      1..3 test cases, n mostly <= 12 and sometimes up to 5000, small or full-width
//              values, t in {1, 2, 3}, k 0..31, queries with y < x among them
//   truncated  as multi, but the file ends inside the last test case
//   single     one test case, t in {1, 2}, k 0..31: read alike by all four nand programs (its
//              queries with y < x, outside nand_a's data model, nand_a answers as the others)
//   ordered    as single with every query's y in x..n: inside the data model of all four
//   wide       one test case, t from -1 to 4, k 0..63, y < x: nand_a's reading of the file
//   wide-ordered  as wide with every query's y in x..n: inside nand_a's data model
//   max        n = m = 262144, k = 31: long-range queries mixed with assignments; n = m = N
//              when N (8..262144) is given
//   direct     n = 262144, k = 31: 8192 queries over the whole array
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.h"

namespace {

using Tokens = std::vector<long long>;

long long random_value(Rng& rng, int style) {
  switch (style) {
    case 0: return rng.range(0, 7);
    case 1: return rng.range(-8, 7);
    default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng.next()));
  }
}

int random_k(Rng& rng, int max_k) {
  // The ends of the ranges that the programs treat apart.
  const std::vector<int> edges = {0, 1, 3, 31, 32, 63};
  if (rng.chance(50)) return static_cast<int>(rng.range(0, max_k));
  int k;
  do k = rng.pick(edges); while (k > max_k);
  return k;
}

// One test case; `types` lists the operation kinds to draw t from. With `ordered`, a query's y
// is never below its x.
Tokens test_case(Rng& rng, int max_k, const std::vector<int>& types, bool ordered) {
  // Mostly small, so that the edges come up often; sometimes deep enough for long tree walks.
  int n = static_cast<int>(rng.chance(70) ? rng.range(1, 12)
                                          : rng.range(13, rng.chance(50) ? 300 : 5000));
  int m = static_cast<int>(rng.range(0, 60));
  int style = static_cast<int>(rng.range(0, 2));
  Tokens tokens = {n, m, random_k(rng, max_k)};
  for (int i = 0; i < n; ++i) tokens.push_back(random_value(rng, style));
  for (int j = 0; j < m; ++j) {
    long long t = rng.pick(types);
    long long x = rng.range(1, n);
    long long y = t == 1 ? random_value(rng, style) : rng.range(0, n);
    if (t != 1 && rng.chance(60) && x < n) y = rng.range(x, n);
    if (t != 1 && ordered && y < x) y = rng.range(x, n);
    tokens.insert(tokens.end(), {t, x, y});
  }
  return tokens;
}

void print(const Tokens& tokens) {
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    out += std::to_string(tokens[i]);
    out += i % 3 == 2 ? '\n' : ' ';
  }
  if (!out.empty()) out.back() = '\n';
  std::fputs(out.c_str(), stdout);
}

void small_cases(Rng& rng, const std::string& profile) {
  bool ordered = profile == "ordered" || profile == "wide-ordered";
  bool single = profile == "single" || profile == "ordered";
  bool wide = profile == "wide" || profile == "wide-ordered";
  int cases = single || wide ? 1 : static_cast<int>(rng.range(1, 3));
  std::vector<int> types = {1, 2, 2, 3};
  if (single) types = {1, 2, 2};
  if (wide) types = {-1, 0, 1, 1, 2, 2, 3, 4};
  Tokens file, last;
  for (int c = 0; c < cases; ++c) {
    last = test_case(rng, wide ? 63 : 31, types, ordered);
    if (c + 1 < cases || profile != "truncated") file.insert(file.end(), last.begin(), last.end());
  }
  if (profile == "truncated") {
    // Usually past the header, so that the cut test case is read and solved.
    long long keep = rng.chance(90) ? rng.range(3, static_cast<long long>(last.size()) - 1)
                                    : rng.range(0, 2);
    file.insert(file.end(), last.begin(), last.begin() + keep);
  }
  print(file);
}

void large_case(Rng& rng, bool direct) {
  const int n = direct ? 262144 : static_cast<int>(size_or(262144, 8, 262144));
  const int m = direct ? 8192 : n;
  Tokens tokens = {n, m, 31};
  for (int i = 0; i < n; ++i) tokens.push_back(random_value(rng, 2));
  for (int j = 0; j < m; ++j) {
    if (direct) {
      tokens.insert(tokens.end(), {2, 1, n});
    } else if (rng.chance(25)) {
      tokens.insert(tokens.end(), {1, rng.range(1, n), random_value(rng, 2)});
    } else {
      tokens.insert(tokens.end(), {2, rng.range(1, n / 8), rng.range(n - n / 8, n)});
    }
  }
  print(tokens);
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "nand_gen", {
      {"multi", [](Rng& rng, std::uint64_t) { small_cases(rng, "multi"); }},
      {"truncated", [](Rng& rng, std::uint64_t) { small_cases(rng, "truncated"); }},
      {"single", [](Rng& rng, std::uint64_t) { small_cases(rng, "single"); }},
      {"ordered", [](Rng& rng, std::uint64_t) { small_cases(rng, "ordered"); }},
      {"wide", [](Rng& rng, std::uint64_t) { small_cases(rng, "wide"); }},
      {"wide-ordered", [](Rng& rng, std::uint64_t) { small_cases(rng, "wide-ordered"); }},
      {"max", [](Rng& rng, std::uint64_t) { large_case(rng, false); }},
      {"direct", [](Rng& rng, std::uint64_t) { large_case(rng, true); }},
  });
}
