// faulty: a solution that fails the way FAULT says, for `judge try`'s verdicts: 1 sleeps for
// ten seconds (TLE), 2 aborts (RE), 3 touches 16 MiB blocks up to 1 GiB (MLE), then exits 0
// without writing anything.
// Time: at most ten seconds. Memory: up to 1 GiB (FAULT 3).
// Outside the data model: it reads no input.
// Tested: judge/try_test.sh.
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

int main() {
#if FAULT == 1
  sleep(10);
#elif FAULT == 2
  std::abort();
#elif FAULT == 3
  constexpr std::size_t kBlock = 16u << 20;
  std::vector<char*> blocks;
  for (int i = 0; i < 64; ++i) {
    char* block = static_cast<char*>(std::malloc(kBlock));
    if (!block) break;
    std::memset(block, 1, kBlock);
    blocks.push_back(block);
  }
  for (char* block : blocks) std::free(block);
#endif
  return 0;
}
