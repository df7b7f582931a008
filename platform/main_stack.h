// Gives the main thread a stack of 256 MiB, so that recursion as deep as the input needs no
// explicit stack.
//
// On Linux the main thread's stack may grow only up to the soft stack limit in force when the
// program starts (usually 8 MiB), whatever the linker was told, and the kernel lays out the
// process's other mappings below that limit at start, so raising it later is not enough.
// `ensure_main_stack` raises the soft limit to 256 MiB, or to the hard limit when that is lower,
// and starts the same program afresh (same process, same arguments) so that the new limit
// applies. It returns at once when the limit is already high enough or cannot be raised, and the
// program then runs with the stack it has. Call it first in main, before any input is touched.
#pragma once

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace platform {

constexpr rlim_t kMainStackBytes = rlim_t{256} << 20;

inline void ensure_main_stack(char** argv) {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kMainStackBytes) return;
  rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? kMainStackBytes
                                                  : std::min(limit.rlim_max, kMainStackBytes);
  // After the restart the soft limit equals `wanted`, so this point is passed at most once.
  if (wanted <= limit.rlim_cur) return;
  limit.rlim_cur = wanted;
  if (setrlimit(RLIMIT_STACK, &limit) != 0) return;
  execv("/proc/self/exe", argv);
}

}  // namespace platform
