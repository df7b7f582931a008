// mushrooms_gen PROFILE SEED: prints a "mushrooms.in", the same bytes for the same seed on any
// compiler.
//
//   sums   the ten pair sums of five values from 0..6 (now and then one of them -1 or -2), in the
//          pair order; then, by chance, left as they are, shuffled, two of them swapped, one or
//          two changed by 1 or 2, all set to one number, or replaced by numbers from -1..13.
//          Every number stays at or below 14, so a search over small values can check them.
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "rng.h"

namespace {

void sums(Rng& rng) {
  long long value[5], sum[10];
  for (long long& v : value) v = rng.range(0, rng.chance(50) ? 2 : 6);
  if (rng.chance(10)) value[rng.range(0, 4)] = -rng.range(1, 2);
  int k = 0;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) sum[k++] = value[i] + value[j];

  switch (rng.range(0, 9)) {
    case 0:
    case 1:
    case 2: break;  // as derived
    case 3:
      for (int i = 9; i > 0; --i) std::swap(sum[i], sum[rng.range(0, i)]);
      break;
    case 4: std::swap(sum[rng.range(0, 9)], sum[rng.range(0, 9)]); break;
    case 5:
    case 6:
      for (int changes = static_cast<int>(rng.range(1, 2)); changes > 0; --changes)
        sum[rng.range(0, 9)] += rng.chance(50) ? rng.range(1, 2) : -rng.range(1, 2);
      break;
    case 7: {
      long long all = rng.range(0, 4);
      for (long long& s : sum) s = all;
      break;
    }
    default:
      for (long long& s : sum) s = rng.range(-1, 13);
  }
  for (int i = 0; i < 10; ++i) std::printf("%lld%c", sum[i], i == 9 ? '\n' : ' ');
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "mushrooms_gen", {
      {"sums", [](Rng& rng, std::uint64_t) { sums(rng); }},
  });
}
