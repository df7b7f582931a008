// rng.h: the generators' random numbers: splitmix64, fixed arithmetic, so that a seed gives the
// same input with every compiler and standard library (no rand(), no standard distributions); and
// their common entry, a table of profiles run by name.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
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
    assert(lo <= hi && hi - lo < (1LL << 32));
    return lo + static_cast<long long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int percent) { return range(1, 100) <= percent; }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(range(0, static_cast<long long>(from.size()) - 1))];
  }
};

// A generator's profiles: each name and what it prints for the seeded random numbers.
struct Profile {
  const char* name;
  void (*print)(Rng& rng, std::uint64_t seed);
};

// The optional third argument N of a generator, the size of the profiles that take one.
inline const char* size_argument = nullptr;

// N when it was given, else the profile's own size; outside lowest..highest the generator stops
// with status 2.
inline long long size_or(long long own, long long lowest, long long highest) {
  if (!size_argument) return own;
  char* end = nullptr;
  long long n = std::strtoll(size_argument, &end, 10);
  if (*end != '\0' || n < lowest || n > highest) {
    std::fprintf(stderr, "size %s is outside %lld..%lld\n", size_argument, lowest, highest);
    std::exit(2);
  }
  return n;
}

// generator PROFILE SEED [N]: runs the profile named PROFILE with Rng{SEED} (SEED 1 when absent)
// and N as size_argument; an unknown profile prints the usage (the names in order) to standard
// error and returns 2.
inline int run_generator(int argc, char** argv, const char* program,
                         std::initializer_list<Profile> profiles) {
  std::string wanted = argc > 1 ? argv[1] : "";
  if (argc > 3) size_argument = argv[3];
  std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  for (const Profile& profile : profiles) {
    if (wanted == profile.name) {
      Rng rng{seed};
      profile.print(rng, seed);
      return 0;
    }
  }
  std::string usage = std::string("usage: ") + program;
  const char* separator = " ";
  for (const Profile& profile : profiles) {
    usage += separator;
    usage += profile.name;
    separator = "|";
  }
  std::fputs((usage + " SEED [N]\n").c_str(), stderr);
  return 2;
}
