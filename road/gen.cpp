// road_gen PROFILE SEED [N]: prints a "road.in", the same bytes for the same seed on any compiler.
// N sizes the profiles that say so; the others ignore it.
//
//   small  m mostly 1..40, sometimes up to 2000, sometimes 0 or negative; values from a range
//          of 1 to 20 values, at the bottom or at the top of 1..2147483647; removals of present
//          and absent values and of -2147483648; zeros, also on an empty collection; numbers
//          split by spaces, tabs and line ends, and sometimes more numbers than m
//   mixed  m = 1000000: half additions of values from 1..2147483647, a quarter removals of the
//          value of an earlier addition, a quarter zeros, one operation per line; the collection
//          grows to 166122 values; m = N when N (1..2^31 - 1) is given
//   balanced  as mixed, but a third of each kind: the collection stays small
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.h"

namespace {

constexpr long long kMaxValue = 2147483647;

void small_file(Rng& rng) {
  long long m = rng.chance(8) ? rng.range(-3, 0)
                              : rng.chance(80) ? rng.range(1, 40) : rng.range(41, 2000);
  const long long widths[] = {1, 2, 3, 5, 8, 20};
  long long width = widths[rng.range(0, 5)];
  long long base = rng.chance(75) ? 1 : kMaxValue - width + 1;
  // Per file, so that some files mostly grow and others mostly empty.
  int add_percent = static_cast<int>(rng.range(20, 70));
  int remove_percent = static_cast<int>(rng.range(10, 100 - add_percent));
  const char* gaps[] = {" ", " ", "\n", "\t", "  \n "};

  std::string out = std::to_string(m);
  long long count = m < 0 ? rng.range(0, 3) : m + (rng.chance(10) ? rng.range(1, 3) : 0);
  for (long long i = 0; i < count; ++i) {
    long long v;
    long long kind = rng.range(1, 100);
    if (kind <= add_percent) {
      v = base + rng.range(0, width - 1);
    } else if (kind <= add_percent + remove_percent) {
      if (rng.chance(5)) {
        v = -kMaxValue - 1;
      } else if (rng.chance(10)) {
        // A value never added in this file.
        v = -(base == 1 ? width + rng.range(1, 3) : base - rng.range(1, 3));
      } else {
        v = -(base + rng.range(0, width - 1));
      }
    } else {
      v = 0;
    }
    out += gaps[rng.range(0, 4)];
    out += std::to_string(v);
  }
  out += '\n';
  std::fputs(out.c_str(), stdout);
}

void mixed_file(Rng& rng, bool balanced) {
  const int m = balanced ? 1000000 : static_cast<int>(size_or(1000000, 1, kMaxValue));
  std::vector<long long> added;
  std::string out = std::to_string(m) + "\n";
  for (int i = 0; i < m; ++i) {
    long long v = 0;
    long long kind = balanced ? rng.range(2, 4) : rng.range(1, 4);
    if (kind <= 2 || added.empty()) {
      v = rng.range(1, kMaxValue);
      added.push_back(v);
    } else if (kind == 3) {
      v = -added[static_cast<std::size_t>(rng.range(0, static_cast<long long>(added.size()) - 1))];
    }
    out += std::to_string(v);
    out += '\n';
  }
  std::fputs(out.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "road_gen", {
      {"small", [](Rng& rng, std::uint64_t) { small_file(rng); }},
      {"mixed", [](Rng& rng, std::uint64_t) { mixed_file(rng, false); }},
      {"balanced", [](Rng& rng, std::uint64_t) { mixed_file(rng, true); }},
  });
}
