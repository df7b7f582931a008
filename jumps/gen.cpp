// jumps_gen PROFILE SEED: prints a "jumps.in", the same bytes for the same seed on any compiler.
//
//   ranges   narrow ranges (at most 26 values) starting at small values, around the scan limit
//            1000010 or far above it, sometimes empty; the product range around the product of
//            two values drawn from them, sometimes a single value, shifted or reversed; now and
//            then the fixed input 3 9 5 15 23 50 or a copy of it with one number changed
//   noscan   1 1000010 1 1000010 P P with P = 999999999989, a prime: no pair, so both scans
//            visit all 1000010 values
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "rng.h"

namespace {

constexpr long long kScanLimit = 1000010;

// The low end of a factor range: small, at the scan limit, or beyond it.
long long range_start(Rng& rng) {
  switch (rng.range(0, 5)) {
    case 0:
    case 1: return rng.range(1, 30);
    case 2: return rng.range(1, 3);
    case 3: return rng.range(kScanLimit - 25, kScanLimit + 3);
    case 4: return rng.range(kScanLimit + 1, kScanLimit + 40);
    default: return rng.range(1000000000, 2000000000);
  }
}

void print(const long long (&v)[6]) {
  std::printf("%lld %lld %lld %lld %lld %lld\n", v[0], v[1], v[2], v[3], v[4], v[5]);
}

void ranges(Rng& rng) {
  long long v[6] = {3, 9, 5, 15, 23, 50};
  if (rng.chance(4)) {
    print(v);
    return;
  }
  if (rng.chance(4)) {
    v[rng.range(0, 5)] += rng.chance(50) ? 1 : -1;
    print(v);
    return;
  }
  for (int r = 0; r < 2; ++r) {
    v[2 * r] = range_start(rng);
    v[2 * r + 1] = v[2 * r] + (rng.chance(8) ? -1 : rng.range(0, rng.chance(50) ? 3 : 25));
  }
  // A product of two values from the ranges (or, now and then, just past their ends), widened
  // a little.
  long long x = rng.range(v[0], rng.chance(80) ? std::max(v[0], v[1]) : v[0] + 26);
  long long y = rng.range(v[2], rng.chance(80) ? std::max(v[2], v[3]) : v[2] + 26);
  long long p = x * y;
  long long below = rng.chance(30) ? 0 : rng.range(0, rng.chance(50) ? 3 : 60);
  long long above = rng.chance(30) ? 0 : rng.range(0, rng.chance(50) ? 3 : 60);
  if (rng.chance(15)) below = -rng.range(1, 3);  // the range starts past the drawn product
  v[4] = std::max(1LL, p - below);
  v[5] = p + above;
  if (rng.chance(5)) std::swap(v[4], v[5]);
  print(v);
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "jumps_gen", {
      {"ranges", [](Rng& rng, std::uint64_t) { ranges(rng); }},
      {"noscan", [](Rng&, std::uint64_t) {
         std::printf("1 %lld 1 %lld 999999999989 999999999989\n", kScanLimit, kScanLimit);
       }},
  });
}
