// bracetree_gen PROFILE SEED: prints a "bracetree.in", the same bytes for the same seed on any
// compiler. The number comes with some white space around it (spaces, tabs, line breaks) and
// sometimes text after it, which no program reads.
//
//   every    n = SEED - 1: seeds 1..N cover every n below N
//   sampled  n from 0 to 100005, spread over the powers of ten (half of the draws below 10, a
//            quarter below 100 among the rest, ...): the input both programs read
//   wide     n up to 2000000, spread the same way: bracetree_a against brute_a
//   b-anywhere  n uniform in 0..100005: bracetree_b's kernels on long fills, against bracetree_a
//   full     n anywhere in 0..536870912, half of the time within 2 of 250000002 (the last n
//            whose answer is not forced to 0), 500000003 (the last n with 2n < p) or 536870912;
//            brute_a multiplies in up to 6n - 2 factors one at a time for one such n, so this
//            is for runs by hand
//   a-limit  n = 250000002, the benchmark of bracetree_a
//   b-limit  n = 100005, the benchmark of bracetree_b
#include <cstdint>
#include <cstdio>
#include <string>

#include "rng.h"

namespace {

// 0..limit, below 10 as often as above, below 100 as often as above among the rest, and so on.
long long spread(Rng& rng, long long limit) {
  long long top = 10;
  while (top < limit && rng.chance(50)) top *= 10;
  return rng.range(0, top < limit ? top : limit);
}

std::string white_space(Rng& rng) {
  const char* pieces[] = {"", " ", "\n", "\t", "  \n", "\r\n"};
  return pieces[rng.range(0, 5)];
}

void print(Rng& rng, long long n) {
  // Drawn one by one, the space after n first as g++ drew it: the order of two draws in one
  // expression is the compiler's choice.
  std::string after = white_space(rng);
  std::string before = white_space(rng);
  std::string text = before + std::to_string(n) + after;
  if (rng.chance(10)) text += " 7 text\n";
  else if (rng.chance(90)) text += "\n";
  std::fputs(text.c_str(), stdout);
}

// Half of the time anywhere in 0..536870912, else within 2 of an edge named in the list above.
long long full_n(Rng& rng) {
  const long long edges[] = {250000002, 250000003, 500000003, 500000004, 536870912};
  if (rng.chance(50)) return rng.range(0, 536870912);
  long long edge = edges[rng.range(0, 4)];
  long long n = edge + rng.range(-2, 2);
  return n > 536870912 ? 536870912 : n;
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "bracetree_gen", {
      {"every", [](Rng& rng, std::uint64_t seed) { print(rng, static_cast<long long>(seed) - 1); }},
      {"sampled", [](Rng& rng, std::uint64_t) { print(rng, spread(rng, 100005)); }},
      {"wide", [](Rng& rng, std::uint64_t) { print(rng, spread(rng, 2000000)); }},
      {"b-anywhere", [](Rng& rng, std::uint64_t) { print(rng, rng.range(0, 100005)); }},
      {"full", [](Rng& rng, std::uint64_t) { print(rng, full_n(rng)); }},
      {"a-limit", [](Rng& rng, std::uint64_t) { print(rng, 250000002); }},
      {"b-limit", [](Rng& rng, std::uint64_t) { print(rng, 100005); }},
  });
}
