// repair_gen PROFILE SEED [N]: prints a "repair.in", the same bytes for the same seed on any
// compiler; N sizes the profiles that say so, the others ignore it.
//
//   small         n mostly <= 8 (some <= 0, some up to 60), a few distinct values in 1..12 with
//                 many repeats; P mostly the product of three list entries or of three values
//                 that the list may hold too few times (else small, or <= 0); S often their sum
//   edge          as small, but values near the limits (46340, 100009, ...) among small ones, and
//                 P up to 2147483647, often with a partner near or beyond the end of the table
//   sorted        small or edge, with the list in ascending order
//   wide          for repair_a: values up to 100031, S and P 64-bit, often a sum or product of
//                 list entries shifted by multiples of 2^32, or at the ends of the 64-bit range
//   ones          n = 100010 ones, S = 3, P = 2147483647 (a prime): no triple
//   divisors      n = 100010 divisors of P = 2095133040 = 2^4 3^4 5 7 11 13 17 19 (1600
//                 divisors) built from 2, 3, 5 and 7 only: no triple has the factor 11, so every
//                 distinct value is tried as the first value and fails
//   divisors-sum  n = 100010: all 936 divisors of P = 2095133040 up to 100009, then random ones of
//                 them, shuffled; S = 2, below every sum of three values; n = N when N
//                 (1..100010) is given, the first N of the shuffled list when N < 936
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rng.h"

namespace {

using Values = std::vector<long long>;

struct Test {
  long long n, sum, product;
  Values values;
};

void shuffle(Rng& rng, Values& values) {
  for (std::size_t i = values.size(); i > 1; --i) {
    std::swap(values[i - 1], values[static_cast<std::size_t>(rng.range(0, static_cast<long long>(i) - 1))]);
  }
}

void print(const Test& test) {
  std::string out = std::to_string(test.n) + " " + std::to_string(test.sum) + " " +
                    std::to_string(test.product) + "\n";
  for (std::size_t i = 0; i < test.values.size(); ++i) {
    out += std::to_string(test.values[i]);
    out += i % 20 == 19 || i + 1 == test.values.size() ? '\n' : ' ';
  }
  std::fputs(out.c_str(), stdout);
}

// Three distinct positions of the list, when it has them.
bool three_positions(Rng& rng, const Values& values, std::size_t pos[3]) {
  long long n = static_cast<long long>(values.size());
  if (n < 3) return false;
  do {
    for (int t = 0; t < 3; ++t) pos[t] = static_cast<std::size_t>(rng.range(0, n - 1));
  } while (pos[0] == pos[1] || pos[0] == pos[2] || pos[1] == pos[2]);
  return true;
}

// A list of n entries drawn from the pool.
Test test_from_pool(Rng& rng, long long n, const Values& pool) {
  Test test{n, 0, 0, {}};
  for (long long i = 0; i < n; ++i) test.values.push_back(rng.pick(pool));
  return test;
}

// The factors of P: with the given chance three list entries at distinct positions, else three
// values of the pool drawn with repeats, which the list may hold too few times.
void draw_factors(Rng& rng, const Test& test, const Values& pool, int percent, long long factor[3]) {
  for (int t = 0; t < 3; ++t) factor[t] = rng.pick(pool);
  std::size_t pos[3];
  if (rng.chance(percent) && three_positions(rng, test.values, pos)) {
    for (int t = 0; t < 3; ++t) factor[t] = test.values[pos[t]];
  }
}

constexpr long long kInt32Max = 2147483647;

Test small_test(Rng& rng, bool edge) {
  long long n = rng.chance(70) ? rng.range(0, 8) : rng.chance(80) ? rng.range(9, 30) : rng.range(31, 60);
  if (rng.chance(3)) n = -rng.range(0, 3);
  Values pool;
  int distinct = static_cast<int>(rng.range(1, 5));
  const Values edges = {1, 2, 3, 46340, 46341, 21473, 21474, 99991, 100008, 100009};
  for (int d = 0; d < distinct; ++d) {
    if (!edge) {
      pool.push_back(rng.range(1, 12));
    } else {
      // Small values too, so that products of three list entries often fit in 32 bits.
      int kind = static_cast<int>(rng.range(1, 10));
      pool.push_back(kind <= 4 ? rng.range(1, 50) : kind <= 8 ? rng.pick(edges) : rng.range(1, 100009));
    }
  }
  if (edge && rng.chance(30)) pool[0] = 100009;
  Test test = test_from_pool(rng, n, pool);
  long long factor[3];
  draw_factors(rng, test, pool, 55, factor);
  std::size_t pos[3];
  const Values ends = {100008, 100009, 100009, 100010};
  if (edge && rng.chance(30) && three_positions(rng, test.values, pos)) {
    // Two small entries and a larger partner at the last counter of the table, or one just
    // beyond it (then left out of the list).
    factor[0] = rng.range(1, 60), factor[1] = rng.range(1, 60), factor[2] = rng.pick(ends);
    for (int t = 0; t < 3; ++t) {
      if (factor[t] <= 100009) test.values[pos[t]] = factor[t];
    }
  }
  long long product = factor[0] * factor[1] * factor[2];
  long long sum = factor[0] + factor[1] + factor[2];
  int style = static_cast<int>(rng.range(1, 100));
  if (style <= 70 && product <= kInt32Max) {
    test.product = product;
  } else if (edge && style <= 85) {
    // Two pool values and a third factor near or beyond the end of the count table.
    long long a = rng.pick(pool), b = rng.pick(pool);
    long long c = rng.chance(50) ? rng.pick(ends) : rng.range(99990, 100030);
    test.product = a * b * c <= kInt32Max ? a * b * c : kInt32Max - rng.range(0, 2);
  } else if (style <= 92) {
    test.product = edge ? rng.range(1, kInt32Max) : rng.range(1, 400);
  } else {
    test.product = rng.chance(50) ? 0 : -rng.range(1, edge ? kInt32Max + 1 : 400);
  }
  test.sum = rng.chance(60) ? sum : edge ? rng.range(-5, 300030) : rng.range(0, 40);
  return test;
}

// S and P for repair_a alone: 64-bit, so that the low 32 bits of S or P may be those of a triple
// whose full sum or product is not.
Test wide_test(Rng& rng) {
  long long n = rng.chance(75) ? rng.range(0, 8) : rng.range(9, 40);
  Values pool;
  int distinct = static_cast<int>(rng.range(1, 5));
  const Values edges = {1, 2, 3, 65536, 65537, 99999, 100009, 100010, 100030, 100031};
  for (int d = 0; d < distinct; ++d) pool.push_back(rng.chance(60) ? rng.pick(edges) : rng.range(1, 100031));
  Test test = test_from_pool(rng, n, pool);
  long long factor[3];
  draw_factors(rng, test, pool, 60, factor);
  long long product = factor[0] * factor[1] * factor[2];
  long long sum = factor[0] + factor[1] + factor[2];
  const long long shifts[] = {-2, -1, 0, 0, 0, 1, 2};
  long long two32 = 1LL << 32;
  test.sum = sum + shifts[rng.range(0, 6)] * two32;
  test.product = product + (rng.chance(25) ? shifts[rng.range(0, 6)] * two32 : 0);
  if (rng.chance(8)) test.sum = rng.chance(50) ? INT64_MAX : INT64_MIN;
  if (rng.chance(8)) test.product = rng.chance(50) ? INT64_MAX : INT64_MIN;
  return test;
}

constexpr long long kManyDivisors = 2095133040;  // 2^4 3^4 5 7 11 13 17 19

Values divisors_up_to(long long limit, bool only_2357) {
  Values divisors;
  for (long long d = 1; d <= limit; ++d) {
    if (kManyDivisors % d != 0) continue;
    if (only_2357 && (d % 11 == 0 || d % 13 == 0 || d % 17 == 0 || d % 19 == 0)) continue;
    divisors.push_back(d);
  }
  return divisors;
}

Test large_test(Rng& rng, const std::string& profile) {
  const long long n = profile == "divisors-sum" ? size_or(100010, 1, 100010) : 100010;
  Test test{n, 3, kInt32Max, {}};
  if (profile == "ones") {
    test.values.assign(static_cast<std::size_t>(n), 1);
    return test;
  }
  test.product = kManyDivisors;
  if (profile == "divisors") {
    Values divisors = divisors_up_to(100009, true);
    for (long long i = 0; i < n; ++i) test.values.push_back(rng.pick(divisors));
    test.sum = rng.range(3, 300027);
  } else {
    test.values = divisors_up_to(100009, false);
    while (static_cast<long long>(test.values.size()) < n) test.values.push_back(rng.pick(test.values));
    shuffle(rng, test.values);
    test.values.resize(static_cast<std::size_t>(n));
    test.sum = 2;
  }
  return test;
}

Test sorted_test(Rng& rng) {
  Test test = small_test(rng, rng.chance(50));
  std::sort(test.values.begin(), test.values.end());
  return test;
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "repair_gen", {
      {"small", [](Rng& rng, std::uint64_t) { print(small_test(rng, false)); }},
      {"edge", [](Rng& rng, std::uint64_t) { print(small_test(rng, true)); }},
      {"sorted", [](Rng& rng, std::uint64_t) { print(sorted_test(rng)); }},
      {"wide", [](Rng& rng, std::uint64_t) { print(wide_test(rng)); }},
      {"ones", [](Rng& rng, std::uint64_t) { print(large_test(rng, "ones")); }},
      {"divisors", [](Rng& rng, std::uint64_t) { print(large_test(rng, "divisors")); }},
      {"divisors-sum", [](Rng& rng, std::uint64_t) { print(large_test(rng, "divisors-sum")); }},
  });
}
