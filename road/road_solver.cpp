// road_solver: after every addition or removal of a value, the latest value still present, or 0.
// `stack` holds the additions in order, `present` (a std::set whose nodes come from NodePool)
// the values there; a removal by value touches `present` only, and an entry whose value has gone
// is popped once it reaches the top.
// Time: O(m log m). Memory: a 4-byte entry per addition and a node of the set per value present
// (about 43 bytes with libstdc++ on a 64-bit target, where the pool keeps the bytes a search
// reads in one cache line), in 2 MiB chunks.
// Outside the data model: the run ends at the first number that cannot be read (the file cut
// short, text, a number beyond 32 bits), with the lines of the operations done before it.
// Tested: the cases of tests/ (all, outside), hostile/, stress runs against brute.cpp (random
// small files), line_flush_test.sh (each line is in road.out before the next operation is
// read), and the single file under g++, clang++ with libc++, g++ -m32 and MinGW-w64.
#include <climits>
#include <cstddef>
#include <cstdint>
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

constexpr std::size_t kLineBytes = 64;

// The one node layout the pool knows: libstdc++'s std::set<int> node on a 64-bit target, its
// colour (padded to 8 bytes), parent, left and right links, then the value at byte 32; 40
// bytes, 8-aligned. A search reads the child links and the value, bytes 16 to 36. Any other
// library or target gets blocks of its node's size in plain succession.
#if defined(__GLIBCXX__)
constexpr bool kLibstdcxx = true;
#else
constexpr bool kLibstdcxx = false;
#endif
constexpr std::size_t kSearchedFrom = 16, kSearchedBytes = 20;

template <std::size_t Bytes, std::size_t Align>
constexpr bool known_layout() {
  return kLibstdcxx && sizeof(void*) == 8 && Bytes == 40 && Align == 8;
}

// Hands out the nodes of `present`, from a list of freed ones first, else cut from chunks;
// blocks are of the size and alignment that the set's allocator is asked for.
// With the values spread over all of 1..2^31-1, every lookup walks to nodes no cache holds;
// besides those misses each walk would pay for page walks over 4 KiB pages, so on Linux a chunk
// is 2 MiB, aligned to 2 MiB, and the kernel is asked to back it with one huge page. Elsewhere a
// chunk comes from malloc, with the platform's pages and the same results.
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;
  ~NodePool() {
    for (void* chunk : chunks_) release_chunk(chunk);
  }

  // Only one node type comes here: a freed block is reused for any later request.
  template <std::size_t Bytes, std::size_t Align>
  void* get() {
    static_assert(Align <= kLineBytes, "chunks start on a line boundary, nothing stricter");
    if (freed_) {
      void* block = freed_;
      freed_ = *static_cast<void**>(block);
      // It lies anywhere in the pool: start loading it long before the next insertion.
      prefetch_for_write(freed_);
      return block;
    }
    // A freed block holds the link to the one freed before it, so it is at least a pointer
    // wide and aligned like one; the stride keeps every block at that alignment.
    constexpr std::size_t align = Align > alignof(void*) ? Align : alignof(void*);
    constexpr std::size_t bytes = Bytes > sizeof(void*) ? Bytes : sizeof(void*);
    constexpr std::size_t stride = (bytes + align - 1) / align * align;
    if (static_cast<std::size_t>(end_ - next_) < stride + kLineBytes) add_chunk();
    if constexpr (known_layout<Bytes, Align>()) {
      // The bytes a search reads lie in one cache line: three nodes to each 128 bytes, where a
      // plain 40-byte stride would split a quarter of them over two lines. The skip is a
      // multiple of 8, as the offset of a block in its line is.
      std::uintptr_t at = reinterpret_cast<std::uintptr_t>(next_);
      std::size_t searched_at = (at + kSearchedFrom) % kLineBytes;
      if (searched_at + kSearchedBytes > kLineBytes) next_ += kLineBytes - searched_at;
    }
    void* block = next_;
    next_ += stride;
    return block;
  }

  void put(void* block) {
    *static_cast<void**>(block) = freed_;
    freed_ = block;
  }

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{2} << 20;

  static void prefetch_for_write(const void* block) {
#if defined(__GNUC__)
    __builtin_prefetch(block, 1);
#else
    static_cast<void>(block);
#endif
  }

  void add_chunk() {
    void* chunk = acquire_chunk();
    if (!chunk) throw std::bad_alloc();
    chunks_.push_back(chunk);
    // On a line boundary, whatever the chunk's own alignment.
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(chunk);
    next_ = static_cast<char*>(chunk) + (kLineBytes - at % kLineBytes) % kLineBytes;
    end_ = static_cast<char*>(chunk) + kChunkBytes;
  }

#if defined(__linux__)
  // Mapping twice the size and returning the ends leaves one chunk on a 2 MiB boundary.
  static void* acquire_chunk() {
    void* map = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return nullptr;
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(map);
    std::uintptr_t start = (at + kChunkBytes - 1) / kChunkBytes * kChunkBytes;
    if (start != at) munmap(map, start - at);
    munmap(reinterpret_cast<void*>(start + kChunkBytes), at + kChunkBytes - start);
    void* chunk = reinterpret_cast<void*>(start);
#if defined(MADV_HUGEPAGE)
    madvise(chunk, kChunkBytes, MADV_HUGEPAGE);  // a hint: without huge pages all still works
#endif
    return chunk;
  }
  static void release_chunk(void* chunk) { munmap(chunk, kChunkBytes); }
#else
  static void* acquire_chunk() { return std::malloc(kChunkBytes); }
  static void release_chunk(void* chunk) { std::free(chunk); }
#endif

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
  // Only the set's nodes come here, one at a time; any other request goes to operator new.
  T* allocate(std::size_t n) {
    return static_cast<T*>(n == 1 ? node_pool.get<sizeof(T), alignof(T)>()
                                  : ::operator new(n * sizeof(T)));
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
