// different_a: the largest number of distinct values in a window of k consecutive positions
// inside a range, under point assignments, answered as each query comes.
//
// Reads "different.in": n q k by stream extraction, then the n values with "%d" and the q
// operations with "%d%d%d" from the same input. t = 1 assigns value y to position x; any other t
// asks for the range x..y, written to "different.out" at once with "%d\n": the largest distinct
// count among the windows that lie wholly inside x..y, or -1000000000 when none does.
//
// Window s (0-based start, 0 <= s <= n - k) is leaf size + s of MaxAddTree, which keeps every
// window's distinct count under lazy range addition and answers range maxima. occurrences(v)
// keeps the positions holding v in order; an assignment finds from a position's neighbours in
// its old and new value's sets exactly the windows whose count it changes. The array starts all
// 0 with every position in occurrences(0), and the values read are applied to it as
// assignments.
//
// Choices made for speed, none of them visible in the output: the tree is walked from its
// boundary leaves up, without pushes; the array is read whole before it is applied, so that the
// set each value goes to is prefetched a few positions ahead, and while it is applied the count
// changes are gathered in a difference array and the tree is built from them afterwards; the
// sets are built on first use, take their nodes from a static pool and are never destroyed;
// the operation after the current one is read ahead so that its first entries can be
// prefetched.
//
// Outside the data model: n outside 0..2^20, q < 0 or k outside 1..n + 1 writes nothing; an
// assignment to a position outside 1..n or of a value outside 0..1,000,000 does nothing; a query
// counts only the windows that lie inside the array as well, so x < 1 or y > n narrows it; the
// run ends at the first number that cannot be read.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <new>
#include <set>
#include <vector>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 1 << 20;
constexpr int kMaxValue = 1000000;
// The maximum of no windows. A real window's count is at least 1, and a spare leaf, which
// stands for no window, starts here and only ever gains the distinct count of the positions its
// start reaches before the array ends, so it never decides a maximum over real windows.
constexpr int kNoWindow = -1000000000;

int n, q, k;
int a[kMaxN];

// Leaves size..2*size-1, window s at leaf size + s; node i covers [lo, hi] in leaf numbers and
// splits at mid = (lo + hi) / 2, so with a power-of-two size a node's leaves are the aligned
// block that halving leaf numbers leads to it from. Invariant for an internal node i:
// val[i] = lazy[i] + max(val[2i], val[2i + 1]), and a leaf's lazy stays 0; the true maximum
// below i is val[i] plus the lazy of i's strict ancestors. Adding to every leaf below a node
// adds to their maximum alike, so an addition that covers a node whole stops there and nothing
// is ever pushed down: an operation walks up from its two boundary leaves.
//
// Every range add moves an entry by at most 1, and a run makes at most 2 (n + q) of them, so
// the entries stay far inside 32 bits for any file of a size that can be read.
struct MaxAddTree {
  int size;
  int val[2 * kMaxN];
  int lazy[2 * kMaxN];
};

MaxAddTree tree;

// Builds the tree over `windows` windows whose counts are leaf_value(s) (spare leaves too).
template <class LeafValue>
void build(int windows, LeafValue leaf_value) {
  tree.size = 1;
  while (windows > tree.size) tree.size *= 2;
  for (int s = 0; s < tree.size; ++s) tree.val[tree.size + s] = leaf_value(s);
  for (int i = tree.size - 1; i >= 1; --i) tree.val[i] = std::max(tree.val[2 * i], tree.val[2 * i + 1]);
}

void recompute(int node) {
  tree.val[node] = tree.lazy[node] + std::max(tree.val[2 * node], tree.val[2 * node + 1]);
}

// Adds delta to leaves ql..qr, clipped to the root's range.
void range_add(int ql, int qr, int delta) {
  ql = std::max(ql, tree.size);
  qr = std::min(qr, 2 * tree.size - 1);
  if (ql > qr) return;
  // The nodes that cover [ql, qr] whole with a parent that does not, level by level.
  for (int l = ql, r = qr + 1; l < r; l >>= 1, r >>= 1) {
    if (l & 1) {
      tree.val[l] += delta;
      if (l < tree.size) tree.lazy[l] += delta;
      ++l;
    }
    if (r & 1) {
      --r;
      tree.val[r] += delta;
      if (r < tree.size) tree.lazy[r] += delta;
    }
  }
  // Each of those nodes has a parent above ql or qr; those are recomputed from the bottom.
  for (int l = ql >> 1, r = qr >> 1; l >= 1; l >>= 1, r >>= 1) {
    recompute(l);
    if (r != l) recompute(r);
  }
}

// The largest value among leaves ql..qr (size <= ql <= qr < 2 * size). A node taken on the
// left at some level is a child of ql's ancestor one level up (on the right, of qr's), so each
// side's maximum gains the lazy of that side's ancestor as the walk climbs past it.
int range_max(int ql, int qr) {
  int left = kNoWindow, right = kNoWindow;
  int l = ql, r = qr + 1;  // the nodes [l, r) of this level are still to be taken
  for (int up_l = ql, up_r = qr; up_l > 1;) {
    if (l < r) {
      if (l & 1) left = std::max(left, tree.val[l++]);
      if (r & 1) right = std::max(right, tree.val[--r]);
      l >>= 1;
      r >>= 1;
    }
    up_l >>= 1;
    up_r >>= 1;
    left += tree.lazy[up_l];
    right += tree.lazy[up_r];
  }
  // What is left at the root's level is the root itself, whose value is its true maximum.
  if (l < r) left = std::max(left, tree.val[1]);
  return std::max(left, right);
}

// The nodes of every position set come from one static block. A position is in exactly one
// set at a time and an assignment erases before it inserts, so at most kMaxN nodes are ever in
// use; a freed slot is handed out again before a new one.
template <class T>
struct NodePool {
  using value_type = T;
  NodePool() = default;
  template <class U>
  NodePool(const NodePool<U>&) {}

  T* allocate(std::size_t) {
    int slot = free_count > 0 ? free_slots[--free_count] : used++;
    return reinterpret_cast<T*>(storage[slot]);
  }
  void deallocate(T* node, std::size_t) {
    free_slots[free_count++] = static_cast<int>(reinterpret_cast<unsigned char(*)[sizeof(T)]>(node) - storage);
  }

  alignas(T) inline static unsigned char storage[kMaxN][sizeof(T)];
  inline static int free_slots[kMaxN];
  inline static int used, free_count;
};

template <class T, class U>
bool operator==(const NodePool<T>&, const NodePool<U>&) { return true; }
template <class T, class U>
bool operator!=(const NodePool<T>&, const NodePool<U>&) { return false; }

using PositionSet = std::set<int, std::less<int>, NodePool<int>>;

// occurrences(v): the positions holding v, in ascending order. Each value's set is built the
// first time the value is met, in the next free entry of set_slots, and set_of[v] is 1 + its
// slot (0: not built yet). Building all 1,000,001 sets up front would write 48 MiB before the
// first number is read; built in the order they are met, the sets in use lie close together.
// None is ever destroyed: their nodes are in the pool, so nothing of theirs is on the heap, and
// walking every node at exit would cost about as much as an assignment per position.
alignas(PositionSet) unsigned char set_slots[kMaxValue + 1][sizeof(PositionSet)];
int slots_used;
int set_of[kMaxValue + 1];

PositionSet& occurrences(int v) {
  if (set_of[v] == 0) {
    new (set_slots[slots_used]) PositionSet;
    set_of[v] = ++slots_used;
  }
  return *std::launder(reinterpret_cast<PositionSet*>(set_slots[set_of[v] - 1]));
}

// where[p]: p's entry in occurrences(a[p]), so that leaving a value needs no search.
std::vector<PositionSet::iterator> where;
// While the array is applied, the changes of the window counts are gathered here, as differences
// over window starts 0..n, and the tree is built from them once the array is complete.
bool loading;
int load_delta[kMaxN + 1];

// The array as read, before it is applied.
int initial[kMaxN];

bool in_table(int value) { return 0 <= value && value <= kMaxValue; }

struct Windows {
  int lo, hi;  // window starts lo..hi; none when hi < lo
};

// The windows that contain p and neither pred nor succ, p's neighbours among the positions of
// its value (-n and 2n where it has none).
Windows affected_windows(int p, int pred, int succ) {
  return {std::max({p - k + 1, 0, pred + 1}), std::min(p, succ - k)};
}

int position_before(const PositionSet& positions, PositionSet::iterator at) {
  return at == positions.begin() ? -n : *std::prev(at);
}

int position_at(const PositionSet& positions, PositionSet::iterator at) {
  return at == positions.end() ? 2 * n : *at;
}

// The last entry is tested first: stepping from it to the end climbs the whole right spine,
// and while the array is applied every insert is a last entry.
int position_after(const PositionSet& positions, PositionSet::iterator at) {
  return at == std::prev(positions.end()) ? 2 * n : *std::next(at);
}

// Starts beyond the last window fall on spare leaves or past the root's range, which clips.
void add_windows(Windows w, int delta) {
  if (w.lo > w.hi) return;
  if (loading) {
    load_delta[w.lo] += delta;
    load_delta[w.hi + 1] -= delta;
  } else {
    range_add(tree.size + w.lo, tree.size + w.hi, delta);
  }
}

void assign(int p, int value) {
  int old = a[p];
  if (old == value) return;
  // Once p is out, its neighbours in the old set are the entry after it and the one before.
  PositionSet& from = occurrences(old);
  PositionSet::iterator after = from.erase(where[p]);
  add_windows(affected_windows(p, position_before(from, after), position_at(from, after)), -1);
  // While the array is applied, p is above every position held by another value, so the hint
  // makes those inserts constant-time.
  PositionSet& to = occurrences(value);
  PositionSet::iterator at = where[p] = loading ? to.insert(to.end(), p) : to.insert(p).first;
  add_windows(affected_windows(p, position_before(to, at), position_after(to, at)), +1);
  a[p] = value;
}

struct Operation {
  int t, x, y;
};

bool read_operation(Operation& op) { return std::scanf("%d%d%d", &op.t, &op.x, &op.y) == 3; }

// An assignment inside the data model; the others do nothing.
bool is_assignment(const Operation& op) {
  return op.t == 1 && 1 <= op.x && op.x <= n && in_table(op.y);
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("different.in", "r", stdin) || !std::freopen("different.out", "w", stdout)) {
    return;
  }
  if (!(std::cin >> n >> q >> k) || n < 0 || n > kMaxN || q < 0 || k < 1 || k > n + 1) return;

  // Every position starts at 0, so every window holds one distinct value; hi <= p < n in
  // every window range, so the starts at n and above never change.
  int windows = n - k + 1;
  where.resize(static_cast<std::size_t>(n));
  PositionSet& zeros = occurrences(0);
  for (int p = 0; p < n; ++p) where[p] = zeros.insert(zeros.end(), p);
  for (int p = 0; p < n; ++p) {
    if (std::scanf("%d", &initial[p]) != 1) return;
  }
  // With the whole array at hand, the set a value goes to is fetched a few positions early.
  loading = true;
  for (int p = 0; p < n; ++p) {
    if (p + 16 < n && in_table(initial[p + 16])) __builtin_prefetch(&set_of[initial[p + 16]]);
    if (p + 8 < n && in_table(initial[p + 8]) && set_of[initial[p + 8]] != 0) {
      __builtin_prefetch(set_slots[set_of[initial[p + 8]] - 1]);
    }
    if (in_table(initial[p])) assign(p, initial[p]);
  }
  loading = false;
  int change = 0;
  build(windows, [&](int s) {
    if (s < n) change += load_delta[s];
    return (s < windows ? 1 : kNoWindow) + change;
  });

  // Each operation is read before the one ahead of it is carried out, so that the first entries
  // an assignment reads are already on their way to the cache when its turn comes.
  Operation op{}, next{};
  if (q > 0 && !read_operation(op)) return;
  for (int j = 0; j < q; ++j) {
    bool more = j + 1 < q && read_operation(next);
    if (more && is_assignment(next)) {
      __builtin_prefetch(&a[next.x - 1]);
      __builtin_prefetch(&where[static_cast<std::size_t>(next.x - 1)]);
      __builtin_prefetch(&set_of[next.y]);
      __builtin_prefetch(&tree.val[tree.size + next.x - 1]);
    }
    if (op.t == 1) {
      if (is_assignment(op)) assign(op.x - 1, op.y);
    } else {
      // Window starts x - 1 .. y - k, taken in 64 bits since x and y are as read.
      long long first = std::max(static_cast<long long>(op.x) - 1, 0LL);
      long long last = std::min(static_cast<long long>(op.y) - k, static_cast<long long>(windows) - 1);
      int answer = kNoWindow;
      if (first <= last) {
        answer = range_max(tree.size + static_cast<int>(first), tree.size + static_cast<int>(last));
      }
      std::printf("%d\n", answer);
    }
    if (!more) return;
    op = next;
  }
}

int main() { platform::run_with_main_stack(main_flow); }
