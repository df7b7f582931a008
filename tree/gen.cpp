// tree_gen PROFILE SEED [N]: prints a "tree.in", the same bytes for the same seed on any compiler.
// N sizes the profiles that say so; the others ignore it.
//
//   small          n 0..12 mostly, sometimes up to 150: paths, stars, caterpillars, brooms and
//                  random trees, labels and edge order shuffled, values from a narrow range (many
//                  equal), mixed signs, all negative, full width or near 2147483647
//   medium         as small, with n 4096..6000, so that the largest components reach the
//                  sweep's prefetching path (4096 vertices and up) as well as the plain one
//   random         n = 131072, a random recursive tree (each vertex hangs from a uniformly chosen
//                  earlier one), labels and edge order shuffled, values 0..2147483647; n = N
//                  when N (1..131072) is given, here and in path
//   path           n = 131072, the path 1 - 2 - ... - n with its edges in order, values as random
//   star           n = 131072, centre 1, leaves in shuffled order, values as random
//   path-forward   n = 131072, the path 1 - 2 - ... - n, edges "i i+1" for i = 1..n-1, and
//                  vertex i holding i * 16383
//   path-backward  the same path and values, edges "i+1 i" for i = n-1 down to 1
//   star-known     n = 131072, centre 1 holding 2147483647, the leaves holding i * 16000 for
//                  i = 2..n in shuffled order, each edge written centre first or leaf first
//   long-cycle     not a tree: n = 131072, the n - 1 edges join 1 - 2 - ... - (n-1) - 1 in a
//                  cycle and leave vertex n alone, values as random
//   random-graph   not a tree: n = 131072 and n - 1 edges with ends drawn at random (cycles,
//                  loops, repeated edges, several components), values as random
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "rng.h"

namespace {

using Edges = std::vector<std::pair<int, int>>;  // 0-based

template <class T>
void shuffle(Rng& rng, std::vector<T>& items) {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::size_t j = static_cast<std::size_t>(rng.range(0, static_cast<long long>(i) - 1));
    std::swap(items[i - 1], items[j]);
  }
}

// A tree on vertices 0..n-1 (n >= 1) of the given shape, before relabelling.
Edges shape_edges(Rng& rng, int n, int shape) {
  Edges edges;
  auto earlier = [&](int i) { return static_cast<int>(rng.range(0, i - 1)); };
  if (shape == 0) {  // path
    for (int i = 1; i < n; ++i) edges.push_back({i - 1, i});
  } else if (shape == 1) {  // star
    for (int i = 1; i < n; ++i) edges.push_back({0, i});
  } else if (shape == 2) {  // caterpillar: a spine with leaves hanging from it
    int spine = static_cast<int>(rng.range(1, n));
    for (int i = 1; i < spine; ++i) edges.push_back({i - 1, i});
    for (int i = spine; i < n; ++i) edges.push_back({static_cast<int>(rng.range(0, spine - 1)), i});
  } else if (shape == 3) {  // broom: a path ending in a star
    int handle = static_cast<int>(rng.range(1, n));
    for (int i = 1; i < handle; ++i) edges.push_back({i - 1, i});
    for (int i = handle; i < n; ++i) edges.push_back({handle - 1, i});
  } else if (shape == 4) {  // deep: each vertex hangs from one of the few latest
    for (int i = 1; i < n; ++i) edges.push_back({static_cast<int>(rng.range(i > 3 ? i - 3 : 0, i - 1)), i});
  } else {  // random recursive tree
    for (int i = 1; i < n; ++i) edges.push_back({earlier(i), i});
  }
  return edges;
}

long long random_value(Rng& rng, int style) {
  switch (style) {
    case 0: return rng.range(0, 3);
    case 1: return rng.range(-6, 9);
    case 2: return rng.range(-2147483647 - 1, -1);
    case 3: return rng.range(2147483647 - 40, 2147483647);
    case 4: return rng.range(0, 2147483647);
    default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(rng.next()));
  }
}

void print(const std::vector<long long>& values, const Edges& edges) {
  std::string out = std::to_string(values.size()) + "\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    out += std::to_string(values[i]);
    out += i + 1 < values.size() ? ' ' : '\n';
  }
  for (const auto& [a, b] : edges) out += std::to_string(a + 1) + " " + std::to_string(b + 1) + "\n";
  std::fputs(out.c_str(), stdout);
}

// Relabels the vertices by a random permutation, shuffles the edges and flips some of them.
void scramble(Rng& rng, int n, Edges& edges) {
  std::vector<int> label(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) label[static_cast<std::size_t>(i)] = i;
  shuffle(rng, label);
  for (auto& [a, b] : edges) {
    a = label[static_cast<std::size_t>(a)];
    b = label[static_cast<std::size_t>(b)];
    if (rng.chance(50)) std::swap(a, b);
  }
  shuffle(rng, edges);
}

void random_shape_tree(Rng& rng, bool medium) {
  int n = static_cast<int>(medium ? rng.range(4096, 6000)
                                  : rng.chance(85) ? rng.range(0, 12) : rng.range(13, 150));
  int style = static_cast<int>(rng.range(0, 5));
  std::vector<long long> values;
  for (int i = 0; i < n; ++i) values.push_back(random_value(rng, style));
  Edges edges;
  if (n > 0) edges = shape_edges(rng, n, static_cast<int>(rng.range(0, 5)));
  if (rng.chance(80)) scramble(rng, n, edges);
  print(values, edges);
}

constexpr int kLargeN = 131072;

void large_tree(Rng& rng, const std::string& profile) {
  const bool sized = profile == "random" || profile == "path";
  const int n = sized ? static_cast<int>(size_or(kLargeN, 1, kLargeN)) : kLargeN;
  std::vector<long long> values;
  Edges edges;
  if (profile == "path-forward" || profile == "path-backward") {
    for (int i = 1; i <= n; ++i) values.push_back(i * 16383LL);
    if (profile == "path-forward") {
      for (int i = 1; i < n; ++i) edges.push_back({i - 1, i});
    } else {
      for (int i = n - 1; i >= 1; --i) edges.push_back({i, i - 1});
    }
  } else if (profile == "star-known") {
    std::vector<long long> leaves;
    for (int i = 2; i <= n; ++i) leaves.push_back(i * 16000LL);
    shuffle(rng, leaves);
    values.push_back(2147483647);
    values.insert(values.end(), leaves.begin(), leaves.end());
    for (int i = 1; i < n; ++i) {
      edges.push_back(rng.chance(50) ? std::pair<int, int>{0, i} : std::pair<int, int>{i, 0});
    }
  } else {
    for (int i = 0; i < n; ++i) values.push_back(random_value(rng, 4));
    if (profile == "random-graph") {
      for (int i = 1; i < n; ++i) {
        edges.push_back({static_cast<int>(rng.range(0, n - 1)), static_cast<int>(rng.range(0, n - 1))});
      }
    } else if (profile == "long-cycle") {
      for (int i = 1; i < n - 1; ++i) edges.push_back({i - 1, i});
      edges.push_back({n - 2, 0});
    } else if (profile == "random") {
      edges = shape_edges(rng, n, 5);
      scramble(rng, n, edges);
    } else if (profile == "path") {
      edges = shape_edges(rng, n, 0);
    } else {
      edges = shape_edges(rng, n, 1);
      shuffle(rng, edges);
    }
  }
  print(values, edges);
}

}  // namespace

int main(int argc, char** argv) {
  return run_generator(argc, argv, "tree_gen", {
      {"small", [](Rng& rng, std::uint64_t) { random_shape_tree(rng, false); }},
      {"medium", [](Rng& rng, std::uint64_t) { random_shape_tree(rng, true); }},
      {"random", [](Rng& rng, std::uint64_t) { large_tree(rng, "random"); }},
      {"path", [](Rng& rng, std::uint64_t) { large_tree(rng, "path"); }},
      {"star", [](Rng& rng, std::uint64_t) { large_tree(rng, "star"); }},
      {"path-forward", [](Rng& rng, std::uint64_t) { large_tree(rng, "path-forward"); }},
      {"path-backward", [](Rng& rng, std::uint64_t) { large_tree(rng, "path-backward"); }},
      {"star-known", [](Rng& rng, std::uint64_t) { large_tree(rng, "star-known"); }},
      {"long-cycle", [](Rng& rng, std::uint64_t) { large_tree(rng, "long-cycle"); }},
      {"random-graph", [](Rng& rng, std::uint64_t) { large_tree(rng, "random-graph"); }},
  });
}
