// tree_solver: the largest score over all pairs of distinct vertices of a tree, where a pair
// scores the number of edges between them times the smaller of their two values.
//
// Reads "tree.in" with "%d" scans: n, the values of vertices 1..n, then n - 1 edges "a b".
// Writes `best` to "tree.out" as one line, 0 when no pair scores above 0.
//
// Centroid decomposition, starting from the component of vertex 0 whatever n is: `process`
// takes the subtree sizes of the component rooted at its first vertex, walks to its centroid
// (to the first neighbour holding at least half of the component, again and again), searches
// the component from the centroid, sorts it by value from largest to smallest and sweeps it
// once, keeping the deepest vertex seen (depth h, branch g) and the deepest one of any other
// branch (depth f); each vertex then meets the deepest earlier vertex of another branch, and
// its own value is the smaller of the two. The centroid is removed and each neighbouring
// component processed in turn. The searches recurse as deep as the tree is tall, on the
// 256 MiB stack of platform/main_stack.h. O(n log n) with the sorts below.
//
// Representation and order of work (the results are those of a neighbour list per vertex, a
// comparison sort at every centroid and a search from the first vertex of every component):
// - The neighbours of all vertices sit in one flat array, each vertex's in the order the
//   edges were read.
// - Vertex 0's component is renumbered in the order a search from vertex 0 reaches it, so
//   that later searches walk the tables mostly forwards. That numbering search is the first
//   search from vertex 0; a component next to a centroid is not searched from its first
//   vertex, since the centroid's search has just left the very sizes that search would find,
//   and a component of one vertex, which holds no pair, is only removed.
// - `value` is ranked once, largest first; a search appends each vertex to `visit_list` as one
//   64-bit word holding its rank, depth and branch, so the sort at a centroid is on 17-bit
//   distinct ranks (placement, radix or insertion by length) and the sweep reads nothing else
//   but the values by rank.
// - `last_search` holds, per vertex, the number of the latest search that reached it, or
//   kRemoved once the vertex has been a centroid, so that one test skips removed vertices and
//   those the search reached already (in a tree, only the parent).
//
// Outside the data model: n < 0 or n > 131072 writes nothing; an edge with an end outside 1..n
// is ignored; when the edges do not form a tree, the component of vertex 1 is solved along the
// spanning tree its first search follows (edges that close a cycle, repeated edges and loops
// are dropped), so the decomposition still halves; a value or an edge the file does not hold
// reads as 0 (and an edge of 0 is ignored).
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "main_stack.h"

namespace {

constexpr int kMaxN = 131072;
constexpr int kRemoved = 2147483647;

int n;
int input_value[kMaxN];
int edge_a[kMaxN], edge_b[kMaxN];  // the edges as read, 0-based, later renumbered
int edge_count;

// The vertices of vertex 0's component, numbered 0.. in the order a search from vertex 0
// first reaches them; number[v] is 1 + the new number of input vertex v, 0 when unreached.
int number[kMaxN];
int numbered;
int parent_of[kMaxN];  // by new number, for components that are not trees
int value[kMaxN];  // by new number

// The neighbours of v are neighbours[first_neighbour[v] .. first_neighbour[v + 1] - 1].
int first_neighbour[kMaxN + 2];
int neighbours[2 * kMaxN];

int subtree_size[kMaxN];
int last_search[kMaxN];
int search_number;

// Ranks: rank_of[v] is v's place in the order of falling value; value_by_rank undoes it.
int rank_of[kMaxN];
int value_by_rank[kMaxN];

// A visit_list entry: rank in bits 36..52, depth in bits 18..35, branch + 1 in bits 0..17
// (depths stay below 2^17 and branches are vertex numbers or -1), so that the words compare as
// their ranks do.
using Visit = std::uint64_t;
constexpr int kRankShift = 36, kDepthShift = 18;
constexpr Visit kFieldMask = (Visit{1} << 18) - 1;

Visit visit_list[kMaxN];
Visit sort_buffer[kMaxN];
int visit_count;

long long best;

Visit make_visit(int v, int depth, int branch) {
  return static_cast<Visit>(rank_of[v]) << kRankShift | static_cast<Visit>(depth) << kDepthShift |
         static_cast<Visit>(branch + 1);
}

// search(v) enters v at depth search_depth below the root, in the root's branch search_branch.
// The two live in program-wide variables and the parent is skipped as a vertex reached already,
// so that a frame holds little more than v and its place in its list: from the middle of a
// path the frames are 65536 deep, and small frames keep that stack close to the cache.
int search_depth, search_branch;

int search(int v) {
  last_search[v] = search_number;
  visit_list[visit_count++] = make_visit(v, search_depth, search_branch);
  ++search_depth;
  int size = 1;
  const int* end = neighbours + first_neighbour[v + 1];
  for (const int* e = neighbours + first_neighbour[v]; e != end; ++e) {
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

// Sorts visit_list[0..count) by rank. Ranks are distinct and below vertex_count, so a large
// list is placed straight into sort_buffer at its ranks, marked in rank_present, and read back
// in rank order; a middling one goes by LSD radix sort (9 bits, then 8), a short one by
// insertion.
std::uint64_t rank_present[kMaxN / 64];
int vertex_count;

void sort_by_rank(int count) {
  if (count <= 32) {
    for (int i = 1; i < count; ++i) {
      Visit x = visit_list[i];
      int j = i;
      for (; j > 0 && visit_list[j - 1] > x; --j) visit_list[j] = visit_list[j - 1];
      visit_list[j] = x;
    }
  } else if (count < 4096) {
    int low[513] = {}, high[257] = {};
    for (int i = 0; i < count; ++i) {
      ++low[(visit_list[i] >> kRankShift & 511) + 1];
      ++high[(visit_list[i] >> (kRankShift + 9) & 255) + 1];
    }
    for (int d = 0; d < 512; ++d) low[d + 1] += low[d];
    for (int d = 0; d < 256; ++d) high[d + 1] += high[d];
    for (int i = 0; i < count; ++i) sort_buffer[low[visit_list[i] >> kRankShift & 511]++] = visit_list[i];
    for (int i = 0; i < count; ++i) {
      visit_list[high[sort_buffer[i] >> (kRankShift + 9) & 255]++] = sort_buffer[i];
    }
  } else {
    // At most kMaxN / 64 = 2048 words to scan, fewer than the entries placed.
    for (int i = 0; i < count; ++i) {
      int rank = static_cast<int>(visit_list[i] >> kRankShift);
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
}

// c ? if_true : if_false computed by masks: the sweep's tests depend on depths and branches
// that are as good as random, and a compiler turns plain selects back into branches.
template <class T>
T pick(bool c, T if_true, T if_false) {
  return if_false ^ ((if_true ^ if_false) & static_cast<T>(-static_cast<T>(c)));
}

void sweep(int count) {
  int h = -1, g = -1, f = -1;
  for (int i = 0; i < count; ++i) {
    Visit visit = visit_list[i];
    int value_m = value_by_rank[visit >> kRankShift];
    int dm = static_cast<int>(visit >> kDepthShift & kFieldMask);
    int bm = static_cast<int>(visit & kFieldMask) - 1;
    bool same_branch = bm == g;
    int r = pick(same_branch, f, h);
    long long candidate = static_cast<long long>(r + dm) * value_m;
    best = std::max(best, pick(r != -1, candidate, 0LL));
    // The updates of h, g and f, using h >= f: when dm > h and bm != g, f becomes h and g
    // becomes bm; otherwise f becomes dm when dm > f and bm != g; then h becomes max(h, dm).
    g = pick(dm > h, bm, g);
    f = pick(same_branch, f, std::max(f, std::min(h, dm)));
    h = std::max(h, dm);
  }
}

// Processes the component of v. subtree_size already holds the sizes a search from v would
// find: for vertex 0 the numbering search left them, and for a component next to a centroid
// the centroid's search did, since both root the component at v. So that search is not run
// again.
void process(int v) {
  int size = subtree_size[v];
  int current = v, previous = v;
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = first_neighbour[current]; i < first_neighbour[current + 1]; ++i) {
      int e = neighbours[i];
      if (e != previous && last_search[e] != kRemoved && 2 * subtree_size[e] >= size) {
        previous = current;
        current = e;
        moved = true;
        break;
      }
    }
  }
  int centroid = current;
  search_from(centroid);
  sort_by_rank(visit_count);
  sweep(visit_count);
  last_search[centroid] = kRemoved;
  for (int i = first_neighbour[centroid]; i < first_neighbour[centroid + 1]; ++i) {
    int e = neighbours[i];
    if (last_search[e] == kRemoved) continue;
    // e's component has subtree_size[e] vertices. One vertex alone holds no pair: its search,
    // sort and sweep would find nothing, so it is only removed. (The leaves of a star are such,
    // and many of the last components of any tree.)
    if (subtree_size[e] == 1) {
      last_search[e] = kRemoved;
    } else {
      process(e);
    }
  }
}

// Ranks the values largest first: LSD radix sort of (key, vertex) words, 11 bits a pass, the
// key ordering the signed values from largest to smallest.
void rank_values(int count) {
  for (int v = 0; v < count; ++v) {
    std::uint32_t key = ~(static_cast<std::uint32_t>(value[v]) ^ 0x80000000u);
    visit_list[v] = static_cast<Visit>(key) << 32 | static_cast<Visit>(v);
  }
  Visit* from = visit_list;
  Visit* to = sort_buffer;
  for (int shift = 32; shift < 64; shift += 11) {
    int start[2049] = {};
    for (int i = 0; i < count; ++i) ++start[(from[i] >> shift & 2047) + 1];
    for (int d = 0; d < 2048; ++d) start[d + 1] += start[d];
    for (int i = 0; i < count; ++i) to[start[from[i] >> shift & 2047]++] = from[i];
    Visit* swap = from;
    from = to;
    to = swap;
  }
  for (int r = 0; r < count; ++r) {
    int v = static_cast<int>(from[r] & 0xffffffffu);
    rank_of[v] = r;
    value_by_rank[r] = value[v];
  }
}

void read_input() {
  for (int v = 0; v < n; ++v) std::scanf("%d", &input_value[v]);
  for (int i = 0; i + 1 < n; ++i) {
    int a = 0, b = 0;
    std::scanf("%d%d", &a, &b);
    if (a < 1 || a > n || b < 1 || b > n) continue;
    edge_a[edge_count] = a - 1;
    edge_b[edge_count] = b - 1;
    ++edge_count;
  }
}

// Lays the neighbour lists out flat, each in the order its edges were read; edges with an end
// below 0 are left out.
void build_neighbours() {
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
    neighbours[first_neighbour[edge_a[i] + 1]++] = edge_b[i];
    neighbours[first_neighbour[edge_b[i] + 1]++] = edge_a[i];
  }
}

// Numbers the vertices below v in the order a search from v first reaches them, and sizes
// their subtrees as that search does, storing the sizes under the new numbers.
int number_from(int v) {
  int new_number = numbered++;
  number[v] = new_number + 1;
  int size = 1;
  const int* end = neighbours + first_neighbour[v + 1];
  for (const int* e = neighbours + first_neighbour[v]; e != end; ++e) {
    if (number[*e] == 0) size += number_from(*e);
  }
  subtree_size[new_number] = size;
  return size;
}

// parent_of[u] for u = 1..count-1, the vertex the numbering search came from: the subtree of a
// vertex a holds the numbers a .. a + subtree_size[a] - 1, so the parent of u is the latest
// vertex before u whose subtree still holds u. Kept on a stack of open subtrees.
void find_parents(int count) {
  int* open = first_neighbour;  // free until the neighbour lists are built again
  int depth = 0;
  open[depth++] = 0;
  for (int u = 1; u < count; ++u) {
    while (open[depth - 1] + subtree_size[open[depth - 1]] <= u) --depth;
    parent_of[u] = open[depth - 1];
    open[depth++] = u;
  }
}

// Renumbers vertex 0's component in the order the search from vertex 0 reaches it, so that
// the searches, which take the same paths, walk the tables mostly forwards. The neighbour
// lists keep their order and vertex 0 stays 0, so every search, walk and sweep meets the same
// vertices in the same order as before, and the answer is the same. The numbering is itself
// the first search from vertex 0 and leaves its subtree sizes. When the component is not a
// tree (it has more edges than vertices less one), only the edges that search went along are
// kept, each once. Returns the vertex count.
int renumber(int count) {
  build_neighbours();
  number_from(0);
  for (int v = 0; v < count; ++v) {
    if (number[v] != 0) value[number[v] - 1] = input_value[v];
  }
  int inside = 0;
  for (int i = 0; i < edge_count; ++i) {
    edge_a[i] = number[edge_a[i]] - 1;
    edge_b[i] = number[edge_b[i]] - 1;
    inside += edge_a[i] >= 0;
  }
  if (inside != numbered - 1) {
    find_parents(numbered);
    parent_of[0] = -1;
    for (int i = 0; i < edge_count; ++i) {
      int a = edge_a[i], b = edge_b[i];
      int child = a < 0 ? -1 : parent_of[b] == a ? b : parent_of[a] == b ? a : -1;
      edge_a[i] = edge_b[i] = -1;
      if (child < 0) continue;
      parent_of[child] = -1;  // this edge is kept once
      edge_a[i] = a;
      edge_b[i] = b;
    }
  }
  build_neighbours();
  return numbered;
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("tree.in", "r", stdin) || !std::freopen("tree.out", "w", stdout)) return;
  std::scanf("%d", &n);
  if (n < 0 || n > kMaxN) return;
  read_input();
  vertex_count = renumber(n > 0 ? n : 1);
  rank_values(vertex_count);
  process(0);
  std::printf("%lld\n", best);
}

int main() { platform::run_with_main_stack(main_flow); }
