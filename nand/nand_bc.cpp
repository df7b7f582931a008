// nand_b and nand_c: the NAND fold of a range under point assignments.
//
// The fold of x..y starts with a_x and replaces v by NOT (v AND a_i) for each later element; the
// answer is its low k bits. "nand.in" holds test cases back to back (header n m k, n values, m
// operations t x y: t = 1 assigns a_x = y, t = 2 queries x..y, other t do nothing); each test
// case's answers go to "nand.out" once its last operation is done.
//
// NAND_TREE=1 builds nand_b, which answers from a segment tree of lane maps, O(log n) per
// operation. NAND_TREE=0 builds nand_c, which folds the range directly, O(y - x) per query.
//
// The tables are reused by every test case: when the file ends inside a test case, the entries
// that were not read keep what an earlier test case left there, and the test case is still
// solved with them.
//
// Outside the limits below: a header with n, m or k out of range ends the run as an unreadable
// header does, and an operation with x outside 1..n, or a query with y > n, does nothing.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 262144;
constexpr int kMaxM = 262144;
constexpr int kMaxK = 31;

int n, m, k;
int a[kMaxN];  // the values as read; neither solver changes them
int op_type[kMaxM], op_x[kMaxM], op_y[kMaxM];

// For each of the 32 lanes, the bit that leaves a segment when 0 or 1 enters it.
struct LaneMap {
  std::uint32_t out0, out1;
};

std::uint32_t apply(LaneMap map, std::uint32_t v) { return (v & map.out1) | (~v & map.out0); }

LaneMap leaf(int value) {
  return {~std::uint32_t{0}, ~static_cast<std::uint32_t>(value)};
}

LaneMap compose(LaneMap left, LaneMap right) {
  return {apply(right, left.out0), apply(right, left.out1)};
}

// c ? if_true : if_false, computed without a branch: the sides a walk down the tree takes are
// as good as random, so a branch there would be mispredicted half the time.
template <class T>
T choose(bool c, T if_true, T if_false) {
  T all = static_cast<T>(T{0} - static_cast<T>(c));
  return (if_true & all) | (if_false & ~all);
}

LaneMap choose(bool c, LaneMap if_true, LaneMap if_false) {
  return {choose(c, if_true.out0, if_false.out0), choose(c, if_true.out1, if_false.out1)};
}

// nand_b's tree: entry 1 covers positions 0..n-1; entry i over [lo, hi] splits at
// mid = (lo + hi) >> 1 into 2i over [lo, mid] and 2i + 1 over [mid + 1, hi]. For n <= 2^18 no
// entry index exceeds 2^19 - 1.
int cur[kMaxN];
LaneMap lane_tree[2 * kMaxN];

void build(int i, int lo, int hi) {
  if (lo == hi) {
    cur[lo] = a[lo];
    lane_tree[i] = leaf(a[lo]);
    return;
  }
  int mid = (lo + hi) >> 1;
  build(2 * i, lo, mid);
  build(2 * i + 1, mid + 1, hi);
  lane_tree[i] = compose(lane_tree[2 * i], lane_tree[2 * i + 1]);
}

// Sets position pos to value and recomposes the entries above it. The way down picks its side
// without a branch (the sides taken are as good as random) and loads each sibling as it passes,
// so those loads overlap; the way up, from child i to parent i / 2, composes in registers. The
// path has at most 19 entries.
void update(int pos, int value) {
  LaneMap sibling[20];
  int depth = 0, i = 1, lo = 0, hi = n - 1;
  while (lo != hi) {
    int mid = (lo + hi) >> 1;
    bool right = mid < pos;
    i = 2 * i + right;
    sibling[depth++] = lane_tree[i ^ 1];
    lo = choose(right, mid + 1, lo);
    hi = choose(right, hi, mid);
  }
  cur[lo] = value;
  LaneMap below = lane_tree[i] = leaf(value);
  for (; i > 1; i /= 2) {
    bool right = i & 1;
    LaneMap other = sibling[--depth];
    below = compose(choose(right, other, below), choose(right, below, other));
    lane_tree[i / 2] = below;
  }
}

// The value that leaves positions ql..qr (0 <= ql <= qr < n) when v enters them.
//
// Applies to v, in order, the entries that splitting [ql, qr] at every mid on the way down would
// return: the same result as applying their composition. They are found in one pass down each
// boundary of the range, which picks its side without a branch and loads the entries as it
// meets them; there are at most 2 * 19 of them.
std::uint32_t query(int ql, int qr, std::uint32_t v) {
  // Down to the entry where [ql, qr] is the whole entry or splits between the children.
  int i = 1, lo = 0, hi = n - 1, mid = (lo + hi) >> 1;
  bool whole = (lo == ql) & (hi == qr);
  while (!whole && ((qr <= mid) | (mid < ql))) {
    bool right = mid < ql;
    i = 2 * i + right;
    lo = choose(right, mid + 1, lo);
    hi = choose(right, hi, mid);
    mid = (lo + hi) >> 1;
    whole = (lo == ql) & (hi == qr);
  }
  if (whole) return apply(lane_tree[i], v);

  // [ql, mid] in the left child: the right siblings met on the way down to ql come after the
  // part below them, so they are applied in reverse order of meeting.
  LaneMap after_left[20];
  int count = 0;
  int j = 2 * i, jlo = lo, jhi = mid;
  while (jlo != ql) {
    int jmid = (jlo + jhi) >> 1;
    bool left = ql <= jmid;
    after_left[count] = lane_tree[2 * j + 1];
    count += left;
    j = 2 * j + !left;
    jlo = choose(left, jlo, jmid + 1);
    jhi = choose(left, jmid, jhi);
  }
  v = apply(lane_tree[j], v);
  while (count > 0) v = apply(after_left[--count], v);

  // [mid + 1, qr] in the right child: the left siblings met on the way down come first.
  LaneMap before_right[20];
  count = 0;
  j = 2 * i + 1, jlo = mid + 1, jhi = hi;
  while (jhi != qr) {
    int jmid = (jlo + jhi) >> 1;
    bool right = jmid < qr;
    before_right[count] = lane_tree[2 * j];
    count += right;
    j = 2 * j + right;
    jlo = choose(right, jmid + 1, jlo);
    jhi = choose(right, jhi, jmid);
  }
  for (int c = 0; c < count; ++c) v = apply(before_right[c], v);
  return apply(lane_tree[j], v);
}

// 2^k - 1, on 32 unsigned bits so that k = 31 is well defined.
std::uint32_t mask() { return (std::uint32_t{1} << k) - 1; }

int masked(std::uint32_t v) { return static_cast<int>(v & mask()); }

bool in_range(int x) { return 1 <= x && x <= n; }

std::vector<int> solve_tree() {
  std::vector<int> answers;
  build(1, 0, n - 1);
  for (int j = 0; j < m; ++j) {
    int t = op_type[j], x = op_x[j], y = op_y[j];
    if (!in_range(x)) continue;
    if (t == 1) {
      update(x - 1, y);
    } else if (t == 2 && y <= n) {
      // Positions x..y-1 are the elements x+1..y; y <= x leaves only a_x.
      std::uint32_t v = static_cast<std::uint32_t>(cur[x - 1]);
      answers.push_back(masked(y > x ? query(x, y - 1, v) : v));
    }
  }
  return answers;
}

std::vector<int> solve_direct() {
  std::vector<int> answers;
  std::vector<int> w(a, a + n);
  for (int j = 0; j < m; ++j) {
    int t = op_type[j], x = op_x[j], y = op_y[j];
    if (!in_range(x)) continue;
    if (t == 1) {
      w[x - 1] = y;
    } else if (t == 2 && y <= n) {
      std::uint32_t v = static_cast<std::uint32_t>(w[x - 1]);
      for (int p = x; p < y; ++p) v = ~(v & static_cast<std::uint32_t>(w[p]));
      answers.push_back(masked(v));
    }
  }
  return answers;
}

// Only the header read is tested; later reads that fail leave their entries as they were.
bool read_test_case() {
  if (std::scanf("%d%d%d", &n, &m, &k) != 3) return false;
  if (n < 1 || n > kMaxN || m < 0 || m > kMaxM || k < 0 || k > kMaxK) return false;
  for (int i = 0; i < n; ++i) std::scanf("%d", &a[i]);
  for (int j = 0; j < m; ++j) std::scanf("%d%d%d", &op_type[j], &op_x[j], &op_y[j]);
  return true;
}

void print_answers(const std::vector<int>& answers) {
  for (int answer : answers) std::printf("%d\n", answer);
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  while (read_test_case()) print_answers(NAND_TREE ? solve_tree() : solve_direct());
}

int main() { platform::run_with_main_stack(main_flow); }
