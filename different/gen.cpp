// different_gen PROFILE SEED [N]: prints a "different.in", the same bytes for the same seed on
// any compiler; N sizes the profiles that say so, the others ignore it. Every input lies in the data model: positions in 1..n, k in 1..n + 1. O(n + q) time
// and memory. An unknown profile prints the usage to standard error and exits 2. Tested: the
// validator checks what the profiles print.
//
//   small         n mostly <= 12 (up to 60), values from small ranges within 0..1,000,000
//                 (many repeats, 0 and 1,000,000 among them), every operation kind: t = 1
//                 assignments (often of the value already held), t = 2 and other t queries,
//                 ranges shorter than k and with y < x among them
//   large         as small, with n from 100 to 3000 and up to 300 operations
//   wide          as small, with any 32-bit values (negative, extreme, small ranges of them)
//   forms         n 1500..3000, k 1..300, 6000 operations, nine in ten assignments: eight common
//                 values hold hundreds of positions each and a favoured one, changed every 500
//                 operations, gains them, so that the position sets pass 256 and 512 both ways;
//                 thirty rare values pass through sets of a few positions
//   small-values  n = q = 200000, k = 1000, values 0..99: half assignments, half queries from
//                 the first eighth of the array to the last eighth
//   full-values   as small-values, with values 0..1,000,000
//   direct        n = 200000, k = 1000, values 0..999: 64 queries over the whole array
//   max           n = q = 2^20, k = 1 (a window at every position, the tree at its largest):
//                 half the values from 0..3999 (sets of a few hundred), half from 0..1,000,000;
//                 half assignments, half queries from the first eighth to the last eighth;
//                 n = q = N when N (8..2^20) is given
//   pool          as small-values with k = 2000, every value drawn from one pool of 50,000
//                 values of 0..1,000,000 (about four positions each)
//   spread        as small-values with values 0..299 laid out as p mod 300, so that each value
//                 recurs every 300 positions, and assignments of values 0..299
//   one-value     as small-values with every position holding 7, and assignments within 1000
//                 positions of either end, of 7 or of any value
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.h"

namespace {

using Tokens = std::vector<long long>;

constexpr long long kMaxValue = 1000000;

// Value styles: 0-3 lie in 0..1,000,000, 4-6 anywhere in 32 bits.
long long random_value(Rng& rng, int style) {
  switch (style) {
    case 0: return rng.range(0, 1);
    case 1: return rng.range(0, 4);
    case 2: {
      const long long edges[] = {0, 1, kMaxValue - 1, kMaxValue};
      return edges[rng.range(0, 3)];
    }
    case 3: return rng.range(0, kMaxValue);
    case 4: return rng.range(-3, 3);
    case 5: {
      const long long edges[] = {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX - 1, INT32_MAX};
      return edges[rng.range(0, 5)];
    }
    default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng.next()));
  }
}

// k is sometimes at an edge (1, n, n + 1) and mostly short enough for many windows.
long long random_k(Rng& rng, long long n) {
  switch (rng.range(0, 7)) {
    case 0: return 1;
    case 1: return n;
    case 2: return n + 1;
    case 3: return rng.range(1, n + 1);
    default: return rng.range(1, (n + 1) / 2);
  }
}

Tokens small_case(Rng& rng, bool large, bool wide) {
  long long n = large ? rng.range(100, 3000) : rng.chance(70) ? rng.range(1, 12) : rng.range(13, 60);
  long long max_q = large ? 300 : 40;
  long long q = rng.chance(5) ? 0 : rng.range(1, max_q);
  long long k = random_k(rng, n);
  int style = static_cast<int>(wide ? rng.range(4, 6) : rng.range(0, 3));
  Tokens tokens = {n, q, k};
  for (long long i = 0; i < n; ++i) tokens.push_back(random_value(rng, style));
  for (long long j = 0; j < q; ++j) {
    long long x = rng.range(1, n);
    if (rng.chance(35)) {
      // Often the value the position holds already, or one that was held somewhere.
      long long y = rng.chance(25) ? tokens[static_cast<std::size_t>(2 + x)]
                                   : random_value(rng, style);
      tokens.insert(tokens.end(), {1, x, y});
      continue;
    }
    const long long other_t[] = {2, 2, 2, 0, 3, -1};
    long long t = other_t[rng.range(0, 5)];
    long long y = rng.chance(85) ? rng.range(x, n) : rng.range(1, n);
    if (k <= n && rng.chance(70)) {
      // A range that holds a window: exactly one (and then sometimes one position short of
      // it), or several.
      x = rng.range(1, n - k + 1);
      // One short of the window stays a position: with x = k = 1 it would be 0.
      y = rng.chance(30) ? std::max(1LL, x + k - 1 - rng.range(0, 1)) : rng.range(x + k - 1, n);
    }
    tokens.insert(tokens.end(), {t, x, y});
  }
  return tokens;
}

Tokens forms_case(Rng& rng) {
  long long n = rng.range(1500, 3000), q = 6000, k = rng.range(1, 300);
  std::vector<long long> common, rare;
  for (int i = 0; i < 8; ++i) common.push_back(rng.range(0, kMaxValue));
  for (int i = 0; i < 30; ++i) rare.push_back(rng.range(0, kMaxValue));
  Tokens tokens = {n, q, k};
  for (long long i = 0; i < n; ++i) tokens.push_back(rng.pick(common));
  long long favoured = 0;
  for (long long j = 0; j < q; ++j) {
    if (j % 500 == 0) favoured = rng.pick(common);
    if (rng.chance(90)) {
      long long y = rng.chance(75) ? favoured : rng.chance(50) ? rng.pick(rare) : rng.pick(common);
      tokens.insert(tokens.end(), {1, rng.range(1, n), y});
    } else {
      long long x = rng.range(1, n - k + 1);
      tokens.insert(tokens.end(), {2, x, rng.range(x, n)});
    }
  }
  return tokens;
}

// The position and the value of a bench profile's assignment.
struct Assignment {
  long long x, y;
};

Tokens bench_case(Rng& rng, const std::string& profile) {
  const long long n = profile == "max" ? size_or(1 << 20, 8, 1 << 20) : 200000;
  const long long k = profile == "pool" ? 2000 : profile == "max" ? 1 : 1000;
  bool direct = profile == "direct";
  long long top = profile == "small-values" ? 99 : direct ? 999 : profile == "spread" ? 299 : kMaxValue;
  long long q = direct ? 64 : n;
  std::vector<long long> pool;
  if (profile == "pool") {
    for (int i = 0; i < 50000; ++i) pool.push_back(rng.range(0, kMaxValue));
  }
  auto value = [&] {
    if (profile == "max") return rng.range(0, rng.chance(50) ? 3999 : kMaxValue);
    return pool.empty() ? rng.range(0, top) : rng.pick(pool);
  };
  auto assignment = [&]() -> Assignment {
    if (profile != "one-value") return {rng.range(1, n), value()};
    long long x = rng.chance(50) ? rng.range(1, 1000) : rng.range(n - 999, n);
    return {x, rng.chance(50) ? 7 : rng.range(0, kMaxValue)};
  };
  Tokens tokens = {n, q, k};
  for (long long i = 0; i < n; ++i) {
    tokens.push_back(profile == "spread" ? i % 300 : profile == "one-value" ? 7 : value());
  }
  for (long long j = 0; j < q; ++j) {
    if (direct) {
      tokens.insert(tokens.end(), {2, 1, n});
    } else if (rng.chance(50)) {
      Assignment next = assignment();
      tokens.insert(tokens.end(), {1, next.x, next.y});
    } else {
      tokens.insert(tokens.end(), {2, rng.range(1, n / 8), rng.range(n - n / 8, n)});
    }
  }
  return tokens;
}

// The header on its own line, then the values on one line, then one operation per line.
void print(const Tokens& tokens) {
  std::string out;
  std::size_t n = static_cast<std::size_t>(tokens[0]);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    out += std::to_string(tokens[i]);
    bool line_end = i == 2 || i == 2 + n || (i > 2 + n && (i - 2 - n) % 3 == 0);
    out += line_end ? '\n' : ' ';
  }
  out.back() = '\n';
  std::fputs(out.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "different_gen", {
      {"small", [](Rng& rng, std::uint64_t) { print(small_case(rng, false, false)); }},
      {"large", [](Rng& rng, std::uint64_t) { print(small_case(rng, true, false)); }},
      {"wide", [](Rng& rng, std::uint64_t) { print(small_case(rng, false, true)); }},
      {"forms", [](Rng& rng, std::uint64_t) { print(forms_case(rng)); }},
      {"small-values", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "small-values")); }},
      {"full-values", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "full-values")); }},
      {"direct", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "direct")); }},
      {"pool", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "pool")); }},
      {"spread", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "spread")); }},
      {"one-value", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "one-value")); }},
      {"max", [](Rng& rng, std::uint64_t) { print(bench_case(rng, "max")); }},
  });
}
