// tree_solver: the largest score over all pairs of distinct vertices of a tree, a pair scoring the
// number of edges between them times the smaller of their two values; 0 when none scores above 0.
// Centroid decomposition from the component of vertex 1: at each centroid an iterative search
// fills depth, branch and subtree_size, and one sweep of the component's visit_list in falling
// order of value meets each vertex with the deepest earlier vertex of another branch (h, g, f).
// The order is exact and made once: a radix sort of all values lists the first component, and
// each sweep also splits its list stably by branch into the lists of the child components. A
// removed centroid leaves its neighbours' adjacency lists, so a search skips only the parent.
// Time: O(n log n). Memory: about 8 MiB of static tables, several reused once dead.
// Outside the data model: n < 0 or n > 131072 writes nothing; an edge with an end outside 1..n is
// ignored; when the edges are not a tree, vertex 1's component is solved along the spanning tree
// its first search follows (cycle-closing, repeated and loop edges dropped), so the decomposition
// still halves; a value or edge the file does not hold reads as 0 (an edge of 0 is ignored).
// Tested: cases worked out by hand, 131072-vertex paths and a star under small stack limits, an
// all-pairs reference on random small and medium trees, graphs that are not trees (survive only);
// in the sanitizer build, asserts that a table living in another is written only once that is dead.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>

#include "main_stack.h"

namespace {

// The capacity of every per-vertex table; vertex numbers and depths are below it.
constexpr int kMaxN = 131072;

// Two 32-bit numbers in one word, the first in the top half; the edges and the visit_list
// entries are such words, so that a dead edge table can hold a list.
using Word = std::uint64_t;
Word make_word(int high, int low) {
  return static_cast<Word>(static_cast<std::uint32_t>(high)) << 32 |
         static_cast<std::uint32_t>(low);
}
int high_of(Word word) { return static_cast<int>(static_cast<std::uint32_t>(word >> 32)); }
int low_of(Word word) { return static_cast<int>(static_cast<std::uint32_t>(word)); }

int n;
int input_value[kMaxN];
Word edges[kMaxN];  // the edges as read (ends a, b), 0-based, later renumbered
int edge_count;

// The vertices of vertex 0's component, numbered 0.. in the order a search from vertex 0 first
// reaches them; number[v] is 1 + the new number of input vertex v, 0 when unreached.
int number[kMaxN];
int numbered;
int value[kMaxN];  // by new number

// Only for a component that is not a tree: the vertex the numbering search came from, and
// find_parents' stack of the subtrees still open.
int parent_of[kMaxN];
int open_subtrees[kMaxN];

// The neighbour lists of all vertices in one flat array, so that a search reads them in one
// stream: v's are adjacency[first_neighbour[v] .. first_neighbour[v + 1] - 1], in the order the
// edges were read. Once the decomposition starts, only the live part up to neighbour_end[v]
// counts (see remove_centroid).
int first_neighbour[kMaxN + 2];
int adjacency[2 * kMaxN];

// What the latest search found of each vertex it reached: the edges from its root, and the
// root's neighbour through which it was reached; the root is a branch of its own, labelled by
// itself, so that the split finds its cursor like any other's. One record, so that the sweep,
// which meets the vertices in value order, loads both with one access.
struct Place {
  int depth;
  int branch;
};
Place place[kMaxN];
int subtree_size[kMaxN];

// removed[v]: v has served as a centroid, or was left alone by one.
bool removed[kMaxN];

// A visit_list entry: the vertex's value as a key that orders the values from largest to
// smallest as unsigned numbers, in the top half, and the vertex in the low half.
using Visit = Word;
std::uint32_t descending_key(int x) { return ~(static_cast<std::uint32_t>(x) ^ 0x80000000u); }
Visit make_visit(int value_v, int v) {
  return make_word(static_cast<int>(descending_key(value_v)), v);
}
int value_in(Visit visit) {
  return static_cast<int>(~static_cast<std::uint32_t>(high_of(visit)) ^ 0x80000000u);
}
int vertex_in(Visit visit) { return low_of(visit); }

// The components' lists in value order, largest first. A component of S vertices holds a range
// [lo, lo + S) of one of the two arrays; its centroid splits it by branch into the same range of
// the other, where each child component gets a range of its own.
Visit visit_list[kMaxN];

// Tables that live in others, dead by the time they are used, whose pages are touched already
// (a first touch of a page costs more than the work on it):
// - split_list, the other list array, in edges, dead once the adjacency is built;
// - split_cursor[e], where the next entry of the centroid's branch e goes (a star's centroid has
//   a neighbour in every page), in input_value, dead once the values are renumbered;
// - neighbour_end, in number, dead then too;
// - a search's frames: search_path in value, dead once the values are in visit_list, and
//   search_frame_next in parent_of, whose pages only a search as deep as them touches (a search
//   from a centroid runs at most half a component deep);
// - the numbering walk's frames, in visit_list, in use only after it: the walk runs as deep as
//   the tree is tall, where a call stack would touch fresh pages.
Visit* const split_list = edges;
int* const split_cursor = input_value;
int* const neighbour_end = number;
int* const search_path = value;
int* const search_frame_next = parent_of;
Word* const numbering_frames = visit_list;

// The main flow's steps in order, `phase` the one under way, for the asserts of the tables above:
// where one of them is first written, its owner's last step must be over (numbering_frames: its
// owner's first step must not have begun), or a reordered main flow would overwrite a live table
// without a sign. Renumbering is the last step of edges, input_value, number and parent_of,
// ordering that of value and the first of visit_list.
enum Phase { kReading, kRenumbering, kOrdering, kDecomposing };
Phase phase = kReading;
void begin_phase(Phase next) {
  assert(next == phase + 1);
  phase = next;
}

long long best;

// c ? if_true : if_false without a branch: the sweep's tests depend on depths and branches that
// are as good as random, and a compiler turns plain selects back into branches. On x86-64 one
// conditional move; elsewhere masks.
template <class T>
T select_without_branch(bool c, T if_true, T if_false) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 8, "a conditional move takes 32 or 64 bits");
#if defined(__x86_64__) && defined(__GNUC__)
  asm("test %[c], %[c]\n\tcmovne %[t], %[f]"
      : [f] "+r"(if_false)
      : [c] "r"(c), [t] "r"(if_true)
      : "cc");
  return if_false;
#else
  return if_false ^ ((if_true ^ if_false) & static_cast<T>(-static_cast<T>(c)));
#endif
}

// Searches the branch that root's live neighbour `first` leads to: depth, branch and
// subtree_size of each vertex in it. A depth-first walk that enters the live neighbours in list
// order, with the vertex it stands on and its parent held in registers: search_path[d] is the
// vertex at depth d on the way down and search_frame_next[d] the place in adjacency of its next
// neighbour to try. A subtree's vertices are reached one after another, so a vertex's size is
// the count reached when its walk ends less the count at its entry, which subtree_size holds
// meanwhile.
// Returns `reached` plus the branch's size.
int search_branch(int root, int first, int reached) {
  const int branch = first;
  place[first] = {1, branch};
  subtree_size[first] = reached++;
  search_path[0] = root;
  int v = first, parent = root, next = first_neighbour[first], end = neighbour_end[first];
  int top = 1;  // the depth of v
  for (;;) {
    if (next == end) {
      subtree_size[v] = reached - subtree_size[v];
      if (top == 1) return reached;
      --top;
      v = parent;
      parent = search_path[top - 1];
      next = search_frame_next[top];
      end = neighbour_end[v];
      continue;
    }
    int e = adjacency[next++];
    // The live neighbours are the parent and the children.
    if (e == parent) continue;
    assert(!removed[e]);
    search_frame_next[top] = next;
    search_path[top++] = v;
    place[e] = {top, branch};
    subtree_size[e] = reached++;
    parent = v;
    v = e;
    next = first_neighbour[e];
    end = neighbour_end[e];
  }
}

// Searches the component of root, one branch after another: depth, branch and subtree_size of
// each vertex in it.
void search_from(int root) {
  place[root] = {0, root};
  int reached = 1;
  for (int i = first_neighbour[root]; i < neighbour_end[root]; ++i) {
    reached = search_branch(root, adjacency[i], reached);
  }
  subtree_size[root] = reached;
}

// Marks c removed and takes it out of the live part of each neighbour's list, by a swap with
// that part's last entry, so that a search needs no test of removed: the only live neighbour it
// has reached already is the parent, a number it holds in a register. The order of a list does
// not change what a search or a centroid walk finds: a subtree's size does not depend on it, and
// at most one neighbour other than the previous one holds half a component.
void remove_centroid(int c) {
  removed[c] = true;
  for (int i = first_neighbour[c]; i < neighbour_end[c]; ++i) {
    int e = adjacency[i];
    int last = --neighbour_end[e];
    int k = first_neighbour[e];
    while (adjacency[k] != c) ++k;
    assert(k <= last);  // c is live in the list of each of its live neighbours
    adjacency[k] = adjacency[last];
    adjacency[last] = c;
  }
}

// The sweep meets a large component's vertices in value order, so its loads of place are as
// good as random; it asks for the place of the entry kPrefetchAhead on while it works on this one.
// The search has just written the place of every vertex of the component, so below
// kPrefetchFrom vertices (32 KiB of them) they are still in the L1 cache and it does not ask.
constexpr int kPrefetchAhead = 16;
constexpr int kPrefetchFrom = 4096;
#if defined(__GNUC__)
void prefetch(const void* address) { __builtin_prefetch(address); }
#else
void prefetch(const void*) {}
#endif

// The depth h and f hold before any vertex of their kind is seen: so far below every real depth
// that a partner depth r + dm of it stays negative, and the candidate then counts as 0.
constexpr int kNoDepth = -(1 << 20);

// Sweeps from[0 .. count), a component in value order with place filled by a search from its
// centroid, keeping h, the largest depth seen, g, the branch of that vertex, and f, the largest
// depth seen in a branch other than g; each vertex m meets the deepest earlier vertex of another
// branch, and its own value is the smaller of the two. Each entry is then copied to
// split_cursor of its branch, so that each branch's entries keep their order; the centroid's
// and those of branches of one vertex, which need no list, all go to the slot `spare`.
template <bool kPrefetch>
void sweep_and_split(const Visit* from, int count, Visit* to, int spare) {
  int h = kNoDepth, g = -1, f = kNoDepth;  // g: no branch is labelled -1
  long long best_here = best;
  for (int i = 0; i < count; ++i) {
    if (kPrefetch) prefetch(&place[vertex_in(from[std::min(i + kPrefetchAhead, count - 1)])]);
    Visit visit = from[i];
    int m = vertex_in(visit);
    int dm = place[m].depth;
    int bm = place[m].branch;
    bool same_branch = bm == g;
    int r = select_without_branch(same_branch, f, h);
    // 0 when r is kNoDepth: there is no partner (and best is at least 0 anyway).
    long long candidate = static_cast<long long>(std::max(r + dm, 0)) * value_in(visit);
    best_here = std::max(best_here, candidate);
    // The updates of h, g and f, using h >= f: when dm > h and bm != g, f becomes h and g
    // becomes bm; otherwise f becomes dm when dm > f and bm != g; then h becomes max(h, dm).
    g = select_without_branch(dm > h, bm, g);
    f = select_without_branch(same_branch, f, std::max(f, std::min(h, dm)));
    h = std::max(h, dm);
    int slot = split_cursor[bm];
    to[slot] = visit;
    split_cursor[bm] = slot + (slot != spare);
  }
  best = best_here;
}

// The first live neighbour of v other than previous whose subtree holds at least half of a
// component of `size` vertices; -1 when there is none.
int heavy_neighbour(int v, int previous, int size) {
  for (int i = first_neighbour[v]; i < neighbour_end[v]; ++i) {
    int e = adjacency[i];
    if (e != previous && 2 * subtree_size[e] >= size) return e;
  }
  return -1;
}

// Walks from v to the centroid of its component, given the sizes of a search from v.
int find_centroid(int v) {
  int size = subtree_size[v];
  int current = v, previous = v;
  for (int next; (next = heavy_neighbour(current, previous, size)) >= 0;) {
    previous = current;
    current = next;
  }
  return current;
}

// Processes the component of v, whose list in value order is list[lo .. lo + S) with S its size.
// subtree_size already holds the sizes a search from v would find: for vertex 0 the numbering
// search left them, and for a component next to a centroid the centroid's search did, since
// both root the component at v; so that search is not run again.
void process(int v, Visit* list, Visit* other, int lo) {
  // split_cursor, search_path and search_frame_next: input_value, value and parent_of are dead.
  assert(phase > kOrdering);
  const int size = subtree_size[v];
  const int centroid = find_centroid(v);
  search_from(centroid);
  // The child components, each e's of subtree_size[e] vertices, get consecutive ranges of other
  // from lo, in list order; they fill at most size - 1 slots, so the last one is spare.
  const int spare = lo + size - 1;
  split_cursor[centroid] = spare;
  int start = lo;
  for (int i = first_neighbour[centroid]; i < neighbour_end[centroid]; ++i) {
    int e = adjacency[i];
    if (subtree_size[e] == 1) {
      split_cursor[e] = spare;
    } else {
      split_cursor[e] = start;
      start += subtree_size[e];
    }
  }
  assert(start <= spare);
  if (size >= kPrefetchFrom) {
    sweep_and_split<true>(list + lo, size, other, spare);
  } else {
    sweep_and_split<false>(list + lo, size, other, spare);
  }
  remove_centroid(centroid);
  // The centroid's own list keeps its live part: those are the child components' vertices.
  for (int i = first_neighbour[centroid]; i < neighbour_end[centroid]; ++i) {
    int e = adjacency[i];
    // One vertex alone holds no pair: its search and sweep would find nothing, so it is only
    // removed (the leaves of a star, and many last components of a tree). Processing a sibling
    // component searches only inside that one, so subtree_size[e] and split_cursor[e], which
    // the split left at the end of e's range, still hold.
    if (subtree_size[e] == 1) {
      removed[e] = true;
    } else {
      process(e, other, list, split_cursor[e] - subtree_size[e]);
    }
  }
}

// One stable counting pass of an LSD radix sort of visit words on the kKeyDigitBits bits of the
// key from `shift` up; 11 bits, so three passes cover the key and the 2^11 counters (8 KiB) stay
// in the L1 cache.
constexpr int kKeyDigitBits = 11;
constexpr Visit kKeyDigitMask = (Visit{1} << kKeyDigitBits) - 1;

void key_pass(const Visit* from, Visit* to, int count, int shift) {
  int start[kKeyDigitMask + 2] = {};
  for (int i = 0; i < count; ++i) ++start[(from[i] >> shift & kKeyDigitMask) + 1];
  for (Visit d = 0; d <= kKeyDigitMask; ++d) start[d + 1] += start[d];
  for (int i = 0; i < count; ++i) to[start[from[i] >> shift & kKeyDigitMask]++] = from[i];
}

// Lists vertices 0 .. count - 1 in falling order of value, in visit_list and split_list; returns
// the array that holds the list.
Visit* order_by_value(int count) {
  for (int v = 0; v < count; ++v) {
    visit_list[v] = make_visit(value[v], v);
  }
  Visit* from = visit_list;
  Visit* to = split_list;
  assert(phase > kRenumbering);  // split_list: edges are dead
  for (int shift = 32; shift < 64; shift += kKeyDigitBits) {
    key_pass(from, to, count, shift);
    std::swap(from, to);
  }
  return from;
}

// Reads the input; false when n is outside 0 .. kMaxN and nothing is to be written.
bool read_input() {
  std::scanf("%d", &n);
  if (n < 0 || n > kMaxN) return false;
  for (int v = 0; v < n; ++v) std::scanf("%d", &input_value[v]);
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    std::scanf("%d%d", &a, &b);
    if (a < 1 || a > n || b < 1 || b > n) continue;
    edges[edge_count++] = make_word(a - 1, b - 1);
  }
  return true;
}

// Lays the neighbour lists out flat, each in the order its edges were read; edges with an end
// below 0 are left out.
void build_adjacency() {
  for (int& start : first_neighbour) start = 0;
  // Counted two places up and summed, first_neighbour[v + 1] is where v's list starts; it
  // then serves as v's fill cursor and ends where v + 1's list starts.
  for (int i = 0; i < edge_count; ++i) {
    int a = high_of(edges[i]), b = low_of(edges[i]);
    if (a < 0 || b < 0) continue;
    ++first_neighbour[a + 2];
    ++first_neighbour[b + 2];
  }
  for (int v = 0; v <= kMaxN; ++v) first_neighbour[v + 1] += first_neighbour[v];
  for (int i = 0; i < edge_count; ++i) {
    int a = high_of(edges[i]), b = low_of(edges[i]);
    if (a < 0 || b < 0) continue;
    adjacency[first_neighbour[a + 1]++] = b;
    adjacency[first_neighbour[b + 1]++] = a;
  }
}

// Numbers the vertices of root's component in the order a depth-first walk from root, entering
// neighbours in list order, first reaches them, and sizes their subtrees in that walk, storing
// the sizes under the new numbers: a vertex's subtree holds the numbers given from its own on
// until its walk is done. The walk holds the vertex it stands on in registers and those above it
// in numbering_frames, each with the place in adjacency of its next neighbour to try.
void number_from(int root) {
  assert(phase < kOrdering);  // numbering_frames: visit_list is not in use yet
  number[root] = ++numbered;
  int v = root, next = first_neighbour[root], end = first_neighbour[root + 1];
  for (int top = 0;;) {
    if (next == end) {
      int new_number = number[v] - 1;
      subtree_size[new_number] = numbered - new_number;
      if (top == 0) return;
      --top;
      v = high_of(numbering_frames[top]);
      next = low_of(numbering_frames[top]);
      end = first_neighbour[v + 1];
      continue;
    }
    int e = adjacency[next++];
    if (number[e] != 0) continue;
    number[e] = ++numbered;
    numbering_frames[top++] = make_word(v, next);
    v = e;
    next = first_neighbour[e];
    end = first_neighbour[e + 1];
  }
}

// Moves the values of vertices 0 .. count - 1 to their new numbers, and the edges' ends: an end
// outside vertex 0's component becomes -1. Returns how many edges lie inside the component.
int renumber_values_and_edges(int count) {
  for (int v = 0; v < count; ++v) {
    if (number[v] != 0) value[number[v] - 1] = input_value[v];
  }
  int inside = 0;
  for (int i = 0; i < edge_count; ++i) {
    int a = number[high_of(edges[i])] - 1;
    edges[i] = make_word(a, number[low_of(edges[i])] - 1);
    inside += a >= 0;
  }
  return inside;
}

// parent_of[u] for u = 1 .. count - 1, the vertex the numbering search came from: the subtree
// of a vertex a holds the numbers a .. a + subtree_size[a] - 1, so the parent of u is the latest
// vertex before u whose subtree still holds u.
void find_parents(int count) {
  int open = 0;
  open_subtrees[open++] = 0;
  for (int u = 1; u < count; ++u) {
    while (open_subtrees[open - 1] + subtree_size[open_subtrees[open - 1]] <= u) --open;
    parent_of[u] = open_subtrees[open - 1];
    open_subtrees[open++] = u;
  }
  parent_of[0] = -1;
}

// The end of the (renumbered) edge a - b that the numbering search reached along it, or -1 when
// the search did not go along it (or it lies outside the component).
int search_child(int a, int b) {
  if (a < 0) return -1;
  if (parent_of[b] == a) return b;
  if (parent_of[a] == b) return a;
  return -1;
}

// Keeps, of the edges of a component that is not a tree, those the numbering search went
// along, each once; the others get ends of -1, which build_adjacency leaves out.
void keep_search_tree_edges() {
  find_parents(numbered);
  for (int i = 0; i < edge_count; ++i) {
    int child = search_child(high_of(edges[i]), low_of(edges[i]));
    if (child >= 0) {
      parent_of[child] = -1;  // so that a repeat of this edge is not kept again
    } else {
      edges[i] = make_word(-1, -1);
    }
  }
}

// Renumbers vertex 0's component in the order the search from vertex 0 reaches it, so that
// the searches, which take the same paths, walk the tables mostly forwards. Vertex 0 stays 0.
// The numbering is itself the first search from vertex 0 and leaves its subtree sizes. When the
// component is not a tree (it has more edges than vertices less one), only the spanning tree of
// that search is kept. Returns the component's vertex count.
int renumber(int count) {
  build_adjacency();
  number_from(0);
  if (renumber_values_and_edges(count) != numbered - 1) keep_search_tree_edges();
  build_adjacency();
  return numbered;
}

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("tree.in", "r", stdin) || !std::freopen("tree.out", "w", stdout)) return;
  if (!read_input()) return;
  begin_phase(kRenumbering);
  int vertex_count = renumber(std::max(n, 1));
  begin_phase(kOrdering);
  assert(phase > kRenumbering);  // neighbour_end: number is dead
  for (int v = 0; v < vertex_count; ++v) neighbour_end[v] = first_neighbour[v + 1];  // all live
  Visit* list = order_by_value(vertex_count);
  begin_phase(kDecomposing);
  process(0, list, list == visit_list ? split_list : visit_list, 0);
  std::printf("%lld\n", best);
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
