// different_a: the largest number of distinct values in a window of k consecutive positions
// inside a range, under point assignments, answered as each query comes.
// Reads "different.in" (n q k by stream extraction, then n values with "%d" and q operations
// with "%d%d%d"); t = 1 assigns value y to position x, any other t writes "%d\n" to
// "different.out": the largest distinct count of a window inside x..y, or -1000000000 if none.
// The windows' distinct counts are the leaves of a max-add tree (`tree`); `occurrences` holds
// every value's ascending positions (position_sets.h), whose neighbours of p give the windows
// that an assignment at p changes.
// Time: O(n) to load; a query O(log n); an assignment O(log n) in the tree and, in the position
// sets, a binary search of at most 511 positions or a scan of a few blocks of 64, at worst (a
// summary turned into an array) 255 such blocks. Memory: 44 MiB of static tables, sized for n = 2^20.
// Outside the data model: n outside 0..2^20, q < 0 or k outside 1..n + 1 writes nothing; an
// assignment to a position outside 1..n or of a value outside 0..1,000,000 (also in the array)
// does nothing; x < 1 or y > n narrows a query to the array; a number that cannot be read ends it.
// Tested: cases, hostile files and stress runs against different_b and the brute, also for the
// build without vector instructions (different_a_plain); the position sets alone against
// std::set (occurrences_stress); a run at n = 2^20 within 64 MiB of address space.
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <iostream>

#include "main_stack.h"
#include "position_sets.h"

#if !defined(DIFFERENT_A_VECTOR_SCAN) || (DIFFERENT_A_VECTOR_SCAN != 0 && DIFFERENT_A_VECTOR_SCAN != 1)
#error "DIFFERENT_A_VECTOR_SCAN must be 1 (scan with SSE2 where the target has it) or 0 (plain loop)"
#endif

namespace {

constexpr int kMaxN = 1 << 20;
constexpr int kMaxValue = 1000000;
// The maximum of no windows. A real window's count is at least 1, and a spare leaf, which
// stands for no window, starts here and moves by at most k, so it never decides a maximum.
constexpr int kNoWindow = -1000000000;
// What a[] holds past position n - 1, up to the end of the last block of 64: no value.
constexpr int kNoValue = -1;

int n, q, k, windows;
alignas(64) int a[kMaxN];

bool in_table(int value) { return 0 <= value && value <= kMaxValue; }

// ---- MaxAddTree ------------------------------------------------------------------------------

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

// The largest value among leaves ql..qr. A node taken on the left at some level is a child of
// ql's ancestor one level up (on the right, of qr's), so each side's maximum gains the lazy of
// that side's ancestor as the walk climbs past it.
int range_max(int ql, int qr) {
  assert(tree.size <= ql && ql <= qr && qr < 2 * tree.size);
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

// ---- occurrences -----------------------------------------------------------------------------

// Blocks of 4 to 512 ints: an insert moves at most 2 KiB, and a summary, which holds at least 256
// positions, costs 2 KiB at n = 2^20, so the summaries take at most 8 MiB.
constexpr int kBlockClasses = 8;
constexpr bool kVectorScan = DIFFERENT_A_VECTOR_SCAN == 1;

PositionSets<kMaxN, kMaxValue + 1, kBlockClasses, kVectorScan> occurrences;

// ---- the whole run --------------------------------------------------------------------------

struct Windows {
  int lo, hi;  // window starts lo..hi; none when hi < lo
};

// The windows that contain p and no other position of its value, given p's neighbours pred and
// succ among that value's positions (-1 when it has none).
Windows affected_windows(int p, int pred, int succ) {
  assert(pred < p && (succ < 0 || p < succ));
  if (succ < 0) succ = 2 * n;
  return {std::max({p - k + 1, 0, pred + 1}), std::min(p, succ - k)};
}

// Starts beyond the last window fall on spare leaves or past the root's range, which clips.
void add_windows(int lo, int hi, int delta) {
  if (lo <= hi) range_add(tree.size + lo, tree.size + hi, delta);
}

// -1 over the windows that lose p's old value, +1 over those that gain its new one. Both ranges
// lie in the windows that contain p; when they share an end, only their difference changes (an
// assignment of a value held nowhere near p over one held nowhere near it changes nothing).
void apply_changes(Windows lost, Windows gained) {
  if (lost.lo <= lost.hi && gained.lo <= gained.hi) {
    if (lost.lo == gained.lo) {
      add_windows(std::min(lost.hi, gained.hi) + 1, std::max(lost.hi, gained.hi), gained.hi > lost.hi ? 1 : -1);
      return;
    }
    if (lost.hi == gained.hi) {
      add_windows(std::min(lost.lo, gained.lo), std::max(lost.lo, gained.lo) - 1, gained.lo < lost.lo ? 1 : -1);
      return;
    }
  }
  add_windows(lost.lo, lost.hi, -1);
  add_windows(gained.lo, gained.hi, 1);
}

// The sets read a[], so a[p] changes between the searches of the old value and the new one.
void assign(int p, int value) {
  assert(0 <= p && p < n && in_table(value));
  int old = a[p];
  if (old == value) return;
  Windows lost = affected_windows(p, occurrences.predecessor(old, p), occurrences.successor(old, p));
  a[p] = value;
  occurrences.erase(old, p);
  occurrences.insert(value, p);
  apply_changes(lost, affected_windows(p, occurrences.predecessor(value, p), occurrences.successor(value, p)));
}

bool open_task_files() {
  return std::freopen("different.in", "r", stdin) && std::freopen("different.out", "w", stdout);
}

bool read_header() {
  if (!(std::cin >> n >> q >> k) || n < 0 || n > kMaxN || q < 0 || k < 1 || k > n + 1) return false;
  windows = n - k + 1;
  return true;
}

// A value outside the table is not assigned, so its position keeps the 0 it starts with.
bool read_array() {
  for (int p = 0; p < n; ++p) {
    if (std::scanf("%d", &a[p]) != 1) return false;
    if (!in_table(a[p])) a[p] = 0;
  }
  std::fill(a + n, a + ((n + 63) & ~63), kNoValue);
  return true;
}

// Loads the sets, and with them the tree's leaves. Window s counts the positions p in s..s+k-1
// whose value does not occur in s..p-1: a position adds 1 to the starts after its value's
// previous position, gathered as differences over the leaves of the real windows.
void load_sets_and_tree() {
  tree.size = 1;
  while (windows > tree.size) tree.size *= 2;
  int* difference = &tree.val[tree.size];
  occurrences.use_values(a);
  occurrences.load(n, [&](int p, int previous) {
    int lo = std::max({p - k + 1, 0, previous + 1});
    int hi = std::min(p, windows - 1);
    if (lo <= hi) {
      ++difference[lo];
      if (hi + 1 < windows) --difference[hi + 1];
    }
  });
  int count = 0;
  for (int s = 0; s < tree.size; ++s) {
    count += tree.val[tree.size + s];
    tree.val[tree.size + s] = s < windows ? count : kNoWindow;
  }
  for (int i = tree.size - 1; i >= 1; --i) tree.val[i] = std::max(tree.val[2 * i], tree.val[2 * i + 1]);
}

bool load_array() {
  if (!read_array()) return false;
  load_sets_and_tree();
  return true;
}

struct Operation {
  int t, x, y;
};

// Operations are read kAhead ahead of the one carried out, so that what an assignment reads is
// on its way to the cache before its turn. The table of entries is read at random and each
// step depends on the one before (the position's value, its entry, the entry's block), so each
// step is fetched one operation before the next: on reading, the position and the new value's
// entry; then the old value's entry and the new value's block; then the old value's block. A
// query's walk up the tree is not fetched ahead: its nodes follow from the leaf numbers alone,
// so their loads do not wait on one another.
constexpr int kAhead = 3;
constexpr int kRing = 4;  // a power of two above kAhead

Operation ring[kRing];
int ops_read, ops_applied;
bool input_ended;

bool read_operation(Operation& o) {
  return ops_read < q && std::scanf("%d%d%d", &o.t, &o.x, &o.y) == 3;
}

bool assigns(const Operation& o) { return o.t == 1 && 1 <= o.x && o.x <= n && in_table(o.y); }

// An operation that assigns nothing fetches position 0 and value 0, so that the prefetches need
// no branch.
int position_of(const Operation& o) { return assigns(o) ? o.x - 1 : 0; }
int value_of(const Operation& o) { return assigns(o) ? o.y : 0; }

// The leaves of the windows a query asks about, first..last; none when last < first.
struct Leaves {
  int first, last;
};

Leaves query_leaves(const Operation& o) {
  // Window starts x - 1 .. y - k, taken in 64 bits since x and y are as read.
  long long first = std::max(static_cast<long long>(o.x) - 1, 0LL);
  long long last = std::min(static_cast<long long>(o.y) - k, static_cast<long long>(windows) - 1);
  if (first > last) return {1, 0};
  return {tree.size + static_cast<int>(first), tree.size + static_cast<int>(last)};
}

// Takes the next operation into `op`, reading ahead of it; false once all are done. Besides the
// first steps of the operations read, it fetches the later steps of the two after `op`: the next
// one's old value's search, and for the one after it the old value's entry and the new value's
// search. The prefetches stay in this function, which has effects of its own: GCC does not count
// a prefetch as an effect, so it finds a function that only prefetches pure and drops its calls,
// unless it has inlined it before (as it does a one-line one).
bool next_operation(Operation& op) {
  while (!input_ended && ops_read - ops_applied <= kAhead) {
    if (!read_operation(ring[ops_read % kRing])) {
      input_ended = true;
      break;
    }
    const Operation& o = ring[ops_read++ % kRing];
    __builtin_prefetch(&a[position_of(o)]);
    __builtin_prefetch(occurrences.entry_cache_line(value_of(o)));
  }
  if (ops_applied == ops_read) return false;
  if (ops_applied + 2 < ops_read) {
    const Operation& o = ring[(ops_applied + 2) % kRing];
    __builtin_prefetch(occurrences.entry_cache_line(a[position_of(o)]));
    __builtin_prefetch(occurrences.search_cache_line(value_of(o), position_of(o)));
  }
  if (ops_applied + 1 < ops_read) {
    const Operation& o = ring[(ops_applied + 1) % kRing];
    __builtin_prefetch(occurrences.search_cache_line(a[position_of(o)], position_of(o)));
  }
  op = ring[ops_applied++ % kRing];
  return true;
}

void answer_query(const Operation& op) {
  Leaves leaves = query_leaves(op);
  std::printf("%d\n", leaves.first <= leaves.last ? range_max(leaves.first, leaves.last) : kNoWindow);
}

void apply_operation(const Operation& op) {
  if (op.t != 1) {
    answer_query(op);
  } else if (assigns(op)) {
    assign(op.x - 1, op.y);
  }
}

// Without an input file there is nothing to answer, and no output file is written.
void main_flow() {
  if (!open_task_files() || !read_header() || !load_array()) return;
  for (Operation op; next_operation(op);) apply_operation(op);
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
