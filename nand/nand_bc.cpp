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

constexpr LaneMap kIdentity{0, ~std::uint32_t{0}};

std::uint32_t apply(LaneMap map, std::uint32_t v) { return (v & map.out1) | (~v & map.out0); }

LaneMap leaf(int value) {
  return {~std::uint32_t{0}, ~static_cast<std::uint32_t>(value)};
}

LaneMap compose(LaneMap left, LaneMap right) {
  return {apply(right, left.out0), apply(right, left.out1)};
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

void update(int i, int lo, int hi, int pos, int value) {
  if (lo == hi) {
    cur[lo] = value;
    lane_tree[i] = leaf(value);
    return;
  }
  int mid = (lo + hi) >> 1;
  if (mid < pos) {
    update(2 * i + 1, mid + 1, hi, pos, value);
  } else {
    update(2 * i, lo, mid, pos, value);
  }
  lane_tree[i] = compose(lane_tree[2 * i], lane_tree[2 * i + 1]);
}

// The lane map of positions ql..qr; the range is empty or lies inside [lo, hi].
LaneMap query(int i, int lo, int hi, int ql, int qr) {
  if (qr < ql) return kIdentity;
  if (lo == ql && hi == qr) return lane_tree[i];
  int mid = (lo + hi) >> 1;
  LaneMap right = query(2 * i + 1, mid + 1, hi, ql > mid + 1 ? ql : mid + 1, qr);
  LaneMap left = query(2 * i, lo, mid, ql, qr < mid ? qr : mid);
  return compose(left, right);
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
      update(1, 0, n - 1, x - 1, y);
    } else if (t == 2 && y <= n) {
      // Positions x..y-1 are the elements x+1..y; y <= x leaves only a_x.
      LaneMap map = y > x ? query(1, 0, n - 1, x, y - 1) : kIdentity;
      answers.push_back(masked(apply(map, static_cast<std::uint32_t>(cur[x - 1]))));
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

int main(int, char** argv) {
  platform::ensure_main_stack(argv);
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return 0;
  while (read_test_case()) print_answers(NAND_TREE ? solve_tree() : solve_direct());
  return 0;
}
