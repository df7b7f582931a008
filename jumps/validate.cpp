// jumps_model: the data model of jumps_solver for a "jumps.in", a b c d e f (test tooling, not
// part of any program).
//
// Rules, in the order they are checked:
//   - six decimal integers in the signed 64-bit range; a file that ends before the sixth is
//     outside; nothing after the sixth is read, so whatever follows it, text included, is ignored;
//   - the input 3 9 5 15 23 50 runs no search and is inside;
//   - otherwise both searches run, the x scan (t from a to min(b, 1000010), partners in c..d)
//     and then the y scan (t from c to min(d, 1000010), partners in a..b), each over products
//     in e..f. A scan that visits any t (its low end at most min(high end, 1000010)) must start
//     at 1 or above: a scan over 0 or negative factors is outside, for it would divide by 0.
//     The ends of a range that is not scanned (empty, or starting above 1000010) and the
//     product bounds may be any 64-bit values: the search is defined on all of them;
//   - t + e - 1 must stay inside 64 bits for every t that a scan visits: a scan stops at its
//     first t with a partner, so an e near the top of the range is outside exactly when a scan
//     reaches a t with t + e - 1 > 2^63 - 1 before it finds one.
#include <algorithm>
#include <cassert>
#include <climits>
#include <string>

#include "model.h"

namespace {

constexpr long long kScanLimit = 1000010;

struct Bound {
  long long value;
  validate::Position where;
  const char* name;  // "a"
};

struct Scan {
  const char* factor;  // "x"
  const Bound &lo, &hi, &other_lo, &other_hi;
};

// Whether t has a partner, (t + e - 1) / t .. f / t clipped to the other range, for t >= 1 and
// e >= 1 with t + e - 1 inside 64 bits (the sum is formed as t + (e - 1) so that it never
// passes the top on the way).
bool has_partner(long long t, long long other_lo, long long other_hi, long long e, long long f) {
  assert(t >= 1 && e >= 1 && t <= LLONG_MAX - (e - 1));
  const long long p_min = std::max((t + (e - 1)) / t, other_lo);
  const long long p_max = std::min(f / t, other_hi);
  return p_min <= p_max;
}

void check_scan(validate::Reader& in, const Scan& scan, const Bound& e, const Bound& f) {
  const long long lo = scan.lo.value;
  const long long limit = std::min(scan.hi.value, kScanLimit);
  if (lo > limit) return;  // no t is visited
  const std::string range = std::to_string(lo) + ".." + std::to_string(limit);
  if (lo < 1)
    in.fail_at(scan.lo.where, std::string("the low end ") + scan.lo.name + " " + std::to_string(lo) +
                                  " of the " + scan.factor + " range is below 1, yet the " +
                                  scan.factor + " scan visits " + range);
  if (e.value <= 1 || limit <= LLONG_MAX - (e.value - 1)) return;
  // Here e > 1 and t + e - 1 fits exactly for t <= safe_top < limit; so e lies within 1000010
  // of the top and this replay of the scan takes at most 1000010 steps.
  const long long safe_top = LLONG_MAX - (e.value - 1);
  for (long long t = lo; t <= safe_top; ++t)
    if (has_partner(t, scan.other_lo.value, scan.other_hi.value, e.value, f.value)) return;
  const long long t = std::max(lo, safe_top + 1);
  in.fail_at(e.where, "the low end e " + std::to_string(e.value) +
                          " of the product range makes t + e - 1 leave 64 bits at t = " +
                          std::to_string(t) + " of the " + scan.factor + " scan over " + range);
}

}  // namespace

std::string jumps_model(validate::Reader& in) {
  static const char* const kNames[6] = {"a", "b", "c", "d", "e", "f"};
  static const char* const kItems[6] = {
      "the low end a of the x range",       "the high end b of the x range",
      "the low end c of the y range",       "the high end d of the y range",
      "the low end e of the product range", "the high end f of the product range"};
  Bound bound[6];
  for (int i = 0; i < 6; ++i) {
    const long long value = in.number(LLONG_MIN, LLONG_MAX, kItems[i]);
    bound[i] = {value, in.position(), kNames[i]};
  }
  const Bound &a = bound[0], &b = bound[1], &c = bound[2], &d = bound[3], &e = bound[4], &f = bound[5];
  std::string summary = "x " + std::to_string(a.value) + ".." + std::to_string(b.value) + ", y " +
                        std::to_string(c.value) + ".." + std::to_string(d.value) + ", product " +
                        std::to_string(e.value) + ".." + std::to_string(f.value);
  const long long fixed[6] = {3, 9, 5, 15, 23, 50};
  bool is_fixed = true;
  for (int i = 0; i < 6; ++i) is_fixed = is_fixed && bound[i].value == fixed[i];
  if (is_fixed) return summary + " (the fixed input, no search)";
  check_scan(in, {"x", a, b, c, d}, e, f);
  check_scan(in, {"y", c, d, a, b}, e, f);
  return summary;
}
