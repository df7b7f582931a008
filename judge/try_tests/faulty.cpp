// faulty: a solution that fails the way FAULT says, for the verdicts of `judge try` and `judge
// run`: 1 sleeps for ten seconds (TLE on wall time), 2 aborts (RE), 3 touches 16 MiB blocks up
// to HOG_MIB (default 1024, MLE) and then, with HOG_SLEEP=1, sleeps for a minute holding them,
// 4 spins for 2.5 s of CPU time (TLE on CPU time). Each then exits 0 without writing anything.
// Time: at most a minute. Memory: up to HOG_MIB (FAULT 3).
// Outside the data model: it reads no input.
// Tested: judge/CMakeLists.txt's try: and hostile: tests.
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <unistd.h>

#ifndef HOG_MIB
#define HOG_MIB 1024
#endif
#ifndef HOG_SLEEP
#define HOG_SLEEP 0
#endif

int main() {
#if FAULT == 1
  sleep(10);
#elif FAULT == 2
  std::abort();
#elif FAULT == 3
  constexpr std::size_t kBlock = 16u << 20;
  std::vector<char*> blocks;
  for (int i = 0; i < HOG_MIB / 16; ++i) {
    char* block = static_cast<char*>(std::malloc(kBlock));
    if (!block) break;
    std::memset(block, 1, kBlock);
    blocks.push_back(block);
  }
  if (HOG_SLEEP) sleep(60);
  for (char* block : blocks) std::free(block);
#elif FAULT == 4
  volatile unsigned long spins = 0;
  while (std::clock() < static_cast<std::clock_t>(2.5 * CLOCKS_PER_SEC)) spins = spins + 1;
#endif
  return 0;
}
