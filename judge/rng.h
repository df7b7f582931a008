// The generators' random numbers: splitmix64, fixed arithmetic, so that a seed gives the same
// input with every compiler and standard library (no rand(), no standard distributions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rng {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }
  // Uniform enough in [lo, hi] for tests; hi - lo < 2^32.
  long long range(long long lo, long long hi) {
    return lo + static_cast<long long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int percent) { return range(1, 100) <= percent; }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(range(0, static_cast<long long>(from.size()) - 1))];
  }
};
