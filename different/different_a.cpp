// different_a: the largest number of distinct values in a window of k consecutive positions
// inside a range, under point assignments, answered as each query comes.
// Reads "different.in" (n q k by stream extraction, then n values with "%d" and q operations
// with "%d%d%d"); t = 1 assigns value y to position x, any other t writes "%d\n" to
// "different.out": the largest distinct count of a window inside x..y, or -1000000000 if none.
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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "main_stack.h"

#if !defined(DIFFERENT_A_VECTOR_SCAN) || (DIFFERENT_A_VECTOR_SCAN != 0 && DIFFERENT_A_VECTOR_SCAN != 1)
#error "DIFFERENT_A_VECTOR_SCAN must be 1 (scan with SSE2 where the target has it) or 0 (plain loop)"
#endif
#if !defined(DIFFERENT_A_SET_TEST) || (DIFFERENT_A_SET_TEST != 0 && DIFFERENT_A_SET_TEST != 1)
#error "DIFFERENT_A_SET_TEST must be 0 (the program) or 1 (the position sets' stress test)"
#endif

// The position sets' stress test (occurrences_stress.cpp, which includes this file) runs in
// place of the program when DIFFERENT_A_SET_TEST is 1.
int run_set_test();

namespace {

constexpr bool kVectorScan = DIFFERENT_A_VECTOR_SCAN == 1;
// The stress test shrinks the forms' thresholds so that every change of form happens often.
constexpr bool kSetTest = DIFFERENT_A_SET_TEST == 1;

constexpr int kMaxN = 1 << 20;
constexpr int kMaxValue = kSetTest ? 15 : 1000000;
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

// ---- occurrences: the ordered set of positions of every value ----------------------------------

// occurrences[v] holds, in ascending order, every position p with a[p] == v, in one of three
// forms chosen by its count:
//   count 0        empty;
//   count 1        the position itself, in `where`;
//   2..kArrayMax   a sorted array in a block of the arena (`where` = kArrayBase + offset);
//   kSummaryMin..  a summary (`where` = -1 - its number): one bit per block of 64 positions that
//                  holds the value, a[] itself being the level below.
// A set changes form only when its count leaves the form's range; between kSummaryMin and
// kArrayMax both of the last two forms occur, so a count going back and forth does not flip it.
// Since the summary reads a[], the caller changes a[p] before it inserts or erases p: insert(p)
// wants a[p] == v, erase(p) wants a[p] != v. Positions are 0..kMaxN - 1. predecessor(p) is the
// largest position below p in the set, successor(p) the smallest above p, -1 when there is none,
// whether p itself is in the set or not.
struct PositionSet {
  int count;
  int where;

  int value() const;
  int predecessor(int p) const;
  int successor(int p) const;
  void insert(int p);
  void erase(int p);
};

PositionSet occurrences[kMaxValue + 1];

int PositionSet::value() const { return static_cast<int>(this - occurrences); }

// The arena: block class c holds 4 << c ints, the owner value first and then up to
// (4 << c) - 1 positions; a sorted array lives in the smallest class that fits it, so a block
// is never more than twice the positions it holds. The largest block is a page (512 ints in the
// program: an insert moves at most 2 KiB, and a summary, which holds at least 256 positions,
// costs 2 KiB at n = 2^20, so the summaries take at most 8 MiB). Each class keeps its blocks
// numbered 0..class_blocks[c] - 1 without holes (a freed block takes the class's last one in),
// on pages listed in class_pages[c]. The blocks of all arrays hold at most 2n ints, plus one
// block of at most kPageInts while an array moves between classes (the new block is taken before
// the old is freed), and only the last page of a class is not full, so 2n / kPageInts + kClasses
// + 1 pages always suffice.
constexpr int kClasses = kSetTest ? 3 : 8;
constexpr int kPageShift = kClasses + 1;  // the largest block: 4 << (kClasses - 1) ints
constexpr int kPageInts = 1 << kPageShift;
constexpr int kArrayMax = kPageInts - 1;
constexpr int kSummaryMin = kPageInts / 2;  // at kSummaryMin - 1 it fits the next class down
constexpr int kArenaPages = 2 * kMaxN / kPageInts + kClasses + 2;
constexpr int kArrayBase = kMaxN;  // `where` of an array form, above every position

alignas(64) int arena[kArenaPages * kPageInts];
int class_pages[kClasses][kArenaPages];
int class_blocks[kClasses];
int free_pages[kArenaPages];
int free_page_count, pages_used;

constexpr int block_shift(int c) { return c + 2; }

// The smallest class whose block holds count positions and the owner (2 <= count <= kArrayMax).
int class_for(int count) {
  return std::max(0, 30 - __builtin_clz(static_cast<unsigned>(count)));
}

int offset_of(int c, int block) {
  int per_page_shift = kPageShift - block_shift(c);
  int page = class_pages[c][block >> per_page_shift];
  return (page << kPageShift) + ((block & ((1 << per_page_shift) - 1)) << block_shift(c));
}

int new_block(int c, int owner) {
  int block = class_blocks[c]++;
  int per_page_shift = kPageShift - block_shift(c);
  if ((block & ((1 << per_page_shift) - 1)) == 0) {
    class_pages[c][block >> per_page_shift] = free_page_count > 0 ? free_pages[--free_page_count] : pages_used++;
  }
  int offset = offset_of(c, block);
  arena[offset] = owner;
  return offset;
}

void free_block(int c, int offset) {
  int last = --class_blocks[c];
  int last_offset = offset_of(c, last);
  if (last_offset != offset) {
    PositionSet& moved = occurrences[arena[last_offset]];
    std::memcpy(&arena[offset], &arena[last_offset], static_cast<std::size_t>(moved.count + 1) * sizeof(int));
    moved.where = kArrayBase + offset;
  }
  int per_page_shift = kPageShift - block_shift(c);
  if ((last & ((1 << per_page_shift) - 1)) == 0) free_pages[free_page_count++] = class_pages[c][last >> per_page_shift];
}

// The summaries: low bit b set when block b (positions 64b..64b+63) holds the value, top bit w
// set when low word w is not 0. A summary holds at least kSummaryMin positions, so there are at
// most n / kSummaryMin of them (and no more than there are values); a free summary is all 0.
constexpr int kLowWords = kMaxN / 64 / 64;
constexpr int kTopWords = (kLowWords + 63) / 64;
constexpr int kMaxSummaries = std::min(kMaxN / kSummaryMin, kMaxValue + 1);

struct Summary {
  std::uint64_t top[kTopWords];
  std::uint64_t low[kLowWords];
};

Summary summaries[kMaxSummaries];
int free_summaries[kMaxSummaries];
int free_summary_count, summaries_used;

std::uint64_t bit(int i) { return std::uint64_t{1} << i; }
int highest(std::uint64_t bits) { return 63 - __builtin_clzll(bits); }
int lowest(std::uint64_t bits) { return __builtin_ctzll(bits); }
// The bits of positions below i, and above i, in a word (0 <= i < 64; two shifts keep each
// shift below 64).
std::uint64_t bits_below(int i) { return bit(i) - 1; }
std::uint64_t bits_above(int i) { return (~std::uint64_t{0} << i) << 1; }

// Bit i set when a[64 * block + i] == v.
std::uint64_t matches(int block, int v) {
  const int* in = &a[block << 6];
#if defined(__SSE2__)
  if constexpr (kVectorScan) {
    // 16 compares of four ints, packed to bytes 16 at a time so that one movemask gives 16 bits:
    // a summary's search scans one or two blocks a step.
    const __m128i key = _mm_set1_epi32(v);
    const __m128i* lanes = reinterpret_cast<const __m128i*>(in);
    std::uint64_t bits = 0;
    for (int i = 0; i < 4; ++i, lanes += 4) {
      __m128i low = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(lanes), key),
                                    _mm_cmpeq_epi32(_mm_load_si128(lanes + 1), key));
      __m128i high = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(lanes + 2), key),
                                     _mm_cmpeq_epi32(_mm_load_si128(lanes + 3), key));
      unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
      bits |= std::uint64_t{mask} << (16 * i);
    }
    return bits;
  }
#endif
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) bits |= std::uint64_t{in[i] == v} << i;
  return bits;
}

void mark_block(Summary& s, int block) {
  s.low[block >> 6] |= bit(block & 63);
  s.top[block >> 12] |= bit((block >> 6) & 63);
}

void unmark_block(Summary& s, int block) {
  int w = block >> 6;
  s.low[w] &= ~bit(block & 63);
  if (s.low[w] == 0) s.top[w >> 6] &= ~bit(w & 63);
}

// The last marked block below `block`, or -1.
int marked_before(const Summary& s, int block) {
  int w = block >> 6;
  std::uint64_t bits = s.low[w] & bits_below(block & 63);
  if (bits == 0) {
    int t = w >> 6;
    std::uint64_t words = s.top[t] & bits_below(w & 63);
    while (words == 0) {
      if (--t < 0) return -1;
      words = s.top[t];
    }
    w = (t << 6) + highest(words);
    bits = s.low[w];
  }
  return (w << 6) + highest(bits);
}

// The first marked block above `block`, or -1.
int marked_after(const Summary& s, int block) {
  int w = block >> 6;
  std::uint64_t bits = s.low[w] & bits_above(block & 63);
  if (bits == 0) {
    int t = w >> 6;
    std::uint64_t words = s.top[t] & bits_above(w & 63);
    while (words == 0) {
      if (++t == kTopWords) return -1;
      words = s.top[t];
    }
    w = (t << 6) + lowest(words);
    bits = s.low[w];
  }
  return (w << 6) + lowest(bits);
}

int summary_predecessor(const Summary& s, int v, int p) {
  std::uint64_t here = matches(p >> 6, v) & bits_below(p & 63);
  if (here != 0) return (p & ~63) + highest(here);
  int block = marked_before(s, p >> 6);
  return block < 0 ? -1 : (block << 6) + highest(matches(block, v));
}

int summary_successor(const Summary& s, int v, int p) {
  std::uint64_t here = matches(p >> 6, v) & bits_above(p & 63);
  if (here != 0) return (p & ~63) + lowest(here);
  int block = marked_after(s, p >> 6);
  return block < 0 ? -1 : (block << 6) + lowest(matches(block, v));
}

int* array_of(int where) { return &arena[where - kArrayBase + 1]; }

int PositionSet::predecessor(int p) const {
  if (count <= 1) return count == 1 && where < p ? where : -1;
  if (where < 0) return summary_predecessor(summaries[-1 - where], value(), p);
  const int* first = array_of(where);
  const int* at = std::lower_bound(first, first + count, p);
  return at == first ? -1 : at[-1];
}

int PositionSet::successor(int p) const {
  if (count <= 1) return count == 1 && where > p ? where : -1;
  if (where < 0) return summary_successor(summaries[-1 - where], value(), p);
  const int* first = array_of(where);
  const int* at = std::upper_bound(first, first + count, p);
  return at == first + count ? -1 : *at;
}

// An array of kArrayMax positions and p become a summary.
int array_to_summary(int where, int p) {
  int number = free_summary_count > 0 ? free_summaries[--free_summary_count] : summaries_used++;
  Summary& s = summaries[number];
  const int* positions = array_of(where);
  for (int i = 0; i < kArrayMax; ++i) mark_block(s, positions[i] >> 6);
  mark_block(s, p >> 6);
  free_block(class_for(kArrayMax), where - kArrayBase);
  return -1 - number;
}

// A summary of kSummaryMin - 1 positions (its value no longer in a[] at the one erased) becomes
// an array; the summary is cleared on the way, for its next owner.
int summary_to_array(int where, int v) {
  Summary& s = summaries[-1 - where];
  int offset = new_block(class_for(kSummaryMin - 1), v);
  int* out = &arena[offset + 1];
  for (int t = 0; t < kTopWords; ++t) {
    for (std::uint64_t words = s.top[t]; words != 0; words &= words - 1) {
      int w = (t << 6) + lowest(words);
      for (std::uint64_t blocks = s.low[w]; blocks != 0; blocks &= blocks - 1) {
        int block = (w << 6) + lowest(blocks);
        for (std::uint64_t at = matches(block, v); at != 0; at &= at - 1) *out++ = (block << 6) + lowest(at);
      }
      s.low[w] = 0;
    }
    s.top[t] = 0;
  }
  free_summaries[free_summary_count++] = -1 - where;
  return kArrayBase + offset;
}

void PositionSet::insert(int p) {
  if (count == 0) {
    where = p;
  } else if (count == 1) {
    int offset = new_block(0, value());
    arena[offset + 1] = std::min(where, p);
    arena[offset + 2] = std::max(where, p);
    where = kArrayBase + offset;
  } else if (where < 0) {
    mark_block(summaries[-1 - where], p >> 6);
  } else if (count == kArrayMax) {
    where = array_to_summary(where, p);
  } else {
    int* first = array_of(where);
    int* at = std::lower_bound(first, first + count, p);
    int c = class_for(count), grown = class_for(count + 1);
    if (grown == c) {
      std::memmove(at + 1, at, static_cast<std::size_t>(first + count - at) * sizeof(int));
      *at = p;
    } else {
      int offset = new_block(grown, value());
      int* out = std::copy(first, at, &arena[offset + 1]);
      *out = p;
      std::copy(at, first + count, out + 1);
      free_block(c, where - kArrayBase);
      where = kArrayBase + offset;
    }
  }
  ++count;
}

void PositionSet::erase(int p) {
  if (count == 1) {
    // Nothing to release: the position was in the entry.
  } else if (where < 0) {
    if (count == kSummaryMin) {
      where = summary_to_array(where, value());
    } else if (matches(p >> 6, value()) == 0) {
      unmark_block(summaries[-1 - where], p >> 6);
    }
  } else {
    int* first = array_of(where);
    int* at = std::lower_bound(first, first + count, p);
    int c = class_for(count);
    if (count == 2) {
      int other = first[at == first ? 1 : 0];
      free_block(c, where - kArrayBase);
      where = other;
    } else if (class_for(count - 1) == c) {
      std::memmove(at, at + 1, static_cast<std::size_t>(first + count - at - 1) * sizeof(int));
    } else {
      int offset = new_block(class_for(count - 1), value());
      std::copy(at + 1, first + count, std::copy(first, at, &arena[offset + 1]));
      free_block(c, where - kArrayBase);
      where = kArrayBase + offset;
    }
  }
  --count;
}

// ---- the whole run --------------------------------------------------------------------------

struct Windows {
  int lo, hi;  // window starts lo..hi; none when hi < lo
};

// The windows that contain p and no other position of its value, given p's neighbours pred and
// succ among that value's positions (-1 when it has none).
Windows affected_windows(int p, int pred, int succ) {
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

void assign(int p, int value) {
  int old = a[p];
  if (old == value) return;
  PositionSet& from = occurrences[old];
  PositionSet& to = occurrences[value];
  Windows lost = affected_windows(p, from.predecessor(p), from.successor(p));
  a[p] = value;
  from.erase(p);
  to.insert(p);
  apply_changes(lost, affected_windows(p, to.predecessor(p), to.successor(p)));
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

// How many positions ahead the loading passes fetch the entry of a position's value: enough
// for a few cache misses in flight, the table being read at random when the values are.
constexpr int kLoadAhead = 16;

void prefetch_entry_ahead(int p) {
  if (p + kLoadAhead < n) __builtin_prefetch(&occurrences[a[p + kLoadAhead]]);
}

// Window s counts the positions p in s..s+k-1 whose value does not occur in s..p-1: a position
// adds 1 to the starts after its value's previous position. Those additions are gathered as
// differences over the leaves of the real windows, and each entry's `where` follows its value's
// last position; `count` ends as the size of every set.
void count_windows() {
  int* difference = &tree.val[tree.size];
  for (int p = 0; p < n; ++p) {
    prefetch_entry_ahead(p);
    PositionSet& e = occurrences[a[p]];
    // The count is raised by one read-modify-write instruction before anything else reads the
    // entry, so that the first touch of a page of the table is a write: a read first maps the
    // shared zero page, and the write after it faults a second time (on full-values 2000 faults
    // fewer, some 3 ms).
    int before = __atomic_fetch_add(&e.count, 1, __ATOMIC_RELAXED);
    int lo = std::max({p - k + 1, 0, before > 0 ? e.where + 1 : 0});
    int hi = std::min(p, windows - 1);
    if (lo <= hi) {
      ++difference[lo];
      if (hi + 1 < windows) --difference[hi + 1];
    }
    e.where = p;
  }
}

// Fills every set from the last position down. Going down, a set first meets its last
// position, which `where` still holds (no block offset or summary number equals a position), and
// is given its form there. While an array fills, its owner slot counts the slots still empty.
void fill_sets() {
  for (int p = n - 1; p >= 0; --p) {
    if (p >= kLoadAhead) __builtin_prefetch(&occurrences[a[p - kLoadAhead]]);
    PositionSet& e = occurrences[a[p]];
    if (e.count == 1) continue;
    if (e.count >= kSummaryMin) {
      if (e.where == p) e.where = -1 - (summaries_used++);
      mark_block(summaries[-1 - e.where], p >> 6);
      continue;
    }
    if (e.where == p) {
      e.where = kArrayBase + new_block(class_for(e.count), e.count);
    }
    int offset = e.where - kArrayBase;
    int slot = arena[offset]--;
    arena[offset + slot] = p;
    if (slot == 1) arena[offset] = a[p];
  }
}

void build_tree() {
  tree.size = 1;
  while (windows > tree.size) tree.size *= 2;
  count_windows();
  int count = 0;
  for (int s = 0; s < tree.size; ++s) {
    count += tree.val[tree.size + s];
    tree.val[tree.size + s] = s < windows ? count : kNoWindow;
  }
  for (int i = tree.size - 1; i >= 1; --i) tree.val[i] = std::max(tree.val[2 * i], tree.val[2 * i + 1]);
}

bool load_array() {
  if (!read_array()) return false;
  build_tree();
  fill_sets();
  return true;
}

struct Operation {
  int t, x, y;
};

// Operations are read kAhead ahead of the one carried out, so that what an assignment reads is
// on its way to the cache before its turn. The table of entries is read at random and each
// step depends on the one before (the position's value, its entry, the entry's block), so each
// step is fetched one operation before the next: on reading, the position and the new value's
// entry; then the old value's entry and the new value's block; then the old value's block.
// (On pool's assignments alone, 168 ms became 82 ms beside a floor of 49 ms. A query's paths in
// the tree, fetched ahead alike, measured no faster, and are not.)
constexpr int kAhead = 3;
constexpr int kRing = 4;  // a power of two above kAhead

Operation ring[kRing];
int ops_read, ops_applied;
bool input_ended;
Operation op;

bool read_operation(Operation& o) {
  return ops_read < q && std::scanf("%d%d%d", &o.t, &o.x, &o.y) == 3;
}

bool assigns(const Operation& o) { return o.t == 1 && 1 <= o.x && o.x <= n && in_table(o.y); }

// The first line a set's predecessor search reads (the entry itself in its first two forms).
const void* first_line(const PositionSet& e, int p) {
  if (e.count < 2) return &e;
  if (e.where >= 0) return &arena[e.where - kArrayBase + 1 + e.count / 2];
  return &summaries[-1 - e.where].low[p >> 12];
}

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

// Takes the next operation into `op`, reading ahead of it; false once all are done.
bool next_operation() {
  while (!input_ended && ops_read - ops_applied <= kAhead) {
    if (!read_operation(ring[ops_read % kRing])) {
      input_ended = true;
      break;
    }
    const Operation& o = ring[ops_read++ % kRing];
    __builtin_prefetch(&a[position_of(o)]);
    __builtin_prefetch(&occurrences[value_of(o)]);
  }
  if (ops_applied == ops_read) return false;
  // The prefetches stay in this function: GCC takes a function that only prefetches for one
  // without effects, and drops its calls.
  if (ops_applied + 2 < ops_read) {
    const Operation& o = ring[(ops_applied + 2) % kRing];
    __builtin_prefetch(&occurrences[a[position_of(o)]]);
    __builtin_prefetch(first_line(occurrences[value_of(o)], position_of(o)));
  }
  if (ops_applied + 1 < ops_read) {
    const Operation& o = ring[(ops_applied + 1) % kRing];
    __builtin_prefetch(first_line(occurrences[a[position_of(o)]], position_of(o)));
  }
  op = ring[ops_applied++ % kRing];
  return true;
}

void answer_query() {
  Leaves leaves = query_leaves(op);
  std::printf("%d\n", leaves.first <= leaves.last ? range_max(leaves.first, leaves.last) : kNoWindow);
}

void apply_operation() {
  if (op.t != 1) {
    answer_query();
  } else if (assigns(op)) {
    assign(op.x - 1, op.y);
  }
}

// Without an input file there is nothing to answer, and no output file is written.
void main_flow() {
  if (!open_task_files() || !read_header() || !load_array()) return;
  while (next_operation()) apply_operation();
}

}  // namespace

int main() {
  if constexpr (kSetTest) return run_set_test();
  platform::run_with_main_stack(main_flow);
}
