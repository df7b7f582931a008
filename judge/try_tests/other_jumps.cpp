// other_jumps: a right jumps solution that writes another pair than jumps_solver does, for the
// checker's tests: the largest scanned factor, with its largest partner.
// The x scan runs down from min(b, 1000010) to a, then the y scan down from min(d, 1000010) to
// c; so a pair is found exactly when jumps_solver finds one, mostly a different one.
// Time: O(1000010) divisions per scan. Memory: O(1).
// Outside the data model: a scan over factors below 1 writes NO; the partner bounds are formed
// without t + e - 1, so no bound leaves 64 bits.
// Tested: judge/try_test.sh (judge try jumps_solver on its cases and stress inputs).
#include <algorithm>
#include <cstdio>

namespace {

constexpr long long kScanLimit = 1000010;

// ceil(e / t) and floor(f / t) for t >= 1, from truncating divisions that cannot overflow.
long long ceil_div(long long e, long long t) { return e > 0 ? (e - 1) / t + 1 : e / t; }
long long floor_div(long long f, long long t) { return f >= 0 ? f / t : (f + 1) / t - 1; }

// The largest t in [lo, min(hi, kScanLimit)] with a partner in [other_lo, other_hi] whose product
// lies in [e, f]; false when there is none.
bool scan_down(long long lo, long long hi, long long other_lo, long long other_hi, long long e,
               long long f, long long& t_found, long long& partner) {
  if (lo < 1) return false;
  for (long long t = std::min(hi, kScanLimit); t >= lo; --t) {
    long long p_min = std::max(ceil_div(e, t), other_lo);
    long long p_max = std::min(floor_div(f, t), other_hi);
    if (p_min <= p_max) {
      t_found = t;
      partner = p_max;
      return true;
    }
  }
  return false;
}

}  // namespace

int main() {
  std::FILE* in = std::fopen("jumps.in", "r");
  std::FILE* out = std::fopen("jumps.out", "w");
  if (!in || !out) return 1;
  long long a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  if (std::fscanf(in, "%lld %lld %lld %lld %lld %lld", &a, &b, &c, &d, &e, &f) != 6) a = b + 1;
  long long x = 0, y = 0;
  if (scan_down(a, b, c, d, e, f, x, y) || scan_down(c, d, a, b, e, f, y, x)) {
    std::fprintf(out, "YES\n%lld %lld\n", x, y);
  } else {
    std::fprintf(out, "NO\n");
  }
  return 0;
}
