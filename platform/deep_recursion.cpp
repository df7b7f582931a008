// Recurses until the frames below main take MIB mebibytes of stack (the only argument, 200 by
// default), writing into every frame, and exits 0 once it got there. Built with the platform
// layer, and once more without it (PLAIN_MAIN) as the control that must crash under 8 MiB.
#include <cstdint>
#include <cstdlib>

#include "main_stack.h"

namespace {

std::uintptr_t stack_top;
std::uintptr_t wanted_bytes;

__attribute__((noinline)) unsigned descend(unsigned depth) {
  volatile unsigned char frame[4096];
  frame[0] = static_cast<unsigned char>(depth);
  frame[sizeof frame - 1] = frame[0];
  std::uintptr_t here = reinterpret_cast<std::uintptr_t>(&frame[0]);
  if (stack_top - here >= wanted_bytes) return depth;
  // Using the frame after the call keeps the call from becoming a jump.
  return descend(depth + 1) + frame[sizeof frame - 1];
}

}  // namespace

int main(int argc, char** argv) {
#ifndef PLAIN_MAIN
  platform::ensure_main_stack(argv);
#endif
  volatile char top = 0;
  stack_top = reinterpret_cast<std::uintptr_t>(&top);
  wanted_bytes = (argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200) << 20;
  return descend(0) > 0 ? 0 : 1;
}
