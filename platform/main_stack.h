// Runs a program's main flow with a stack of 256 MiB, in the same process and thread, so that
// recursion as deep as the input (a search down a path of n vertices) needs no explicit stack.
//
// On Linux the main thread's stack may grow only up to the soft stack limit (usually 8 MiB),
// whatever the linker was told. `run_with_main_stack(flow)` therefore maps a stack of its own
// and calls `flow` on it: a few lines of assembly switch the stack pointer and back, on x86-64
// and AArch64, and the sanitizer build is told of both switches. When the mapping is refused (an
// address-space limit), it raises the soft stack limit as far as the hard limit allows and calls
// `flow` on the thread's own stack, which then grows on demand; when the hard limit is lower than
// a smaller mapping that fits, it takes that mapping instead. Either way `flow` runs once, and
// what it computes does not depend on the path. On any other platform it calls `flow` on the
// plain stack. Nothing here starts another program or another thread.
#pragma once

#include <cstddef>

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__))
#define PLATFORM_STACK_SWITCH 1
#include <sys/mman.h>
#include <sys/resource.h>
#else
#define PLATFORM_STACK_SWITCH 0
#endif

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_ASAN 1
#endif
#endif
#ifndef PLATFORM_ASAN
#define PLATFORM_ASAN 0
#endif

#if PLATFORM_STACK_SWITCH
// platform_call_on_stack(arg, fn, top) calls fn(arg) with the stack pointer at `top` (16-byte
// aligned, growing down) and returns on the caller's stack.
extern "C" void platform_call_on_stack(void* arg, void (*fn)(void*), void* top);
#if defined(__x86_64__)
// rdi = arg stays in place for fn; rbp keeps the caller's stack pointer across the call.
asm(R"(
  .text
  .p2align 4
  .hidden platform_call_on_stack
  .type platform_call_on_stack, @function
platform_call_on_stack:
  pushq %rbp
  movq %rsp, %rbp
  movq %rdx, %rsp
  callq *%rsi
  movq %rbp, %rsp
  popq %rbp
  retq
  .size platform_call_on_stack, .-platform_call_on_stack
)");
#else
// x0 = arg stays in place for fn; x29 keeps the caller's stack pointer across the call.
asm(R"(
  .text
  .p2align 4
  .hidden platform_call_on_stack
  .type platform_call_on_stack, %function
platform_call_on_stack:
  stp x29, x30, [sp, #-16]!
  mov x29, sp
  mov sp, x2
  blr x1
  mov sp, x29
  ldp x29, x30, [sp], #16
  ret
  .size platform_call_on_stack, .-platform_call_on_stack
)");
#endif
#endif

#if PLATFORM_ASAN
extern "C" void __sanitizer_start_switch_fiber(void** fake_stack_save, const void* bottom,
                                               std::size_t size);
extern "C" void __sanitizer_finish_switch_fiber(void* fake_stack_save, const void** bottom_old,
                                                std::size_t* size_old);
#endif

namespace platform {

constexpr std::size_t kMainStackBytes = std::size_t{256} << 20;

#if PLATFORM_STACK_SWITCH

// Below the stack: a frame that overruns 256 MiB faults here instead of writing into whatever
// lies below. 1 MiB is more than any frame of these programs.
constexpr std::size_t kGuardBytes = std::size_t{1} << 20;

struct StackSwitch {
  void (*flow)();
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
};

inline void run_switched(void* arg) {
  StackSwitch& s = *static_cast<StackSwitch*>(arg);
#if PLATFORM_ASAN
  __sanitizer_finish_switch_fiber(nullptr, &s.caller_bottom, &s.caller_size);
#endif
  s.flow();
#if PLATFORM_ASAN
  // The mapped stack is left for good, so its fake frames need not be kept.
  __sanitizer_start_switch_fiber(nullptr, s.caller_bottom, s.caller_size);
#endif
}

// Raises the soft stack limit as far as the hard limit and kMainStackBytes allow; returns the
// soft limit now in force.
inline rlim_t raise_soft_stack_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0) return 0;
  if (limit.rlim_cur == RLIM_INFINITY) return limit.rlim_cur;
  rlim_t wanted = kMainStackBytes;
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) wanted = limit.rlim_max;
  if (wanted <= limit.rlim_cur) return limit.rlim_cur;
  rlim_t before = limit.rlim_cur;
  limit.rlim_cur = wanted;
  return setrlimit(RLIMIT_STACK, &limit) == 0 ? wanted : before;
}

// A stack of `bytes` with the guard below it, or null when the mapping is refused.
inline char* map_stack(std::size_t bytes) {
  // MAP_NORESERVE: only the pages the flow touches are ever backed.
  void* base = mmap(nullptr, kGuardBytes + bytes, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  mprotect(base, kGuardBytes, PROT_NONE);
  return static_cast<char*>(base) + kGuardBytes;
}

inline void run_with_main_stack(void (*flow)()) {
  std::size_t bytes = kMainStackBytes;
  char* bottom = map_stack(bytes);
  if (!bottom) {
    // Under an address-space limit: the thread's own stack, grown to the raised soft limit,
    // unless the hard limit keeps it smaller than a mapping that still fits (the largest
    // power-of-two size does).
    rlim_t soft = raise_soft_stack_limit();
    for (bytes /= 2; bytes > soft && !(bottom = map_stack(bytes)); bytes /= 2) {
    }
    if (!bottom) {
      flow();
      return;
    }
  }
  StackSwitch s{flow};
#if PLATFORM_ASAN
  void* fake_stack = nullptr;
  __sanitizer_start_switch_fiber(&fake_stack, bottom, bytes);
#endif
  platform_call_on_stack(&s, run_switched, bottom + bytes);
#if PLATFORM_ASAN
  __sanitizer_finish_switch_fiber(fake_stack, nullptr, nullptr);
#endif
  munmap(bottom - kGuardBytes, kGuardBytes + bytes);
}

#else

// No stack switch here: the flow gets the stack the platform gives the main thread.
inline void run_with_main_stack(void (*flow)()) { flow(); }

#endif

}  // namespace platform
