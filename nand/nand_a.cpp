// nand_a: the NAND fold of a range under point assignments, answered as each query comes.
//
// Reads only the first test case of "nand.in": n m k by stream extraction, then the values with
// "%d" and the operations with "%d%d%d" from the same input. t = 1 assigns a_x = y; any other t
// asks for the fold of x..y, written to "nand.out" at once as fold AND (2^k - 1), the mask taken
// from a 64-bit shift so that k >= 32 keeps all 32 bits (and bit 31 shows as a minus sign).
//
// The tree has a power-of-two number of leaves; every node carries the fold of its own elements
// besides its lane map, so a query reads its answer from the combined node.
//
// Outside the data model: a query with x > y writes a_x AND mask, like the other nand programs;
// n outside 1..2^24, m < 0 or k outside 0..63 writes nothing; an operation with x outside 1..n
// or a query with y > n does nothing; the run ends at the first number that cannot be read.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "main_stack.h"

namespace {

// Bounds the tree at 2^25 nodes of 16 bytes, 512 MiB.
constexpr int kMaxN = 1 << 24;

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
// splits at mid = (lo + hi) / 2, so the node that covers the single leaf p is node p.
struct FoldTree {
  std::vector<FoldNode> nodes;
  int size;
};

FoldTree tree;

void update(int i, int lo, int hi, int pos, int v) {
  if (lo == hi) {
    tree.nodes[i] = leaf(v);
    return;
  }
  int mid = (lo + hi) / 2;
  if (mid < pos) {
    update(2 * i + 1, mid + 1, hi, pos, v);
  } else {
    update(2 * i, lo, mid, pos, v);
  }
  tree.nodes[i] = combine(tree.nodes[2 * i], tree.nodes[2 * i + 1]);
}

// The combined node of the leaves of [lo, hi] that lie in [ql, qr].
FoldNode query(int i, int lo, int hi, int ql, int qr) {
  if ((hi < qr ? hi : qr) < (lo > ql ? lo : ql)) return kInitial;
  if (ql <= lo && hi <= qr) return tree.nodes[i];
  int mid = (lo + hi) / 2;
  return combine(query(2 * i, lo, mid, ql, qr), query(2 * i + 1, mid + 1, hi, ql, qr));
}

}  // namespace

int main(int, char** argv) {
  platform::ensure_main_stack(argv);
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("nand.in", "r", stdin) || !std::freopen("nand.out", "w", stdout)) return 0;

  int n = 0, m = 0, k = 0;
  if (!(std::cin >> n >> m >> k) || n < 1 || n > kMaxN || m < 0 || k < 0 || k > 63) return 0;
  std::uint32_t mask = static_cast<std::uint32_t>((std::uint64_t{1} << k) - 1);

  tree.size = 1;
  while (n > tree.size) tree.size *= 2;
  tree.nodes.assign(2 * static_cast<std::size_t>(tree.size), kInitial);
  int root_lo = tree.size, root_hi = 2 * tree.size - 1;

  for (int i = 1; i <= n; ++i) {
    int v;
    if (std::scanf("%d", &v) != 1) return 0;
    update(1, root_lo, root_hi, tree.size + i - 1, v);
  }
  for (int j = 0; j < m; ++j) {
    int t, x, y;
    if (std::scanf("%d%d%d", &t, &x, &y) != 3) return 0;
    if (x < 1 || x > n) continue;
    if (t == 1) {
      update(1, root_lo, root_hi, tree.size + x - 1, y);
    } else if (y <= n) {
      // For y < x the range holds no leaf: the answer is a_x alone, read from its leaf.
      FoldNode r = y < x ? tree.nodes[tree.size + x - 1]
                         : query(1, root_lo, root_hi, tree.size + x - 1, tree.size + y - 1);
      std::printf("%d\n", static_cast<int>(static_cast<std::uint32_t>(r.fold) & mask));
    }
  }
  return 0;
}
