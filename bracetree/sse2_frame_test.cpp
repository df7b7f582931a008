// bracetree_sse2_frame_test: catalan_fill.h's SSE2 kernel on 32-bit x86, entered with the stack
// pointer at each of the four 4-byte steps below a 16-byte boundary (32-bit Windows keeps only 4),
// must leave the plain loop's table. The kernel keeps some of its sums in its frame with aligned
// accesses, so without its realignment an entry off the boundary faults. Built by the i686
// toolchains of the single files' tests (cmake/leg_test.sh): g++ -m32, and i686-w64-mingw32-g++
// run under wine.
// Prints one line per offset; exits 1 at the first entry that differs, 2 where the kernel is not
// in the build or the processor lacks SSE2 (the leg is then not the one this test is for).
// Time: five fills of n = kN, about 5 kN^2 products. Memory: the fill's tables and one copy.
// Tested: with BRACETREE_SSE2_ENTRY defined as BRACETREE_SSE2 alone (no realignment), the run at
// offset 4 dies under wine32 and under g++ -m32.
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "catalan_fill.h"

#if !defined(__i386__)
#error "the entry of the SSE2 kernel on a stack aligned to 4 is a question of 32-bit x86 only"
#endif

namespace {

// Entries 0 .. 2 kN - 1: bulks of up to kN / 2 terms, so the kernel's sums spill and move.
constexpr int kN = 3000;
std::int32_t plain_table[2 * kN];

void fill_with_sse2() { fill_catalan_table(kN, FillKernel::kSse2); }

// Calls `fill` with the stack pointer `offset` bytes below a 16-byte boundary at the call; code
// that keeps the boundary calls at offset 0. The call clobbers what a cdecl call does (the XMM
// registers too, which code built without SSE, like this file, never holds across a call).
void call_off_boundary(void (*fill)(), unsigned offset) {
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl %1, %%esp\n\t"
      "call *%0\n\t"
      "movl %%esi, %%esp"
      :
      : "r"(fill), "r"(offset)
      : "eax", "ecx", "edx", "esi", "memory", "cc");
}

}  // namespace

int main() {
  if (!processor_runs(FillKernel::kSse2)) {
    std::printf("sse2: not in this build or not on this processor\n");
    return 2;
  }
  fill_catalan_table(kN, FillKernel::kPlain);
  for (int i = 0; i < 2 * kN; ++i) plain_table[i] = catalan[i];
  for (unsigned offset : {0u, 4u, 8u, 12u}) {
    for (int i = 0; i < 2 * kN; ++i) catalan[i] = -1;
    call_off_boundary(fill_with_sse2, offset);
    for (int i = 0; i < 2 * kN; ++i) {
      if (catalan[i] != plain_table[i]) {
        std::printf("sse2 called %u bytes below a 16-byte boundary: entry %d is %d, the plain "
                    "loop's %d\n", offset, i, catalan[i], plain_table[i]);
        return 1;
      }
    }
    std::printf("sse2 called %u bytes below a 16-byte boundary: the table agrees\n", offset);
  }
  return 0;
}
