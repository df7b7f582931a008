// road_solver: after every addition or removal of a value, the latest value still present, or 0.
// `stack` holds the additions in order, `present` the values there; a removal by value touches
// `present` only, and an entry whose value has gone is popped once it reaches the top.
// O(m log m) time; memory: a 4-byte entry per addition, a node of about 43 bytes per value present.
// Outside the data model: the run ends at the first number that cannot be read (the file cut
// short, text, a number beyond 32 bits), with the lines of the operations done before it.
// Tested on cases worked out by hand, against a reference written from the definition on random
// small files, and by a check that each line is in road.out before the next operation is read.
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <set>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "main_stack.h"

namespace {

// The node of a std::set<int> as libstdc++ lays it out on a 64-bit target: its colour (padded
// to 8 bytes), parent, left and right links, then the value at byte 32; 40 bytes in all. A
// search reads the child links and the value, bytes 16 to 36. PoolAllocator checks the size.
constexpr std::size_t kNodeBytes = 40;
constexpr std::size_t kSearchedFrom = 16, kSearchedBytes = 20;
constexpr std::size_t kLineBytes = 64;

// Hands out the nodes of `present`, from a list of freed ones first, else cut from chunks.
// With the values spread over all of 1..2^31-1, every lookup walks to nodes no cache holds;
// besides those misses each walk would pay for page walks over 4 KiB pages, so a chunk is 2 MiB,
// aligned to 2 MiB, and the kernel is asked to back it with one huge page. (On the bench input
// of a million operations, pool and huge pages take some 7 percent off the run.)
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    for (void* chunk : chunks_) std::free(chunk);
  }

  void* get() {
    if (freed_) {
      void* block = freed_;
      freed_ = *static_cast<void**>(block);
      // It lies anywhere in the pool: start loading it long before the next insertion.
      __builtin_prefetch(freed_, 1);
      return block;
    }
    if (static_cast<std::size_t>(end_ - next_) < kNodeBytes + kLineBytes) add_chunk();
    // The bytes a search reads lie in one cache line: three nodes to each 128 bytes, where a
    // plain 40-byte stride would split a quarter of them over two lines. Chunks start on a line
    // boundary, so the offset in the chunk gives the offset in the line.
    std::size_t in_chunk = static_cast<std::size_t>(next_ - static_cast<char*>(chunks_.back()));
    std::size_t searched_at = (in_chunk + kSearchedFrom) % kLineBytes;
    if (searched_at + kSearchedBytes > kLineBytes) next_ += kLineBytes - searched_at;
    void* block = next_;
    next_ += kNodeBytes;  // a multiple of the node's alignment, the pointers'
    return block;
  }

  // The freed block holds the link to the one freed before it.
  void put(void* block) {
    *static_cast<void**>(block) = freed_;
    freed_ = block;
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

  void add_chunk() {
    void* chunk = std::aligned_alloc(kChunkBytes, kChunkBytes);
    if (!chunk) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: without huge pages all still works
#endif  // elsewhere the chunk keeps the platform's pages, with the same results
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
    // Only the set's nodes come here. Their size pins the standard library: the pool's blocks
    // are all of kNodeBytes, cut for libstdc++'s layout, and each freed one holds a pointer.
    static_assert(sizeof(T) == kNodeBytes && alignof(T) == alignof(void*),
                  "the node pool assumes libstdc++'s 40-byte std::set<int> node on a 64-bit "
                  "target (links at bytes 8 to 32, the value at byte 32)");
    return static_cast<T*>(n == 1 ? node_pool.get() : ::operator new(n * sizeof(T)));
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
// While `stack` is not empty, the node of `present` that holds the top's value, so that a zero
// erases without a search. Erasing other values leaves it valid.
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
    // -2147483648 would remove 2147483648, which no addition makes present (and negating it
    // would overflow).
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

bool open_task_files() {
  if (!std::freopen("road.in", "rt", stdin) || !std::freopen("road.out", "wt", stdout)) {
    return false;
  }
  // Only streams touch the files, so they need not keep in step with stdio.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  return true;
}

void main_flow() {
  // Without an input file there is nothing to answer, and no output file is written.
  if (!open_task_files()) return;
  int m = 0;
  if (!(std::cin >> m)) return;
  for (int i = 0, v = 0; i < m && std::cin >> v; ++i) {
    apply(v);
    std::cout << latest() << std::endl;  // flushed, so each line is in the file at once
  }
}

}  // namespace

int main() { platform::run_with_main_stack(main_flow); }
