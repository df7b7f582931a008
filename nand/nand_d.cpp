// nand_d: the NAND fold of a range under point assignments, one segment tree per bit.
//
// Reads "nand.in" test case after test case and writes each test case's answers to "nand.out"
// after its last operation, like nand_b. The lanes of the fold are independent, so bit j of an
// answer comes from segment tree j alone, whose nodes hold the bit that leaves their segment for
// each entering bit. Only trees 0..k-1 are built, updated and read.
//
// Every tree has the same shape, so one walk visits the same entries in all of them: entry i of
// the 31 trees is stored side by side in one 64-byte line, and the walk combines or reads the
// trees there four at a time, in one 64-bit word, each tree threading its own entering bit from
// the left part of a range to the right part. The trees past k in the last word of four are
// carried along and never reach an answer.
//
// Assignments write into `a`, so when the file ends inside a test case, the values that were
// not read keep the values an earlier test case left there, assignments included.
//
// Outside the limits below: a header with n, m or k out of range ends the run as an unreadable
// header does, and an operation with x outside 1..n, or a query with y > n, does nothing.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 262144;
constexpr int kMaxM = 262144;
constexpr int kTrees = 31;

int n, m, k;
int a[kMaxN];  // current values
int op_type[kMaxM], op_x[kMaxM], op_y[kMaxM];

// The bit that leaves a segment when 0 or 1 enters it.
struct BitNode {
  std::uint8_t out0, out1;
};

// bit_trees[i][j] is entry i of tree j; column 31 only pads the row to 64 bytes. Entry 1 covers
// positions 0..n-1 and entry i over [lo, hi] splits at mid = (lo + hi) >> 1, as in nand_b.
alignas(64) BitNode bit_trees[2 * kMaxN][kTrees + 1];

// Four trees' nodes of one entry as one word: tree 4g + t in bits 16t..16t+15, out0 in the low
// byte and out1 in the high byte, as the bytes lie in memory on a little-endian machine. An
// entering bit per tree is held the same way, as 0 or 1 in the low byte of its 16 bits.
using Quad = std::uint64_t;
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "Quad assumes little-endian bytes");
static_assert(sizeof(BitNode) == 2, "four BitNodes make one Quad");

constexpr Quad kLowBytes = 0x00FF00FF00FF00FF;

// Where tree j's 16 bits start in word j / 4.
int lane_shift(int j) { return 16 * (j % 4); }

int groups;  // words of four trees in use: ceil(k / 4)

Quad load(int i, int g) {
  Quad quad;
  std::memcpy(&quad, &bit_trees[i][4 * g], sizeof quad);
  return quad;
}

void store(int i, int g, Quad quad) { std::memcpy(&bit_trees[i][4 * g], &quad, sizeof quad); }

// For each of the four trees, the bit that leaves its node when the given bit enters: out1 where
// the entering bit is 1, out0 where it is 0. Multiplying by 0xFF turns each entering 1 into a
// mask of its lane's low byte, with no carry into the next lane.
Quad pass(Quad nodes, Quad entering) {
  Quad out0 = nodes & kLowBytes, out1 = (nodes >> 8) & kLowBytes;
  return out0 ^ ((out0 ^ out1) & (entering * 0xFF));
}

std::uint8_t bit(int value, int j) { return static_cast<std::uint8_t>((value >> j) & 1); }

// The leaf for an element whose bit is b: 0 NAND b is 1, 1 NAND b is NOT b.
void make_leaf(int i, int value) {
  for (int j = 0; j < 4 * groups; ++j) {
    bit_trees[i][j] = {1, static_cast<std::uint8_t>(1 ^ bit(value, j))};
  }
}

// Entry i is its left child followed by its right: each of its out bits is the right child's
// out bit selected by the left child's.
void combine(int i) {
  for (int g = 0; g < groups; ++g) {
    Quad left = load(2 * i, g), right = load(2 * i + 1, g);
    Quad out0 = pass(right, left & kLowBytes), out1 = pass(right, (left >> 8) & kLowBytes);
    store(i, g, out0 | out1 << 8);
  }
}

void build(int i, int lo, int hi) {
  if (lo == hi) {
    make_leaf(i, a[lo]);
    return;
  }
  int mid = (lo + hi) >> 1;
  build(2 * i, lo, mid);
  build(2 * i + 1, mid + 1, hi);
  combine(i);
}

// c ? if_true : if_false without a branch: which side of a node a position lies on is as good
// as random, so a branch there would be mispredicted half the time.
int choose(bool c, int if_true, int if_false) {
  int all = -static_cast<int>(c);
  return (if_true & all) | (if_false & ~all);
}

// Makes the leaf at pos afresh from `a` and recombines the entries above it, from child i up to
// parent i / 2.
void update(int pos) {
  int i = 1, lo = 0, hi = n - 1;
  while (lo != hi) {
    int mid = (lo + hi) >> 1;
    bool right = mid < pos;
    i = 2 * i + right;
    __builtin_prefetch(bit_trees[i ^ 1]);
    lo = choose(right, mid + 1, lo);
    hi = choose(right, hi, mid);
  }
  make_leaf(i, a[lo]);
  for (i /= 2; i >= 1; i /= 2) combine(i);
}

// Passes each tree's entering bit through entry i of that tree.
void pass_entry(int i, Quad* bits) {
  for (int g = 0; g < groups; ++g) bits[g] = pass(load(i, g), bits[g]);
}

// Replaces each tree's entering bit by the bit that leaves positions ql..qr (0 <= ql <= qr < n)
// of that tree.
//
// Passes the bits through the entries that splitting [ql, qr] at every mid on the way down would
// reach, left to right, so each tree threads its bit from the left part of the range to the
// right part. They are found in one pass down each boundary of the range; at most 2 * 19.
void query(int ql, int qr, Quad* bits) {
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
  if (whole) return pass_entry(i, bits);

  // [ql, mid] in the left child: the right siblings met on the way down to ql come after the
  // part below them, so they are passed in reverse order of meeting.
  int after_left[20];
  int count = 0;
  int j = 2 * i, jlo = lo, jhi = mid;
  while (jlo != ql) {
    int jmid = (jlo + jhi) >> 1;
    bool left = ql <= jmid;
    after_left[count] = 2 * j + 1;
    __builtin_prefetch(bit_trees[2 * j + 1]);
    count += left;
    j = 2 * j + !left;
    jlo = choose(left, jlo, jmid + 1);
    jhi = choose(left, jmid, jhi);
  }
  pass_entry(j, bits);
  while (count > 0) pass_entry(after_left[--count], bits);

  // [mid + 1, qr] in the right child: the left siblings met on the way down come first.
  int before_right[20];
  count = 0;
  j = 2 * i + 1, jlo = mid + 1, jhi = hi;
  while (jhi != qr) {
    int jmid = (jlo + jhi) >> 1;
    bool right = jmid < qr;
    before_right[count] = 2 * j;
    __builtin_prefetch(bit_trees[2 * j]);
    count += right;
    j = 2 * j + right;
    jlo = choose(right, jmid + 1, jlo);
    jhi = choose(right, jhi, jmid);
  }
  for (int c = 0; c < count; ++c) pass_entry(before_right[c], bits);
  pass_entry(j, bits);
}

bool in_range(int x) { return 1 <= x && x <= n; }

std::vector<int> solve_bits() {
  std::vector<int> answers;
  groups = (k + 3) / 4;
  if (k > 0) build(1, 0, n - 1);
  for (int op = 0; op < m; ++op) {
    int t = op_type[op], x = op_x[op], y = op_y[op];
    if (!in_range(x)) continue;
    if (t == 1) {
      a[x - 1] = y;
      if (k > 0) update(x - 1);
    } else if (t == 2 && y <= n) {
      // Each tree's entering bit is its bit of a_x, the fold's starting value.
      Quad bits[8] = {};
      for (int j = 0; j < k; ++j) bits[j / 4] |= Quad{bit(a[x - 1], j)} << lane_shift(j);
      // Positions x..y-1 are the elements x+1..y; y <= x leaves only a_x.
      if (y > x) query(x, y - 1, bits);
      int result = 0;
      for (int j = 0; j < k; ++j) result |= static_cast<int>(bits[j / 4] >> lane_shift(j) & 1) << j;
      answers.push_back(result);
    }
  }
  return answers;
}

// Only the header read is tested; later reads that fail leave their entries as they were.
bool read_test_case() {
  if (std::scanf("%d%d%d", &n, &m, &k) != 3) return false;
  if (n < 1 || n > kMaxN || m < 0 || m > kMaxM || k < 0 || k > kTrees) return false;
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
  while (read_test_case()) print_answers(solve_bits());
}

int main() { platform::run_with_main_stack(main_flow); }
