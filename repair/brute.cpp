// repair_brute_bc, repair_brute_d, repair_brute_a (BRUTE_RULE=0, 1, 2): plain references for the
// repair programs, used only by the stress tests: every triple of distinct positions is looked at,
// with 64-bit sums and products. The answer is written as the first value, the smaller and the
// larger of the other two.
#include <cstdio>
#include <vector>

#if !defined(BRUTE_RULE) || BRUTE_RULE < 0 || BRUTE_RULE > 2
#error "BRUTE_RULE must be 0 (as repair_b, repair_c), 1 (as repair_d) or 2 (as repair_a)"
#endif

namespace {

// 0: the first position, in input order, that is the first value of a triple with product P;
//    with it, the smallest possible second value.
// 1: the same, for triples whose product is P and whose sum is S.
// 2: the smallest value that is the first value of a triple with sum S and product P, S and P
//    read as 64-bit integers; with it, the smallest possible second value.
constexpr bool kUseSum = BRUTE_RULE != 0;
constexpr bool kSmallestFirstValue = BRUTE_RULE == 2;

struct Test {
  long long sum = 0, product = 0;
  std::vector<long long> values;
};

bool read_test(Test& test) {
  long long n = 0;
  if (std::scanf("%lld%lld%lld", &n, &test.sum, &test.product) != 3) return false;
  for (long long i = 0; i < n; ++i) {
    long long x;
    if (std::scanf("%lld", &x) != 1) return false;
    test.values.push_back(x);
  }
  return true;
}

// Whether the triple (first, second, third) is written rather than `best`.
bool better(bool found, const long long best[3], long long first, long long second) {
  if (!found) return true;
  if constexpr (kSmallestFirstValue) return first < best[0] || (first == best[0] && second < best[1]);
  return second < best[1];
}

}  // namespace

int main() {
  if (!std::freopen("repair.in", "r", stdin) || !std::freopen("repair.out", "w", stdout)) return 0;
  Test test;
  if (!read_test(test)) return 0;
  const std::vector<long long>& a = test.values;
  bool found = false;
  long long best[3] = {0, 0, 0};  // first value, the smaller partner, the larger
  for (std::size_t j = 0; j < a.size(); ++j) {
    if (!kSmallestFirstValue && found) break;  // the first position in input order is kept
    for (std::size_t p = 0; p < a.size(); ++p) {
      for (std::size_t q = 0; q < a.size(); ++q) {
        if (p == j || q == j || p == q || a[p] > a[q]) continue;
        if (a[j] * a[p] * a[q] != test.product) continue;
        if (kUseSum && a[j] + a[p] + a[q] != test.sum) continue;
        if (better(found, best, a[j], a[p])) {
          found = true;
          best[0] = a[j], best[1] = a[p], best[2] = a[q];
        }
      }
    }
  }
  if (found) {
    std::printf("%lld %lld %lld\n", best[0], best[1], best[2]);
  } else {
    std::printf("-1\n");
  }
  return 0;
}
