// tree_solver: the largest score over all pairs of distinct vertices of a tree, a pair scoring the
// number of edges between them times the smaller of their two values; 0 when none scores above 0.
// Centroid decomposition from the component of vertex 1: each centroid's component is sorted by
// value, largest first, and swept once: each vertex meets the deepest earlier of another branch.
// O(n log n) time (each sort is linear or on at most 32 entries); about 9 MiB of static tables,
// and a search recursion as deep as the tree is tall, on the 256 MiB stack of main_stack.h.
// Outside the data model: n < 0 or n > 131072 writes nothing; an edge with an end outside 1..n is
// ignored; when the edges are not a tree, vertex 1's component is solved along the spanning tree
// its first search follows (cycle-closing, repeated and loop edges dropped), so the decomposition
// still halves; a value or edge the file does not hold reads as 0 (an edge of 0 is ignored).
// Tested on cases worked out by hand, on 131072-vertex paths and a star under small stack limits,
// against an all-pairs reference on random small and medium trees, and on graphs that are not
// trees (survive only).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "main_stack.h"

namespace {

// The capacity of every per-vertex table. Vertex numbers, ranks and depths are below it, so each
// fits in kRankBits bits.
constexpr int kMaxN = 131072;
constexpr int kRankBits = 17;
static_assert(kMaxN == 1 << kRankBits);

int n;
int input_value[kMaxN];
int edge_a[kMaxN], edge_b[kMaxN];  // the edges as read, 0-based, later renumbered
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
// edges were read.
int first_neighbour[kMaxN + 2];
int adjacency[2 * kMaxN];

int subtree_size[kMaxN];

// last_search[v]: the number of the latest search that reached v, or kRemoved once v has served
// as a centroid. One comparison with the current search's number then skips removed vertices and
// those the search has reached already (in a tree, only the parent).
constexpr int kRemoved = INT_MAX;
int last_search[kMaxN];
int search_number;

bool removed(int v) { return last_search[v] == kRemoved; }
void mark_removed(int v) { last_search[v] = kRemoved; }

// Ranks: rank_of[v] is v's place in the order of falling value; value_by_rank undoes it. Ranks
// are distinct, so a sort at a centroid is on small distinct integers.
int rank_of[kMaxN];
int value_by_rank[kMaxN];
int vertex_count;  // of vertex 0's component: the ranks in use are 0 .. vertex_count - 1

// A visit_list entry holds all the sweep reads of a vertex in one word: its rank in the top
// bits, so that the words compare as their ranks do, then its depth and its branch + 1 (the
// centroid's branch is -1). A depth is below kMaxN and branch + 1 at most kMaxN: kRankBits + 1
// bits hold each.
using Visit = std::uint64_t;
constexpr int kFieldBits = kRankBits + 1;
constexpr int kDepthShift = kFieldBits, kRankShift = 2 * kFieldBits;
constexpr Visit kFieldMask = (Visit{1} << kFieldBits) - 1;
static_assert(kRankShift + kRankBits <= 64);

Visit visit_list[kMaxN];
Visit sort_buffer[kMaxN];
int visit_count;

long long best;

Visit make_visit(int v, int depth, int branch) {
  return static_cast<Visit>(rank_of[v]) << kRankShift | static_cast<Visit>(depth) << kDepthShift |
         static_cast<Visit>(branch + 1);
}
int rank_in(Visit visit) { return static_cast<int>(visit >> kRankShift); }
int depth_in(Visit visit) { return static_cast<int>(visit >> kDepthShift & kFieldMask); }
int branch_in(Visit visit) { return static_cast<int>(visit & kFieldMask) - 1; }

// search(v) enters v at depth search_depth below the root, in the root's branch search_branch.
// The two live in program-wide variables and the parent is skipped as a vertex reached already,
// so that a frame holds little more than v and its place in its list: from the middle of a path
// the frames are 65536 deep, and small frames keep that stack close to the cache.
int search_depth, search_branch;

int search(int v) {
  last_search[v] = search_number;
  visit_list[visit_count++] = make_visit(v, search_depth, search_branch);
  ++search_depth;
  int size = 1;
  const int* end = adjacency + first_neighbour[v + 1];
  for (const int* e = adjacency + first_neighbour[v]; e != end; ++e) {
    // Skips removed vertices and the parent, the only neighbour reached already.
    if (last_search[*e] >= search_number) continue;
    if (search_depth == 1) search_branch = *e;
    size += search(*e);
  }
  --search_depth;
  subtree_size[v] = size;
  return size;
}

void search_from(int root) {
  ++search_number;
  visit_count = 0;
  search_depth = 0;
  search_branch = -1;
  search(root);
}

// Up to this length a list is sorted by insertion: its count^2 / 4 expected moves (256 at 32)
// stay well below the fixed cost of the radix sort's 2^9 + 2^8 counters.
constexpr int kInsertionSortUpTo = 32;

void insertion_sort_by_rank(int count) {
  for (int i = 1; i < count; ++i) {
    Visit x = visit_list[i];
    int j = i;
    for (; j > 0 && visit_list[j - 1] > x; --j) visit_list[j] = visit_list[j - 1];
    visit_list[j] = x;
  }
}

// LSD radix sort on the kRankBits-bit rank in two digits, 9 bits then 8: the counters of both
// (3 KiB) stay in the L1 cache, where one pass on all 17 bits would need 512 KiB of them.
constexpr int kLowDigitBits = 9, kHighDigitBits = kRankBits - kLowDigitBits;
constexpr int kLowDigits = 1 << kLowDigitBits, kHighDigits = 1 << kHighDigitBits;

int low_digit(Visit visit) { return rank_in(visit) & (kLowDigits - 1); }
int high_digit(Visit visit) { return rank_in(visit) >> kLowDigitBits & (kHighDigits - 1); }

void radix_sort_by_rank(int count) {
  // Both digits counted in one read of the list, digit d at start[d + 1]; summed, start[d] is
  // where the entries of digit d go.
  int low_start[kLowDigits + 1] = {}, high_start[kHighDigits + 1] = {};
  for (int i = 0; i < count; ++i) {
    ++low_start[low_digit(visit_list[i]) + 1];
    ++high_start[high_digit(visit_list[i]) + 1];
  }
  for (int d = 0; d < kLowDigits; ++d) low_start[d + 1] += low_start[d];
  for (int d = 0; d < kHighDigits; ++d) high_start[d + 1] += high_start[d];
  for (int i = 0; i < count; ++i) {
    sort_buffer[low_start[low_digit(visit_list[i])]++] = visit_list[i];
  }
  for (int i = 0; i < count; ++i) {
    visit_list[high_start[high_digit(sort_buffer[i])]++] = sort_buffer[i];
  }
}

// From this length a list is placed straight at its ranks: the read back scans rank_present,
// at most kMaxN / 64 words whatever the length, so from twice that many entries the scan costs
// at most half a word an entry, less than a second radix pass.
constexpr int kPlacementFrom = 2 * (kMaxN / 64);

// One bit per rank placed in sort_buffer; place_by_rank clears each word as it reads it back.
std::uint64_t rank_present[kMaxN / 64];

void place_by_rank(int count) {
  for (int i = 0; i < count; ++i) {
    int rank = rank_in(visit_list[i]);
    sort_buffer[rank] = visit_list[i];
    rank_present[rank >> 6] |= std::uint64_t{1} << (rank & 63);
  }
  int placed = 0;
  for (int word = 0; word <= (vertex_count - 1) >> 6; ++word) {
    for (std::uint64_t bits = rank_present[word]; bits != 0; bits &= bits - 1) {
      visit_list[placed++] = sort_buffer[word << 6 | __builtin_ctzll(bits)];
    }
    rank_present[word] = 0;
  }
}

// Sorts visit_list[0 .. count) by rank, that is by value, largest first.
void sort_by_rank(int count) {
  if (count <= kInsertionSortUpTo) {
    insertion_sort_by_rank(count);
  } else if (count < kPlacementFrom) {
    radix_sort_by_rank(count);
  } else {
    place_by_rank(count);
  }
}

// c ? if_true : if_false computed by masks: the sweep's tests depend on depths and branches
// that are as good as random, and a compiler turns plain selects back into branches.
template <class T>
T select_without_branch(bool c, T if_true, T if_false) {
  return if_false ^ ((if_true ^ if_false) & static_cast<T>(-static_cast<T>(c)));
}

// Sweeps the sorted visit_list keeping h, the largest depth seen, g, the branch of that vertex,
// and f, the largest depth seen in a branch other than g; each vertex m meets the deepest
// earlier vertex of another branch, and its own value is the smaller of the two.
void sweep(int count) {
  int h = -1, g = -1, f = -1;
  for (int i = 0; i < count; ++i) {
    Visit visit = visit_list[i];
    int value_m = value_by_rank[rank_in(visit)];
    int dm = depth_in(visit);
    int bm = branch_in(visit);
    bool same_branch = bm == g;
    int r = select_without_branch(same_branch, f, h);
    long long candidate = static_cast<long long>(r + dm) * value_m;
    best = std::max(best, select_without_branch(r != -1, candidate, 0LL));
    // The updates of h, g and f, using h >= f: when dm > h and bm != g, f becomes h and g
    // becomes bm; otherwise f becomes dm when dm > f and bm != g; then h becomes max(h, dm).
    g = select_without_branch(dm > h, bm, g);
    f = select_without_branch(same_branch, f, std::max(f, std::min(h, dm)));
    h = std::max(h, dm);
  }
}

// The first neighbour of v, other than previous and not removed, whose subtree holds at least
// half of a component of `size` vertices; -1 when there is none.
int heavy_neighbour(int v, int previous, int size) {
  for (int i = first_neighbour[v]; i < first_neighbour[v + 1]; ++i) {
    int e = adjacency[i];
    if (e != previous && !removed(e) && 2 * subtree_size[e] >= size) return e;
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

// Processes the component of v. subtree_size already holds the sizes a search from v would
// find: for vertex 0 the numbering search left them, and for a component next to a centroid the
// centroid's search did, since both root the component at v; so that search is not run again.
void process(int v) {
  int centroid = find_centroid(v);
  search_from(centroid);
  sort_by_rank(visit_count);
  sweep(visit_count);
  mark_removed(centroid);
  for (int i = first_neighbour[centroid]; i < first_neighbour[centroid + 1]; ++i) {
    int e = adjacency[i];
    if (removed(e)) continue;
    // e's component has subtree_size[e] vertices (processing a sibling component searches only
    // inside that one). One vertex alone holds no pair: its search, sort and sweep would find
    // nothing, so it is only removed (the leaves of a star, and many last components of a tree).
    if (subtree_size[e] == 1) {
      mark_removed(e);
    } else {
      process(e);
    }
  }
}

// The key of a signed value that orders the values from largest to smallest as unsigned
// numbers: the flipped sign bit orders them from smallest to largest, the complement reverses.
std::uint32_t descending_key(int x) { return ~(static_cast<std::uint32_t>(x) ^ 0x80000000u); }

// One stable counting pass of an LSD radix sort of (key, vertex) words on the kKeyDigitBits
// bits of the key from `shift` up; 11 bits, so three passes cover the key and the 2^11 counters
// (8 KiB) stay in the L1 cache.
constexpr int kKeyDigitBits = 11;
constexpr Visit kKeyDigitMask = (Visit{1} << kKeyDigitBits) - 1;

void key_pass(const Visit* from, Visit* to, int count, int shift) {
  int start[kKeyDigitMask + 2] = {};
  for (int i = 0; i < count; ++i) ++start[(from[i] >> shift & kKeyDigitMask) + 1];
  for (Visit d = 0; d <= kKeyDigitMask; ++d) start[d + 1] += start[d];
  for (int i = 0; i < count; ++i) to[start[from[i] >> shift & kKeyDigitMask]++] = from[i];
}

// Ranks the values of vertices 0 .. count - 1 largest first, in visit_list and sort_buffer.
void rank_values(int count) {
  for (int v = 0; v < count; ++v) {
    visit_list[v] = static_cast<Visit>(descending_key(value[v])) << 32 | static_cast<Visit>(v);
  }
  Visit* from = visit_list;
  Visit* to = sort_buffer;
  for (int shift = 32; shift < 64; shift += kKeyDigitBits) {
    key_pass(from, to, count, shift);
    std::swap(from, to);
  }
  for (int r = 0; r < count; ++r) {
    int v = static_cast<int>(from[r] & 0xffffffffu);
    rank_of[v] = r;
    value_by_rank[r] = value[v];
  }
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
    edge_a[edge_count] = a - 1;
    edge_b[edge_count] = b - 1;
    ++edge_count;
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
    if (edge_a[i] < 0 || edge_b[i] < 0) continue;
    ++first_neighbour[edge_a[i] + 2];
    ++first_neighbour[edge_b[i] + 2];
  }
  for (int v = 0; v <= kMaxN; ++v) first_neighbour[v + 1] += first_neighbour[v];
  for (int i = 0; i < edge_count; ++i) {
    if (edge_a[i] < 0 || edge_b[i] < 0) continue;
    adjacency[first_neighbour[edge_a[i] + 1]++] = edge_b[i];
    adjacency[first_neighbour[edge_b[i] + 1]++] = edge_a[i];
  }
}

// Numbers the vertices below v in the order a search from v first reaches them, and sizes
// their subtrees as that search does, storing the sizes under the new numbers.
int number_from(int v) {
  int new_number = numbered++;
  number[v] = new_number + 1;
  int size = 1;
  const int* end = adjacency + first_neighbour[v + 1];
  for (const int* e = adjacency + first_neighbour[v]; e != end; ++e) {
    if (number[*e] == 0) size += number_from(*e);
  }
  subtree_size[new_number] = size;
  return size;
}

// Moves the values of vertices 0 .. count - 1 to their new numbers, and the edges' ends: an end
// outside vertex 0's component becomes -1. Returns how many edges lie inside the component.
int renumber_values_and_edges(int count) {
  for (int v = 0; v < count; ++v) {
    if (number[v] != 0) value[number[v] - 1] = input_value[v];
  }
  int inside = 0;
  for (int i = 0; i < edge_count; ++i) {
    edge_a[i] = number[edge_a[i]] - 1;
    edge_b[i] = number[edge_b[i]] - 1;
    inside += edge_a[i] >= 0;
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
    int child = search_child(edge_a[i], edge_b[i]);
    if (child >= 0) {
      parent_of[child] = -1;  // so that a repeat of this edge is not kept again
    } else {
      edge_a[i] = edge_b[i] = -1;
    }
  }
}

// Renumbers vertex 0's component in the order the search from vertex 0 reaches it, so that
// the searches, which take the same paths, walk the tables mostly forwards. The neighbour lists
// keep their order and vertex 0 stays 0, so every search, walk and sweep meets the same vertices
// in the same order as on the input's numbers, and the answer is the same. The numbering is
// itself the first search from vertex 0 and leaves its subtree sizes. When the component is not
// a tree (it has more edges than vertices less one), only the spanning tree of that search is
// kept. Returns the component's vertex count.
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
  vertex_count = renumber(std::max(n, 1));
  rank_values(vertex_count);
  process(0);
  std::printf("%lld\n", best);
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
