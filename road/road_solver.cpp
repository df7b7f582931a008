// road_solver: after every addition or removal of a value, the latest value still present.
//
// Reads "road.in" by stream extraction: m, then m operations v. v > 0 adds v; v < 0 removes the
// value -v wherever it was added; v = 0 removes the latest value, the present value whose most
// recent addition is the latest. After each operation one line goes to "road.out", the latest
// value or 0 when none is present, and the stream is flushed, so that each line is in the file
// as soon as its operation is done (one write per line). m <= 0 writes nothing.
//
// `stack` holds every addition in order, the latest on top; `present` the values that are there.
// Removals by value touch `present` only: an entry whose value has gone stays on `stack` until
// it reaches the top, and is popped then (lazy deletion), so each operation is O(log m)
// amortised. -2147483648 removes the value 2147483648, which no 32-bit addition can make
// present, so it changes nothing (and is never negated, which would overflow).
//
// `present` takes its nodes from chunks of 2 MiB aligned to 2 MiB, which the kernel is asked to
// back with huge pages: with the values spread over all of 1..2^31-1, every lookup walks to
// nodes no cache holds, and besides those misses each walk would pay for page walks over 4 KiB
// pages (on the bench input of a million operations, pool and huge pages take some 7 percent
// off the run). Freed nodes are reused before a chunk is cut further, the last freed first; the
// next one to reuse is prefetched as soon as it heads the list. A chunk is cut so that the bytes
// a search reads from a node, its child links and value (bytes 16 to 36 of a libstdc++ node of
// 40 bytes), lie in one cache line: three nodes to each 128 bytes, where a plain 40-byte stride
// would split a quarter of them over two lines. `top_node`, the node of the top's value, lets a
// zero erase without a search.
//
// Outside the data model: the run ends at the first number that cannot be read (the file cut
// short, text, a number beyond 32 bits), with the lines of the operations done before it.
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <set>
#include <vector>

#include <sys/mman.h>

#include "main_stack.h"

namespace {

// Hands out blocks of one size (a node of `present`), from a list of freed ones first.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    for (void* chunk : chunks_) std::free(chunk);
  }

  void* get(std::size_t size) {
    if (freed_) {
      void* block = freed_;
      freed_ = *static_cast<void**>(block);
      // It lies anywhere in the pool: start loading it long before the next insertion.
      __builtin_prefetch(freed_, 1);
      return block;
    }
    if (static_cast<std::size_t>(end_ - next_) < size + kLineBytes) add_chunk();
    // Chunks start on a line boundary, so the offset in the chunk gives the offset in the line.
    std::size_t searched_at =
        static_cast<std::size_t>(next_ - static_cast<char*>(chunks_.back()) + kSearchedFrom) %
        kLineBytes;
    if (searched_at + kSearchedBytes > kLineBytes) next_ += kLineBytes - searched_at;
    void* block = next_;
    // Aligned for the node's pointers, and no further.
    next_ += (size + alignof(void*) - 1) / alignof(void*) * alignof(void*);
    return block;
  }

  void put(void* block) {
    *static_cast<void**>(block) = freed_;
    freed_ = block;
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;
  static constexpr std::size_t kLineBytes = 64;
  // Where a search reads a node: its child links and its value.
  static constexpr std::size_t kSearchedFrom = 16, kSearchedBytes = 20;

  void add_chunk() {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!chunk) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: without huge pages all still works
#endif
    chunks_.push_back(chunk);
    next_ = static_cast<char*>(chunk);
    end_ = next_ + kChunkBytes;
  }

  std::vector<void*> chunks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  void* freed_ = nullptr;
};

// Declared before `present`, so that it is destroyed after it.
NodePool node_pool;

template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) {
    return static_cast<T*>(n == 1 ? node_pool.get(sizeof(T)) : ::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1) {
      node_pool.put(p);
    } else {
      ::operator delete(p);
    }
  }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }
  template <class U>
  bool operator!=(const PoolAllocator<U>&) const { return false; }
};

using PresentSet = std::set<int, std::less<int>, PoolAllocator<int>>;

std::vector<int> stack;
PresentSet present;
// While `stack` is not empty, the node of `present` that holds the top's value. Erasing other
// values leaves it valid.
PresentSet::iterator top_node;

// Pops stale entries until the top is present again or `stack` is empty; `top_node` follows.
void settle_top() {
  while (!stack.empty()) {
    top_node = present.find(stack.back());
    if (top_node != present.end()) return;
    stack.pop_back();
  }
}

int latest() { return stack.empty() ? 0 : stack.back(); }

// Applies one operation; `stack` is empty or has a present value on top before and after.
void apply(int v) {
  if (v > 0) {
    stack.push_back(v);
    top_node = present.insert(v).first;
  } else if (v < 0) {
    if (v == INT_MIN) return;
    // One descent, where erase by key would look for the range of equal keys.
    auto position = present.find(-v);
    if (position == present.end()) return;
    present.erase(position);
    // Only the top's own value can leave it stale: the rest of `stack` may wait. A value found
    // in `present` has a copy on `stack`, so `stack` is not empty here.
    if (-v == stack.back()) {
      stack.pop_back();
      settle_top();
    }
  } else if (!stack.empty()) {
    present.erase(top_node);
    stack.pop_back();
    settle_top();
  }
}

}  // namespace

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!std::freopen("road.in", "rt", stdin) || !std::freopen("road.out", "wt", stdout)) return;
  // Only streams touch the files, so they need not keep in step with stdio.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  int m = 0;
  if (!(std::cin >> m)) return;
  for (int i = 0; i < m; ++i) {
    int v;
    if (!(std::cin >> v)) break;
    apply(v);
    std::cout << latest() << std::endl;
  }
}

int main() { platform::run_with_main_stack(main_flow); }
