// nand_d: the NAND fold of a range under point assignments, in its low k bits, by bit trees.
// Reads "nand.in" test case after test case and writes each test case's answers to "nand.out"
// after its last operation, as nand_b does. The lanes of the fold are independent, so bit j of
// an answer comes from segment tree j alone, whose entries (BitNode) hold the bit that leaves
// their segment when 0 or 1 enters it; only trees 0..k-1 are built, updated and read.
// The trees are not kept as one table per tree but entry by entry, in one table `bit_trees`:
// bit_trees[i] holds entry i of all 31 trees side by side in one 64-byte cache line (32 columns
// of two bytes, the last one padding). All trees have the same shape, so an operation visits the
// same entries in each of them: stored tree by tree, 1 MiB apart, each step of a build, an update
// or a query would touch k lines, one per tree; stored entry by entry it touches one, and one
// 64-bit word (Quad) combines or reads four trees at once. So one walk serves all trees: a query
// finds the cover of its range once and passes every tree's bit through the cover's entries in
// order, left part first, which leaves each tree the bit that a walk of that tree alone would.
// Time: O(k n) to build per test case, O(k log n) per operation. Memory: static tables, 32 MiB
// of trees and 4 MiB of values and operations.
// Outside the data model: a header with n, m or k out of range ends the run as an unreadable
// header does; an operation with x outside 1..n, or a query with y > n, does nothing.
// Tested: the cases in tests/ (all/, nand_bcd/, outside/, nand_d/outside/), the hostile files,
// and stress runs against nand_b and nand_c on generated files.
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "main_stack.h"

// Quad below reads four two-byte BitNodes as one 64-bit word, node j of the four in bits
// 16j..16j+15: that is where memcpy puts them only on a little-endian machine.
#if !defined(__BYTE_ORDER__) || !defined(__ORDER_LITTLE_ENDIAN__) || \
    __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "nand_d needs a little-endian byte order (four BitNodes are read as one 64-bit word)"
#endif

namespace {

constexpr int kMaxN = 262144;
constexpr int kMaxM = 262144;
constexpr int kTrees = 31;  // one per bit of an answer, so k <= 31
constexpr int kMaxK = kTrees;

int n, m, k;
// The current values: assignments write here, so when the file ends inside a test case, the
// values not read keep what an earlier test case left there, its assignments included.
int a[kMaxN];
int op_type[kMaxM], op_x[kMaxM], op_y[kMaxM];

// The bit that leaves a segment when 0 or 1 enters it.
struct BitNode {
  std::uint8_t out0, out1;
};

// Four trees' nodes of one entry make one 64-bit word, so that one word operation combines or
// reads four trees; eight words hold all 31 trees.
constexpr int kTreesPerQuad = 4;
constexpr int kQuads = (kTrees + kTreesPerQuad - 1) / kTreesPerQuad;

// bit_trees[i][j] is entry i of tree j, entry by entry as the header says; column 31 only pads
// entry i to its 64-byte cache line.
alignas(64) BitNode bit_trees[2 * kMaxN][kTreesPerQuad * kQuads];
static_assert(sizeof bit_trees[0] == 64, "an entry of all trees fills one cache line");

// Starts loading entry i, which this operation reads further on, while the walk goes on; a hint
// that changes no value. At -O2 each call stays in the code as one prefetch instruction.
void prefetch_entry(int i) { __builtin_prefetch(bit_trees[i]); }

// ---- twin: tree-entries-and-cover, also in nand_bc.cpp; kept identical by the twins test ----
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

// Tree 4g + t of entry i in bits 16t..16t+15 of word g, out0 in the low byte and out1 in the
// high one. An entering bit per tree is held the same way, as 0 or 1 in its low byte.
using Quad = std::uint64_t;
static_assert(sizeof(BitNode) == 2, "four BitNodes make one Quad");

constexpr Quad kLowBytes = 0x00FF00FF00FF00FF;

// Where tree j's 16 bits start in word j / kTreesPerQuad.
int lane_shift(int j) { return 16 * (j % kTreesPerQuad); }

// Words in use by this test case: ceil(k / 4). The trees past k in the last of them are
// carried along and never reach an answer.
int quads;

Quad load(int i, int g) {
  Quad quad;
  std::memcpy(&quad, &bit_trees[i][kTreesPerQuad * g], sizeof quad);
  return quad;
}

void store(int i, int g, Quad quad) {
  std::memcpy(&bit_trees[i][kTreesPerQuad * g], &quad, sizeof quad);
}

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
  for (int j = 0; j < kTreesPerQuad * quads; ++j) {
    bit_trees[i][j] = {1, static_cast<std::uint8_t>(1 ^ bit(value, j))};
  }
}

// Entry i is its left child followed by its right: each of its out bits is the right child's
// out bit selected by the left child's.
void combine(int i) {
  for (int g = 0; g < quads; ++g) {
    Quad left = load(2 * i, g), right = load(2 * i + 1, g);
    Quad out0 = pass(right, left & kLowBytes), out1 = pass(right, (left >> 8) & kLowBytes);
    store(i, g, out0 | out1 << 8);
  }
}

void build(const Entry& e) {
  if (e.lo == e.hi) {
    make_leaf(e.i, a[e.lo]);
    return;
  }
  build(child(e, false));
  build(child(e, true));
  combine(e.i);
}

// Makes the leaf at pos afresh from `a` and recombines the entries above it, from child i up to
// parent i / 2; the siblings that combining reads are fetched on the way down.
void update(int pos) {
  Entry e = root();
  while (e.lo != e.hi) {
    e = child(e, mid(e) < pos);
    prefetch_entry(e.i ^ 1);
  }
  make_leaf(e.i, a[e.lo]);
  for (int i = e.i / 2; i >= 1; i /= 2) combine(i);
}

// Passes each tree's entering bit through entry i of that tree.
void pass_entry(int i, Quad* bits) {
  for (int g = 0; g < quads; ++g) bits[g] = pass(load(i, g), bits[g]);
}

// Replaces each tree's entering bit by the bit that leaves positions ql..qr (0 <= ql <= qr < n)
// of that tree: the cover's entries in order, so each tree threads its bit from the left part of
// the range to the right part.
void query(int ql, int qr, Quad* bits) {
  Cover cover = cover_of(ql, qr);
  for (int c = 0; c < cover.count; ++c) pass_entry(cover.entries[c], bits);
}

// Each tree's entering bit is its bit of the fold's starting value.
void enter(int value, Quad* bits) {
  for (int j = 0; j < k; ++j) bits[j / kTreesPerQuad] |= Quad{bit(value, j)} << lane_shift(j);
}

int answer_of(const Quad* bits) {
  int answer = 0;
  for (int j = 0; j < k; ++j) {
    answer |= static_cast<int>(bits[j / kTreesPerQuad] >> lane_shift(j) & 1) << j;
  }
  return answer;
}

// The fold of elements x..y in its low k bits; y <= x leaves only a_x.
int fold(int x, int y) {
  Quad bits[kQuads] = {};
  enter(a[x - 1], bits);
  // Positions x..y-1 are the elements x+1..y.
  if (y > x) query(x, y - 1, bits);
  return answer_of(bits);
}

// ---- twin: operations-and-io, also in nand_bc.cpp; kept identical by the twins test ----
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

std::vector<int> solve_bits() {
  quads = (k + kTreesPerQuad - 1) / kTreesPerQuad;
  if (k > 0) build(root());
  return run_operations(
      [](int x, int y) {
        a[x - 1] = y;
        if (k > 0) update(x - 1);
      },
      fold);
}

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  while (read_test_case()) print_answers(solve_bits());
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
