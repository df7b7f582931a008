// nand_d: the NAND fold of a range under point assignments, one segment tree per bit.
//
// Reads "nand.in" test case after test case and writes each test case's answers to "nand.out"
// after its last operation, like nand_b. The lanes of the fold are independent, so bit j of an
// answer comes from segment tree j alone, whose nodes hold the bit that leaves their segment for
// each entering bit. Only trees 0..k-1 are built, updated and read.
//
// Every tree has the same shape, so one walk visits the same entries in all of them: entry i of
// the 31 trees is stored side by side in one 64-byte line and the walk combines or reads all k
// trees there, each tree threading its own entering bit from the left part of a range to the
// right part.
//
// Assignments write into `a`, so when the file ends inside a test case, the values that were
// not read keep the values an earlier test case left there, assignments included.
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

std::uint8_t bit(int value, int j) { return static_cast<std::uint8_t>((value >> j) & 1); }

std::uint8_t pass(BitNode node, std::uint8_t entering) {
  return entering ? node.out1 : node.out0;
}

void make_leaf(int i, int value) {
  for (int j = 0; j < k; ++j) bit_trees[i][j] = {1, static_cast<std::uint8_t>(1 ^ bit(value, j))};
}

void combine(int i) {
  const BitNode* left = bit_trees[2 * i];
  const BitNode* right = bit_trees[2 * i + 1];
  for (int j = 0; j < k; ++j) {
    bit_trees[i][j] = {pass(right[j], left[j].out0), pass(right[j], left[j].out1)};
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

void update(int i, int lo, int hi, int pos) {
  if (lo == hi) {
    make_leaf(i, a[lo]);
    return;
  }
  int mid = (lo + hi) >> 1;
  if (mid < pos) {
    update(2 * i + 1, mid + 1, hi, pos);
  } else {
    update(2 * i, lo, mid, pos);
  }
  combine(i);
}

// Replaces each tree's entering bit bits[j] by the bit that leaves positions ql..qr; the range
// is empty or lies inside [lo, hi].
void query(int i, int lo, int hi, int ql, int qr, std::uint8_t* bits) {
  if (qr < ql) return;
  if (lo == ql && hi == qr) {
    for (int j = 0; j < k; ++j) bits[j] = pass(bit_trees[i][j], bits[j]);
    return;
  }
  int mid = (lo + hi) >> 1;
  query(2 * i, lo, mid, ql, qr < mid ? qr : mid, bits);
  query(2 * i + 1, mid + 1, hi, ql > mid + 1 ? ql : mid + 1, qr, bits);
}

bool in_range(int x) { return 1 <= x && x <= n; }

std::vector<int> solve_bits() {
  std::vector<int> answers;
  if (k > 0) build(1, 0, n - 1);
  for (int op = 0; op < m; ++op) {
    int t = op_type[op], x = op_x[op], y = op_y[op];
    if (!in_range(x)) continue;
    if (t == 1) {
      a[x - 1] = y;
      if (k > 0) update(1, 0, n - 1, x - 1);
    } else if (t == 2 && y <= n) {
      std::uint8_t bits[kTrees];
      for (int j = 0; j < k; ++j) bits[j] = bit(a[x - 1], j);
      // Positions x..y-1 are the elements x+1..y; y <= x leaves only a_x.
      if (y > x) query(1, 0, n - 1, x, y - 1, bits);
      int result = 0;
      for (int j = 0; j < k; ++j) result |= bits[j] << j;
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

int main(int, char** argv) {
  platform::ensure_main_stack(argv);
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return 0;
  while (read_test_case()) print_answers(solve_bits());
  return 0;
}
