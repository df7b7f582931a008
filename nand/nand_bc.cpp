// nand_b and nand_c: the NAND fold of a range under point assignments, in its low k bits.
// Reads "nand.in" test case after test case (header n m k, n values, m operations t x y: t = 1
// assigns a_x = y, t = 2 asks for the fold of x..y, other t do nothing) and writes each test
// case's answers to "nand.out" after its last operation. NAND_TREE=1 builds nand_b: a segment
// tree `lane_tree` whose entries map all 32 bit lanes of a segment at once (LaneMap);
// NAND_TREE=0 builds nand_c: a direct fold over its working copy `w` of the values `a`.
// Time: O(n) to build and O(log n) per operation for nand_b; O(n) per test case and O(y - x)
// per query for nand_c. Memory: static tables, of which nand_b uses 9 MiB (its tree 4 MiB) and
// nand_c 5 MiB.
// Outside the data model: a header with n, m or k out of range ends the run as an unreadable
// header does; an operation with x outside 1..n, or a query with y > n, does nothing.
// Tested: the cases in tests/ (all/, nand_bcd/, outside/, nand_bc/outside/), the hostile files,
// and stress runs against nand_d and nand_a on generated files.
#if !defined(NAND_TREE) || (NAND_TREE != 0 && NAND_TREE != 1)
#error "NAND_TREE must be 1 (nand_b: segment tree of lane maps) or 0 (nand_c: direct fold)"
#endif

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "main_stack.h"

namespace {

constexpr bool kUseLaneTree = NAND_TREE == 1;

constexpr int kMaxN = 262144;
constexpr int kMaxM = 262144;
constexpr int kMaxK = 31;

int n, m, k;
// The values as read; neither solver changes them. The tables are reused by every test case:
// when the file ends inside one, the entries not read keep what an earlier test case left.
int a[kMaxN];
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

// nand_b's tree, in the shape of Entry below, and the current values it holds.
int cur[kMaxN];
LaneMap lane_tree[2 * kMaxN];

// Starts loading entry i, which this operation reads further on, while the walk goes on; a hint
// that changes no value. At -O2 each call stays in the code as one prefetch instruction.
void prefetch_entry(int i) { __builtin_prefetch(&lane_tree[i]); }

// ---- twin: tree-entries-and-cover, also in nand_d.cpp; kept identical by the twins test ----
// c ? if_true : if_false without a branch: which side of an entry a position lies on is as good
// as random, so a branch there would be mispredicted half the time.
template <class T>
T choose(bool c, T if_true, T if_false) {
  T all = static_cast<T>(T{0} - static_cast<T>(c));
  return (if_true & all) | (if_false & ~all);
}

// An entry of the tree and the positions lo..hi it covers. The root, entry 1, covers 0..n-1;
// entry i splits at mid = (lo + hi) >> 1 into 2i over [lo, mid] and 2i + 1 over [mid + 1, hi].
struct Entry {
  int i, lo, hi;
};

// n <= 2^18, so the tree has at most 19 levels and no entry index exceeds 2^19 - 1.
constexpr int kLevels = 19;
static_assert(kMaxN == 1 << (kLevels - 1), "kLevels follows from kMaxN");

Entry root() { return {1, 0, n - 1}; }

int mid(const Entry& e) { return (e.lo + e.hi) >> 1; }

Entry child(const Entry& e, bool right) {
  int middle = mid(e);
  return {2 * e.i + right, choose(right, middle + 1, e.lo), choose(right, e.hi, middle)};
}

// The entries whose segments, left to right, make up a range: those that splitting the range at
// every mid on the way down would reach. Below the entry where the range splits, each of its two
// boundaries adds at most one entry per level, so 2 * kLevels is room enough.
struct Cover {
  int entries[2 * kLevels];
  int count;
};

// Down from the root to the entry that [ql, qr] fills, or the one where it splits between the
// children. The tests use & and | so that the loop condition costs no extra branches.
Entry split_entry(int ql, int qr) {
  Entry e = root();
  int middle = mid(e);
  bool whole = (e.lo == ql) & (e.hi == qr);
  while (!whole && ((qr <= middle) | (middle < ql))) {
    e = child(e, middle < ql);
    middle = mid(e);
    whole = (e.lo == ql) & (e.hi == qr);
  }
  return e;
}

// Appends the entries that make up [ql, e.hi]. On the way down to ql, each right child passed
// by covers a part after the one below it, so those come last, in reverse order of meeting.
void add_left_part(Entry e, int ql, Cover& cover) {
  int after[kLevels];
  int count = 0;
  while (e.lo != ql) {
    bool left = ql <= mid(e);
    after[count] = 2 * e.i + 1;
    prefetch_entry(2 * e.i + 1);
    count += left;
    e = child(e, !left);
  }
  cover.entries[cover.count++] = e.i;
  while (count > 0) cover.entries[cover.count++] = after[--count];
}

// Appends the entries that make up [e.lo, qr]. On the way down to qr, each left child passed by
// covers a part before the one below it, so those come first, in order of meeting.
void add_right_part(Entry e, int qr, Cover& cover) {
  while (e.hi != qr) {
    bool right = mid(e) < qr;
    cover.entries[cover.count] = 2 * e.i;
    prefetch_entry(2 * e.i);
    cover.count += right;
    e = child(e, right);
  }
  cover.entries[cover.count++] = e.i;
}

// The cover of positions ql..qr, 0 <= ql <= qr < n, found in one pass down each boundary.
Cover cover_of(int ql, int qr) {
  assert(0 <= ql && ql <= qr && qr < n);
  Cover cover;
  cover.count = 0;
  Entry top = split_entry(ql, qr);
  if ((top.lo == ql) & (top.hi == qr)) {
    cover.entries[cover.count++] = top.i;
  } else {
    add_left_part(child(top, false), ql, cover);
    add_right_part(child(top, true), qr, cover);
  }
  return cover;
}
// ---- end of twin: tree-entries-and-cover ----

void build(const Entry& e) {
  if (e.lo == e.hi) {
    cur[e.lo] = a[e.lo];
    lane_tree[e.i] = leaf(a[e.lo]);
    return;
  }
  build(child(e, false));
  build(child(e, true));
  lane_tree[e.i] = compose(lane_tree[2 * e.i], lane_tree[2 * e.i + 1]);
}

// Sets position pos to value and recomposes the entries above it. The way down loads each
// sibling as it passes, so those loads overlap; the way up, from child i to parent i / 2,
// composes in registers.
void update(int pos, int value) {
  LaneMap sibling[kLevels];
  int depth = 0;
  Entry e = root();
  while (e.lo != e.hi) {
    e = child(e, mid(e) < pos);
    sibling[depth++] = lane_tree[e.i ^ 1];
  }
  cur[e.lo] = value;
  LaneMap below = lane_tree[e.i] = leaf(value);
  for (int i = e.i; i > 1; i /= 2) {
    // A right child (odd i) comes after its sibling.
    bool right = i & 1;
    LaneMap other = sibling[--depth];
    LaneMap first{choose(right, other.out0, below.out0), choose(right, other.out1, below.out1)};
    LaneMap second{choose(right, below.out0, other.out0), choose(right, below.out1, other.out1)};
    below = lane_tree[i / 2] = compose(first, second);
  }
}

// The value that leaves positions ql..qr (0 <= ql <= qr < n) when v enters them: v carried
// through the lane maps of the cover in order, which is the same as through their composition.
std::uint32_t query(int ql, int qr, std::uint32_t v) {
  Cover cover = cover_of(ql, qr);
  for (int c = 0; c < cover.count; ++c) v = apply(lane_tree[cover.entries[c]], v);
  return v;
}

// 2^k - 1, on 32 unsigned bits so that k = 31 is well defined.
std::uint32_t mask() { return (std::uint32_t{1} << k) - 1; }

int masked(std::uint32_t v) { return static_cast<int>(v & mask()); }

// ---- twin: operations-and-io, also in nand_d.cpp; kept identical by the twins test ----
bool in_range(int x) { return 1 <= x && x <= n; }

// The test case's operations in input order: t = 1 assigns, t = 2 appends an answer, any other
// t does nothing, and so does an x outside 1..n or a query with y > n.
template <class Assign, class Answer>
std::vector<int> run_operations(Assign assign, Answer answer) {
  std::vector<int> answers;
  for (int j = 0; j < m; ++j) {
    int t = op_type[j], x = op_x[j], y = op_y[j];
    if (!in_range(x)) continue;
    if (t == 1) {
      assign(x, y);
    } else if (t == 2 && y <= n) {
      answers.push_back(answer(x, y));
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
// ---- end of twin: operations-and-io ----

// Positions x..y-1 are the elements x+1..y; y <= x leaves only a_x.
int tree_answer(int x, int y) {
  std::uint32_t v = static_cast<std::uint32_t>(cur[x - 1]);
  return masked(y > x ? query(x, y - 1, v) : v);
}

// Each variant calls one of the two solvers (see solve below).
[[maybe_unused]] std::vector<int> solve_tree() {
  build(root());
  return run_operations([](int x, int y) { update(x - 1, y); }, tree_answer);
}

// nand_c's working copy of the values, filled afresh from `a` by every test case.
int w[kMaxN];

int direct_answer(int x, int y) {
  std::uint32_t v = static_cast<std::uint32_t>(w[x - 1]);
  for (int p = x; p < y; ++p) v = ~(v & static_cast<std::uint32_t>(w[p]));
  return masked(v);
}

[[maybe_unused]] std::vector<int> solve_direct() {
  for (int i = 0; i < n; ++i) w[i] = a[i];
  return run_operations([](int x, int y) { w[x - 1] = y; }, direct_answer);
}

std::vector<int> solve() {
  if constexpr (kUseLaneTree) {
    return solve_tree();
  } else {
    return solve_direct();
  }
}

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  while (read_test_case()) print_answers(solve());
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
