// Plain references for the repair programs, used only by the stress tests: every triple of
// distinct positions is looked at, with 64-bit sums and products.
//
// BRUTE_RULE=0 (repair_b, repair_c): the first position, in input order, that is the first value
// of a triple with product P; with it, the smallest possible second value.
// BRUTE_RULE=1 (repair_d): the same, for triples whose product is P and whose sum is S.
// BRUTE_RULE=2 (repair_a): the smallest value that is the first value of a triple with sum S and
// product P, S and P read as 64-bit integers.
// The answer is written as the first value, the smaller and the larger of the other two.
#include <cstdio>
#include <vector>

int main() {
  if (!std::freopen("repair.in", "r", stdin) || !std::freopen("repair.out", "w", stdout)) return 0;
  long long n, sum, product;
  if (std::scanf("%lld%lld%lld", &n, &sum, &product) != 3) return 0;
  std::vector<long long> a;
  for (long long i = 0; i < n; ++i) {
    long long x;
    if (std::scanf("%lld", &x) != 1) return 0;
    a.push_back(x);
  }
  std::size_t size = a.size();
  // Best answer so far: first value, second value (the smaller partner), third.
  bool found = false;
  long long best[3] = {0, 0, 0};
  for (std::size_t j = 0; j < size; ++j) {
    if (BRUTE_RULE < 2 && found) break;
    for (std::size_t p = 0; p < size; ++p) {
      for (std::size_t q = 0; q < size; ++q) {
        if (p == j || q == j || p == q || a[p] > a[q]) continue;
        if (a[j] * a[p] * a[q] != product) continue;
        if (BRUTE_RULE > 0 && a[j] + a[p] + a[q] != sum) continue;
        bool better = !found || (BRUTE_RULE < 2 ? a[p] < best[1]
                                                : a[j] < best[0] || (a[j] == best[0] && a[p] < best[1]));
        if (better) {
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
