// wrong_repair: a deliberately wrong repair solution for `judge try`'s tests: it looks partners
// up by value alone, so it may take the position of the first value twice (2 2 3 from the list
// 2 3 5 with P = 12).
// For each list value v dividing P, in input order, the divisor pairs k <= m of P / v whose
// values are present at all (table present).
// Time: O(n sqrt(P)). Memory: the table of 100032 flags.
// Outside the data model: values outside 1..100031 are ignored; n <= 0 writes -1.
// Tested: judge/try_test.sh, where judge try must find it wrong.
#include <cstdio>
#include <vector>

namespace {

constexpr long long kTableSize = 100032;
bool present[kTableSize];

bool is_present(long long value) { return value >= 1 && value < kTableSize && present[value]; }

}  // namespace

int main() {
  std::FILE* in = std::fopen("repair.in", "r");
  std::FILE* out = std::fopen("repair.out", "w");
  if (!in || !out) return 1;
  long long n = 0, sum = 0, product = 0;
  if (std::fscanf(in, "%lld %lld %lld", &n, &sum, &product) != 3) n = 0;
  std::vector<long long> values;
  for (long long i = 0, v = 0; i < n && std::fscanf(in, "%lld", &v) == 1; ++i) {
    if (v < 1 || v >= kTableSize) continue;
    values.push_back(v);
    present[v] = true;
  }
  for (long long v : values) {
    if (product <= 0 || product % v != 0) continue;
    long long q = product / v;
    for (long long k = 1; k <= q / k; ++k) {
      if (q % k == 0 && is_present(k) && is_present(q / k)) {
        std::fprintf(out, "%lld %lld %lld\n", v, k, q / k);
        return 0;
      }
    }
  }
  std::fprintf(out, "-1\n");
  return 0;
}
