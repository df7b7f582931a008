// deep_recursion: recurses until the frames below the main flow take MIB mebibytes of stack (the
// only argument, 200 by default), writing into every frame, and exits 0 once it got there. Built
// with the platform layer (STACK_LAYER=1), and once more without it (STACK_LAYER=0) as the control
// that must crash under an 8 MiB stack limit.
#include <cstdint>
#include <cstdlib>

#include "main_stack.h"

#ifndef STACK_LAYER
#error "STACK_LAYER must be defined: 1 runs on the platform layer's stack, 0 on the plain one"
#endif
#if STACK_LAYER != 0 && STACK_LAYER != 1
#error "STACK_LAYER must be 0 or 1"
#endif

namespace {

constexpr bool kStackLayer = STACK_LAYER == 1;

std::uintptr_t stack_top;
std::uintptr_t wanted_bytes;
unsigned reached_depth;

__attribute__((noinline)) unsigned descend(unsigned depth) {
  volatile unsigned char frame[4096];
  frame[0] = static_cast<unsigned char>(depth);
  frame[sizeof frame - 1] = frame[0];
  std::uintptr_t here = reinterpret_cast<std::uintptr_t>(&frame[0]);
  if (stack_top - here >= wanted_bytes) return depth;
  // Using the frame after the call keeps the call from becoming a jump.
  return descend(depth + 1) + frame[sizeof frame - 1];
}

void main_flow() {
  volatile char top = 0;
  stack_top = reinterpret_cast<std::uintptr_t>(&top);
  reached_depth = descend(0);
}

}  // namespace

int main(int argc, char** argv) {
  wanted_bytes = std::uintptr_t{argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200} << 20;
  if constexpr (kStackLayer) {
    platform::run_with_main_stack(main_flow);
  } else {
    main_flow();
  }
  return reached_depth > 0 ? 0 : 1;
}
