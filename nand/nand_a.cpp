// nand_a: the NAND fold of a range under point assignments, each query answered as it comes.
// Reads the first test case of "nand.in" only: n m k by stream extraction, then the values with
// "%d" and the operations with "%d%d%d" from the same input. t = 1 assigns a_x = y; any other t
// asks for the fold of x..y, written to "nand.out" at once in its low k bits (k up to 63: from
// k = 32 on, all 32 bits, bit 31 showing as a minus sign). The values live in a power-of-two
// fold tree `tree` of FoldNodes, each a segment's fold and its lane maps, allocated for n.
// Time: O(n log n) to load, O(log n) per operation. Memory: the tree, 32 bytes per element with
// n rounded up to a power of two (8 MiB for n = 2^18).
// Outside the data model: a query with x > y writes a_x AND mask, as the other nand programs do;
// n outside 1..2^24, m < 0, k outside 0..63, or a tree too large for the memory writes nothing;
// an operation with x outside 1..n or a query with y > n does nothing; the run ends at the first
// number that cannot be read.
// Tested: the cases in tests/ (all/, nand_a/, nand_a/outside/), the hostile files, and stress
// runs against nand_b, nand_c, nand_d and the plain reference brute_a.cpp.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <new>

#include "main_stack.h"

namespace {

// Far above the file's 262144: it keeps the tree at 2^25 nodes of 16 bytes (512 MiB) and every
// node number in an int.
constexpr int kMaxN = 1 << 24;
// A walk from a leaf to the root of a tree of at most 2^24 leaves passes at most 25 levels.
constexpr int kLevels = 25;
static_assert(kMaxN == 1 << (kLevels - 1), "kLevels follows from kMaxN");

int n, m, k;
std::uint32_t mask;  // 2^k - 1 from a 64-bit shift, of which the low 32 bits are used

struct FoldNode {
  bool empty;
  std::int32_t fold;
  std::uint32_t out0, out1;
};

constexpr FoldNode kInitial{true, 0, 0, 0};

std::uint32_t apply(const FoldNode& node, std::uint32_t v) {
  return (v & node.out1) | (~v & node.out0);
}

FoldNode leaf(int v) {
  return {false, v, ~std::uint32_t{0}, ~static_cast<std::uint32_t>(v)};
}

FoldNode combine(const FoldNode& left, const FoldNode& right) {
  if (left.empty) return right;
  if (right.empty) return left;
  return {false, static_cast<std::int32_t>(apply(right, static_cast<std::uint32_t>(left.fold))),
          apply(right, left.out0), apply(right, left.out1)};
}

// Leaves size..2*size-1, element i at leaf size+i-1; node i covers [lo, hi] in leaf numbers and
// splits at mid = (lo + hi) / 2, so the node that covers the single leaf p is node p. The nodes
// are allocated once, before the values are read, and released at the end.
struct FoldTree {
  FoldNode* nodes;
  int size;
};

FoldTree tree;

// size: 1 when n < 2, otherwise the smallest power of two that is at least n. False when the
// memory for the tree is not there.
bool allocate_tree() {
  tree.size = 1;
  while (n > tree.size) tree.size *= 2;
  std::size_t count = 2 * static_cast<std::size_t>(tree.size);
  tree.nodes = new (std::nothrow) FoldNode[count];
  if (tree.nodes == nullptr) return false;
  std::fill_n(tree.nodes, count, kInitial);
  return true;
}

void release_tree() { delete[] tree.nodes; }

// Leaf pos becomes the leaf of v, and every node above it is combined afresh: the nodes that a
// walk down from the root to leaf pos passes, visited from the bottom. The node just combined
// stays in registers; only its sibling is loaded.
void update(int pos, int v) {
  FoldNode below = tree.nodes[pos] = leaf(v);
  for (int i = pos; i > 1; i /= 2) {
    below = i & 1 ? combine(tree.nodes[i - 1], below) : combine(below, tree.nodes[i + 1]);
    tree.nodes[i / 2] = below;
  }
}

// c ? if_true : if_false without a branch: whether a range boundary takes a node is as good as
// random, so a branch there would be mispredicted half the time. (The same helper as in
// nand_bc.cpp and nand_d.cpp.)
template <class T>
T choose(bool c, T if_true, T if_false) {
  T all = static_cast<T>(T{0} - static_cast<T>(c));
  return (if_true & all) | (if_false & ~all);
}

// Applies node's lane map to v when take is set; passes v through otherwise.
std::uint32_t apply_if(bool take, const FoldNode& node, std::uint32_t v) {
  return (v & choose(take, node.out1, ~0u)) | (~v & choose(take, node.out0, 0u));
}

// The fold of leaves ql..qr (size <= ql <= qr < 2 * size, none of them empty): the fold of the
// first, then the lane maps of the nodes that cover the rest, applied in order. Those nodes are
// the ones the recursive split into halves would combine, met here from the bottom up: the left
// boundary's in order, the right boundary's in reverse, kept until the end. At most one of
// those per level.
std::int32_t query(int ql, int qr) {
  assert(tree.size <= ql && ql <= qr && qr < 2 * tree.size);
  assert(!tree.nodes[ql].empty && !tree.nodes[qr].empty);  // and so are the leaves between
  std::uint32_t v = static_cast<std::uint32_t>(tree.nodes[ql].fold);
  FoldNode from_right[kLevels];
  int count = 0;
  for (int lo = ql + 1, hi = qr + 1; lo < hi; lo /= 2, hi /= 2) {
    bool take_lo = lo & 1, take_hi = hi & 1;
    v = apply_if(take_lo, tree.nodes[lo], v);
    lo += take_lo;
    hi -= take_hi;
    from_right[count] = tree.nodes[hi - 1 + take_hi];
    count += take_hi;
  }
  while (count > 0) v = apply(from_right[--count], v);
  return static_cast<std::int32_t>(v);
}

bool read_header() {
  if (!(std::cin >> n >> m >> k) || n < 1 || n > kMaxN || m < 0 || k < 0 || k > 63) return false;
  mask = static_cast<std::uint32_t>((std::uint64_t{1} << k) - 1);
  return true;
}

// One point update per element, as they are read.
bool load_values() {
  for (int i = 1; i <= n; ++i) {
    int v;
    if (std::scanf("%d", &v) != 1) return false;
    update(tree.size + i - 1, v);
  }
  return true;
}

// The fold of elements x..y AND mask; for y < x the range holds no leaf, and the answer is a_x
// alone, as for x = y.
int answer(int x, int y) {
  std::int32_t fold = query(tree.size + x - 1, tree.size + (y < x ? x : y) - 1);
  return static_cast<int>(static_cast<std::uint32_t>(fold) & mask);
}

void run_operations() {
  for (int j = 0; j < m; ++j) {
    int t, x, y;
    if (std::scanf("%d%d%d", &t, &x, &y) != 3) return;
    if (x < 1 || x > n) continue;
    if (t == 1) {
      update(tree.size + x - 1, y);
    } else if (y <= n) {
      std::printf("%d\n", answer(x, y));
    }
  }
}

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return;
  if (!read_header() || !allocate_tree()) return;
  if (load_values()) run_operations();
  release_tree();
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
