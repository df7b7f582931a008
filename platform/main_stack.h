// main_stack.h: runs a program's main flow on a stack of 256 MiB, in the same process and
// thread, so that recursion as deep as the input (a search down a path of n vertices) needs no
// explicit stack.
// On Linux the main thread's stack may grow only up to the soft stack limit (usually 8 MiB),
// whatever the linker was told. `run_with_main_stack(flow)` therefore maps a stack of its own
// and calls `flow` on it: a few lines of assembly switch the stack pointer and back, on x86-64,
// AArch64 and i386, and the sanitizer build is told of both switches.
// On Windows the main thread's stack is the reserve written in the executable (1 or 2 MiB unless
// the linker is told otherwise). There the thread becomes a fiber, `flow` runs on a second fiber
// that reserves 256 MiB, and the thread switches back and is made a plain thread again.
// `flow` runs once, and what it computes does not depend on the path taken. Nothing here starts
// another program or another thread.
// Time: one mapping or fiber, O(1). Memory: 256 MiB of address space (and a 1 MiB guard on
// Linux), of which only the pages the flow touches are backed.
// Outside the data model: it reads no input. When the mapping is refused (an address-space
// limit), the soft stack limit is raised as far as the hard limit allows and `flow` runs on the
// thread's own stack, which then grows on demand; when the hard limit is lower than a smaller
// mapping that fits, that mapping is taken instead. When the fiber's reserve is refused, `flow`
// runs on the thread's own stack.
// Tested: platform/CMakeLists.txt (200 MiB of recursion under low stack limits, 64 MiB under an
// address-space limit), tree_solver's 131072-vertex paths, and the single files' tests of
// cmake/judge_ready.cmake (g++ -m32 under a 2 MiB soft stack limit, MinGW-w64 under wine with the
// executable's default stack, an -O0 object with no data in .text).
#pragma once

#include <cstddef>

#if defined(__linux__) && (defined(__x86_64__) || defined(__aarch64__) || defined(__i386__))
#define PLATFORM_STACK_SWITCH 1
#define PLATFORM_STACK_FIBER 0
#include <sys/mman.h>
#include <sys/resource.h>
#elif defined(_WIN32)
#define PLATFORM_STACK_SWITCH 0
#define PLATFORM_STACK_FIBER 1
// Without these, windows.h defines macros min and max, which break std::min and std::max in the
// code that follows, and drags in headers that define further common words.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#define PLATFORM_STACK_SWITCH 0
#define PLATFORM_STACK_FIBER 0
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
// Each routine is assembled into .text, and the assembler is handed back the section it was in,
// so that what the compiler emits after the asm block (at -O0, constants) lands where it meant.
extern "C" void platform_call_on_stack(void* arg, void (*fn)(void*), void* top);
#if defined(__x86_64__)
// rdi = arg stays in place for fn; rbp keeps the caller's stack pointer across the call.
asm(R"(
  .pushsection .text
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
  .popsection
)");
#elif defined(__aarch64__)
// x0 = arg stays in place for fn; x29 keeps the caller's stack pointer across the call.
asm(R"(
  .pushsection .text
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
  .popsection
)");
#else
// The arguments lie on the caller's stack, above the return address; ebp keeps the caller's
// stack pointer across the call. fn's argument is pushed 12 bytes below `top`, so that the
// stack is 16-byte aligned at the call, as the i386 System V ABI asks.
asm(R"(
  .pushsection .text
  .p2align 4
  .hidden platform_call_on_stack
  .type platform_call_on_stack, @function
platform_call_on_stack:
  pushl %ebp
  movl %esp, %ebp
  movl 8(%ebp), %eax
  movl 12(%ebp), %ecx
  movl 16(%ebp), %esp
  subl $12, %esp
  pushl %eax
  calll *%ecx
  movl %ebp, %esp
  popl %ebp
  retl
  .size platform_call_on_stack, .-platform_call_on_stack
  .popsection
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

#elif PLATFORM_STACK_FIBER

struct FiberSwitch {
  void (*flow)();
  void* caller;
};

inline void WINAPI run_on_fiber(void* arg) {
  FiberSwitch& s = *static_cast<FiberSwitch*>(arg);
  s.flow();
  // Returning from a fiber's routine would end the thread: switch back instead.
  SwitchToFiber(s.caller);
}

inline void run_with_main_stack(void (*flow)()) {
  // Only a fiber can switch to another. The conversion fails only where the thread is a fiber
  // already, which no C runtime makes of the main thread; the flow then keeps the plain stack.
  void* caller = ConvertThreadToFiber(nullptr);
  if (!caller) {
    flow();
    return;
  }
  FiberSwitch s{flow, caller};
  // Commit 0 takes the executable's default commit; the rest of the reserve is committed page
  // by page as the stack grows, so only what the flow touches is ever backed.
  void* fiber = CreateFiberEx(0, kMainStackBytes, 0, run_on_fiber, &s);
  if (fiber) {
    SwitchToFiber(fiber);
    DeleteFiber(fiber);
  } else {
    flow();
  }
  ConvertFiberToThread();
}

#else

// No stack switch is written for this platform (another CPU on Linux, macOS, the BSDs): the
// flow gets the stack the platform gives the main thread.
inline void run_with_main_stack(void (*flow)()) { flow(); }

#endif

}  // namespace platform
