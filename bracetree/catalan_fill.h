// catalan_fill.h: bracetree_b's Catalan table and its fill, entry i the sum of
// Cat(j) * Cat(i - 1 - j) over j < i, modulo p, from entry 0 upward.
//
// The terms of j and i - 1 - j are equal, so an entry is the half j < i / 2 doubled, plus the
// middle term Cat((i - 1) / 2)^2 when i is odd. Entries are filled kBlock at a time: one pass
// over the filled part of the table forms the bulk of all kBlock sums (the terms with
// kBlock <= j < first / 2, whose factors both lie below the block), so in the vector kernels
// each vector of table values is loaded once and serves every entry of the block. The terms
// that reach into the block itself (j < kBlock) and the last few j of each entry's half are
// added one by one as the block's entries are finished in order. `mirrored` holds the table
// backwards, so that the factors i - 1 - j of ascending j are read forward.
//
// The vector kernels multiply 32 by 32 bits into 64 with the instruction that takes the low half
// of each 64-bit lane, and one shift brings the values' odd 32-bit lanes there. Entry t of a
// block pairs the values at j with its window, which starts one table entry before entry
// t - 1's; so the even lanes of one window serve entry t against the even values, and entry t + 1
// against the odd ones. The odd lanes of a window come from a shift (AVX-512) or, for SSE2 and
// AVX2, from the load one entry further on, which for AVX2 folds into the multiply (64-byte
// loads off their alignment cost more than the shift). The products are summed in 64-bit lanes
// and reduced lazily: every so many products a lane's high half moves into a second sum, and
// each entry gets one true remainder at the end. The AVX2 and AVX-512 kernels read the table in
// centred form, residues in (-p/2, p/2), with the signed multiply, so a lane takes 32 products
// between moves; SSE2 (which has no signed multiply) and the plain loop read canonical residues,
// 16 products.
// Every sum is exact, so every entry is the residue the term-by-term fill leaves, whatever the
// kernel.
//
// The kernel is chosen at run time with __builtin_cpu_supports (no ifunc, so it works on
// Windows too): AVX-512 or AVX2 on x86-64 with GCC or Clang where the processor has it, else SSE2
// where the target has it (always on x86-64; on 32-bit x86, Linux or Windows, where the
// processor has it), else the plain loop, which sums the block's entries one after another.
// No vector value lives in a stack array: on Windows, MinGW's GCC may give such arrays 32- or
// 64-byte aligned accesses on a stack aligned to 16. 32-bit Windows aligns its stack to 4 only,
// so there the SSE2 kernel, whose sums spill to its frame, realigns that frame
// (BRACETREE_SSE2_ENTRY).
// Time: about n^2 products for entries up to 2n - 1, kBlock entries a pass. Memory: three static
// tables of kTableSize 32-bit entries.
// Tested: through bracetree_b and its builds with a forced kernel (bracetree_b_plain, _sse2,
// _avx2, _avx512) in the stress runs against brute_b and bracetree_a, and by fill_table_test.cpp:
// every kernel's whole table against the term-by-term fill, and each kernel's sums on tables of
// extreme residues, where a lane holds the most it can between moves; on 32-bit x86 by
// sse2_frame_test.cpp, the SSE2 kernel entered off the 16-byte boundary.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#define BRACETREE_SSE2_KERNEL 1
#define BRACETREE_SSE2
#elif defined(__i386__) && defined(__GNUC__)
#include <emmintrin.h>
#define BRACETREE_SSE2_KERNEL 1
#define BRACETREE_SSE2 __attribute__((target("sse2")))
#else
#define BRACETREE_SSE2_KERNEL 0
#endif
// The SSE2 kernel's entry on 32-bit x86: eight XMM registers do not hold its sums and windows,
// so some live in its frame, with aligned accesses; 32-bit Windows keeps the stack aligned to 4
// bytes only, so the kernel aligns its own frame to 16.
#if BRACETREE_SSE2_KERNEL && defined(__i386__)
#define BRACETREE_SSE2_ENTRY BRACETREE_SSE2 __attribute__((force_align_arg_pointer))
#else
#define BRACETREE_SSE2_ENTRY BRACETREE_SSE2
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BRACETREE_WIDE_KERNELS 1
#else
#define BRACETREE_WIDE_KERNELS 0
#endif

// The vector kernels' steps (except the x86-64 SSE2 kernel's), two to an iteration of the loop,
// which GCC does not unroll at -O2 (Clang reads the same pragma); measured in bench/README.md.
#if defined(__GNUC__)
#define BRACETREE_UNROLL_TWICE _Pragma("GCC unroll 2")
#else
#define BRACETREE_UNROLL_TWICE
#endif

namespace {

constexpr std::int64_t kModulus = 1000000007;
constexpr int kTableSize = 200010;

// Entries filled per pass.
constexpr int kBlock = 8;
// Blocks start here, where a block's bulk, j from kBlock to first / 2, begins.
constexpr int kFirstBlocked = 2 * kBlock;

// The Catalan table: entry i is Cat(i) modulo p once filled, a canonical residue.
std::int32_t catalan[kTableSize];
// Entry i in the form the kernel reads (`operand_form`), and the same backwards:
// mirrored[kTableSize - 1 - i] = operand[i], so that the entries i - 1 - j for ascending j are
// read forward too.
std::int32_t operand[kTableSize];
std::int32_t mirrored[kTableSize];

enum class FillKernel { kPlain, kSse2, kAvx2, kAvx512 };

constexpr std::uint64_t kLowHalf = 0xffffffffu;
constexpr std::uint64_t kTwoTo32ModP = (std::uint64_t{1} << 32) % kModulus;
constexpr std::int64_t kLargestCentred = (kModulus - 1) / 2;

// Products a canonical 64-bit lane takes between moves of its high half: 16 products below p^2
// added to a low half below 2^32.
constexpr int kCanonicalProducts = 16;
constexpr std::uint64_t kLargestCanonicalProduct = std::uint64_t(kModulus - 1) * (kModulus - 1);
static_assert((UINT64_MAX - kLowHalf) / kLargestCanonicalProduct >= kCanonicalProducts,
              "a canonical lane holds its products between moves");
// The same for a centred lane: 32 products of magnitude at most ((p - 1) / 2)^2, added to a low
// half below 2^32, stay inside the signed 64-bit range either way.
constexpr int kCentredProducts = 32;
constexpr std::int64_t kLargestCentredProduct = kLargestCentred * kLargestCentred;
static_assert((INT64_MAX - std::int64_t{kLowHalf}) / kLargestCentredProduct >= kCentredProducts,
              "a centred lane holds its products between moves");

bool reads_centred(FillKernel kernel) {
  return kernel == FillKernel::kAvx2 || kernel == FillKernel::kAvx512;
}

std::int32_t operand_form(FillKernel kernel, std::int32_t residue) {
  if (reads_centred(kernel) && residue > kLargestCentred)
    return static_cast<std::int32_t>(residue - kModulus);
  return residue;
}

void store_entry(FillKernel kernel, int i, std::int64_t residue) {
  assert(0 <= residue && residue < kModulus);
  catalan[i] = static_cast<std::int32_t>(residue);
  operand[i] = operand_form(kernel, catalan[i]);
  mirrored[kTableSize - 1 - i] = operand[i];
}

std::int64_t product_mod(int j, int k) {
  return std::int64_t{catalan[j]} * catalan[k] % kModulus;
}

// The value (sum of high[l] - lanes * bias, times 2^32) + sum of low[l] over `lanes` lanes,
// modulo p: a bulk sum whose lanes moved their high halves into `high`, each move adding `bias`.
std::int64_t combine_lanes(const std::uint64_t* high, const std::uint64_t* low, int lanes,
                           std::uint64_t bias) {
  std::uint64_t high_sum = 0, low_sum = 0;  // each below 2^32 per lane and move, far from 2^64
  for (int l = 0; l < lanes; ++l) {
    high_sum += high[l];
    low_sum += low[l];
  }
  const std::uint64_t p = kModulus, biases = bias * static_cast<std::uint64_t>(lanes);
  const std::uint64_t high_mod = (high_sum % p + p - biases % p) % p;
  return static_cast<std::int64_t>((high_mod * kTwoTo32ModP + low_sum % p) % p);
}

// The bulk of block `first`'s kBlock sums, modulo p, into bulk[t] for entry first + t: the terms
// operand[j] * operand[first + t - 1 - j] for kBlock <= j < first / 2, which read only entries
// below `first`. In every kernel entry t's factor of term j is window[j - t].
const std::int32_t* block_window(int first) { return mirrored + (kTableSize - first); }

// The terms of j from `from` to `end` that the vector loop left, added to bulk[t] one by one.
// Each term is reduced by itself and the entry's sum once, so the remainders do not wait on one
// another; fewer than 2^33 residues fit the 64-bit sum.
void add_bulk_rest(int first, int from, int end, std::int64_t* bulk) {
  for (int t = 0; t < kBlock; ++t) {
    std::int64_t rest = bulk[t];
    for (int j = from; j < end; ++j) rest += product_mod(j, first + t - 1 - j);
    bulk[t] = rest % kModulus;
  }
}

// The plain loop: each entry of the block in turn, kCanonicalProducts values of j at a time.
// One entry at a time, both factors are read forward, which compilers vectorise as the dot
// product it is; taken over the block's entries together, GCC vectorises across the entries
// instead, with every window reversed in registers, which is slower than the fill before.
void block_bulk_plain(int first, std::int64_t* bulk) {
  const std::int32_t* window = block_window(first);
  const int end = first / 2;
  const int chunks_end = kBlock + (end - kBlock) / kCanonicalProducts * kCanonicalProducts;
  for (int t = 0; t < kBlock; ++t) {
    std::uint64_t high = 0, low = 0;
    for (int j = kBlock; j < chunks_end; j += kCanonicalProducts) {
      std::uint64_t sum = 0;
      for (int k = j; k < j + kCanonicalProducts; ++k)
        sum += std::uint64_t{static_cast<std::uint32_t>(operand[k])} *
               static_cast<std::uint32_t>(window[k - t]);
      high += sum >> 32;
      low += sum & kLowHalf;
    }
    bulk[t] = combine_lanes(&high, &low, 1, 0);
  }
  add_bulk_rest(first, chunks_end, end, bulk);
}

#if BRACETREE_SSE2_KERNEL
BRACETREE_SSE2 __m128i load4(const std::int32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Adds the products of `values` (even lanes) and `values_odd` (odd lanes, shifted down) with the
// even lanes of `window` and `window_odd` to `sum`.
BRACETREE_SSE2 __m128i add_products_sse2(__m128i sum, __m128i values, __m128i window,
                                         __m128i values_odd, __m128i window_odd) {
  return _mm_add_epi64(sum, _mm_add_epi64(_mm_mul_epu32(values, window),
                                          _mm_mul_epu32(values_odd, window_odd)));
}

BRACETREE_SSE2 void move_high_half_sse2(__m128i& sum, __m128i& high) {
  high = _mm_add_epi64(high, _mm_srli_epi64(sum, 32));
  sum = _mm_and_si128(sum, _mm_set1_epi64x(static_cast<long long>(kLowHalf)));
}

BRACETREE_SSE2 std::int64_t combine_sse2(__m128i high, __m128i sum) {
  std::uint64_t high_lanes[2], low_lanes[2];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(high_lanes), high);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(low_lanes), sum);
  return combine_lanes(high_lanes, low_lanes, 2, 0);
}

#if defined(__x86_64__)
// Entries t0 .. t0 + 3 of the block (a pass of the x86-64 kernel, below), 4 values of j a step,
// canonical residues; each 64-bit lane of a sum takes two products a step, so the high halves
// move every kCanonicalProducts / 2 steps. w<t> is the window of entry t, window + j - t; entry
// t takes the even values against w<t>'s even lanes and the odd values against those of w<t - 1>,
// each window loaded (SSE2 has no multiply that takes a load off its alignment, but a load is
// cheaper here than the shift that would bring a window's odd lanes down).
BRACETREE_SSE2 void block_bulk4_sse2(int first, int t0, std::int64_t* bulk) {
  constexpr int kLanes = 4;
  constexpr int kSteps = kCanonicalProducts / 2;
  const std::int32_t* window = block_window(first) - t0;
  const int end = first / 2;
  __m128i s0 = _mm_setzero_si128(), s1 = s0, s2 = s0, s3 = s0;
  __m128i h0 = s0, h1 = s0, h2 = s0, h3 = s0;
  for (int j = kBlock; end - j >= kLanes;) {
    const int steps = (end - j) / kLanes < kSteps ? (end - j) / kLanes : kSteps;
    for (int step = 0; step < steps; ++step, j += kLanes) {
      const __m128i a = load4(operand + j), a_odd = _mm_srli_epi64(a, 32);
      const __m128i w_before = load4(window + j + 1), w0 = load4(window + j);
      const __m128i w1 = load4(window + j - 1), w2 = load4(window + j - 2);
      const __m128i w3 = load4(window + j - 3);
      s0 = add_products_sse2(s0, a, w0, a_odd, w_before);
      s1 = add_products_sse2(s1, a, w1, a_odd, w0);
      s2 = add_products_sse2(s2, a, w2, a_odd, w1);
      s3 = add_products_sse2(s3, a, w3, a_odd, w2);
    }
    move_high_half_sse2(s0, h0), move_high_half_sse2(s1, h1), move_high_half_sse2(s2, h2);
    move_high_half_sse2(s3, h3);
  }
  bulk[t0] = combine_sse2(h0, s0), bulk[t0 + 1] = combine_sse2(h1, s1);
  bulk[t0 + 2] = combine_sse2(h2, s2), bulk[t0 + 3] = combine_sse2(h3, s3);
}

// The block in two passes of four entries: the sums of eight entries and the values and windows
// of a step do not fit sixteen XMM registers, and the copies and spills that the two-operand
// instructions then need cost more than loading the values twice.
BRACETREE_SSE2_ENTRY void block_bulk_sse2(int first, std::int64_t* bulk) {
  block_bulk4_sse2(first, 0, bulk);
  block_bulk4_sse2(first, 4, bulk);
  const int end = first / 2;
  add_bulk_rest(first, end - (end - kBlock) % 4, end, bulk);
}
#else
// The block in one pass of eight entries, as block_bulk4_sse2 takes four: with eight XMM
// registers (32-bit x86) the sums spill either way, and one pass loads each value once.
BRACETREE_SSE2_ENTRY void block_bulk_sse2(int first, std::int64_t* bulk) {
  constexpr int kLanes = 4;
  constexpr int kSteps = kCanonicalProducts / 2;
  const std::int32_t* window = block_window(first);
  const int end = first / 2;
  __m128i s0 = _mm_setzero_si128(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0, s7 = s0;
  __m128i h0 = s0, h1 = s0, h2 = s0, h3 = s0, h4 = s0, h5 = s0, h6 = s0, h7 = s0;
  int j = kBlock;
  while (end - j >= kLanes) {
    const int steps = (end - j) / kLanes < kSteps ? (end - j) / kLanes : kSteps;
    BRACETREE_UNROLL_TWICE
    for (int step = 0; step < steps; ++step, j += kLanes) {
      const __m128i a = load4(operand + j), a_odd = _mm_srli_epi64(a, 32);
      const __m128i w_before = load4(window + j + 1), w0 = load4(window + j);
      const __m128i w1 = load4(window + j - 1), w2 = load4(window + j - 2);
      const __m128i w3 = load4(window + j - 3), w4 = load4(window + j - 4);
      const __m128i w5 = load4(window + j - 5), w6 = load4(window + j - 6);
      const __m128i w7 = load4(window + j - 7);
      s0 = add_products_sse2(s0, a, w0, a_odd, w_before);
      s1 = add_products_sse2(s1, a, w1, a_odd, w0);
      s2 = add_products_sse2(s2, a, w2, a_odd, w1);
      s3 = add_products_sse2(s3, a, w3, a_odd, w2);
      s4 = add_products_sse2(s4, a, w4, a_odd, w3);
      s5 = add_products_sse2(s5, a, w5, a_odd, w4);
      s6 = add_products_sse2(s6, a, w6, a_odd, w5);
      s7 = add_products_sse2(s7, a, w7, a_odd, w6);
    }
    move_high_half_sse2(s0, h0), move_high_half_sse2(s1, h1), move_high_half_sse2(s2, h2);
    move_high_half_sse2(s3, h3), move_high_half_sse2(s4, h4), move_high_half_sse2(s5, h5);
    move_high_half_sse2(s6, h6), move_high_half_sse2(s7, h7);
  }
  bulk[0] = combine_sse2(h0, s0), bulk[1] = combine_sse2(h1, s1), bulk[2] = combine_sse2(h2, s2);
  bulk[3] = combine_sse2(h3, s3), bulk[4] = combine_sse2(h4, s4), bulk[5] = combine_sse2(h5, s5);
  bulk[6] = combine_sse2(h6, s6), bulk[7] = combine_sse2(h7, s7);
  add_bulk_rest(first, j, end, bulk);
}
#endif
#endif

#if BRACETREE_WIDE_KERNELS
// The AVX2 and AVX-512 kernels: as the SSE2 one on wider vectors, with centred residues and the
// signed multiply, so the high halves move every kCentredProducts / 2 steps. A move adds the
// high half as an unsigned value with its sign bit flipped, which is the signed high half plus
// 2^31; combine_lanes takes the 2^31 of every move off again. The AVX2 kernel loads every
// window, w<-1> to w<7>, and gives entry t the even values against w<t>'s even lanes and the odd
// values against w<t - 1>'s (as the SSE2 one does, over all eight entries in one pass); the
// AVX-512 kernel shifts its windows instead.
#define BRACETREE_AVX2 __attribute__((target("avx2")))

BRACETREE_AVX2 __m256i load8(const std::int32_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

BRACETREE_AVX2 __m256i add_products_avx2(__m256i sum, __m256i values, __m256i window,
                                         __m256i values_odd, __m256i window_odd) {
  return _mm256_add_epi64(sum, _mm256_add_epi64(_mm256_mul_epi32(values, window),
                                                _mm256_mul_epi32(values_odd, window_odd)));
}

BRACETREE_AVX2 void move_high_half_avx2(__m256i& sum, __m256i& high) {
  const __m256i sign_bit = _mm256_set1_epi64x(std::int64_t{1} << 31);
  high = _mm256_add_epi64(high, _mm256_xor_si256(_mm256_srli_epi64(sum, 32), sign_bit));
  sum = _mm256_and_si256(sum, _mm256_set1_epi64x(static_cast<long long>(kLowHalf)));
}

BRACETREE_AVX2 std::int64_t combine_avx2(__m256i high, __m256i sum, std::uint64_t moves) {
  std::uint64_t high_lanes[4], low_lanes[4];
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(high_lanes), high);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(low_lanes), sum);
  return combine_lanes(high_lanes, low_lanes, 4, moves << 31);
}

BRACETREE_AVX2 void block_bulk_avx2(int first, std::int64_t* bulk) {
  constexpr int kLanes = 8;
  constexpr int kSteps = kCentredProducts / 2;
  const std::int32_t* window = block_window(first);
  const int end = first / 2;
  __m256i s0 = _mm256_setzero_si256(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0;
  __m256i s7 = s0;
  __m256i h0 = s0, h1 = s0, h2 = s0, h3 = s0, h4 = s0, h5 = s0, h6 = s0, h7 = s0;
  std::uint64_t moves = 0;
  int j = kBlock;
  while (end - j >= kLanes) {
    const int steps = (end - j) / kLanes < kSteps ? (end - j) / kLanes : kSteps;
    BRACETREE_UNROLL_TWICE
    for (int step = 0; step < steps; ++step, j += kLanes) {
      const __m256i a = load8(operand + j), a_odd = _mm256_srli_epi64(a, 32);
      const __m256i w_before = load8(window + j + 1), w0 = load8(window + j);
      const __m256i w1 = load8(window + j - 1), w2 = load8(window + j - 2);
      const __m256i w3 = load8(window + j - 3), w4 = load8(window + j - 4);
      const __m256i w5 = load8(window + j - 5), w6 = load8(window + j - 6);
      const __m256i w7 = load8(window + j - 7);
      s0 = add_products_avx2(s0, a, w0, a_odd, w_before);
      s1 = add_products_avx2(s1, a, w1, a_odd, w0);
      s2 = add_products_avx2(s2, a, w2, a_odd, w1);
      s3 = add_products_avx2(s3, a, w3, a_odd, w2);
      s4 = add_products_avx2(s4, a, w4, a_odd, w3);
      s5 = add_products_avx2(s5, a, w5, a_odd, w4);
      s6 = add_products_avx2(s6, a, w6, a_odd, w5);
      s7 = add_products_avx2(s7, a, w7, a_odd, w6);
    }
    move_high_half_avx2(s0, h0), move_high_half_avx2(s1, h1), move_high_half_avx2(s2, h2);
    move_high_half_avx2(s3, h3), move_high_half_avx2(s4, h4), move_high_half_avx2(s5, h5);
    move_high_half_avx2(s6, h6), move_high_half_avx2(s7, h7);
    ++moves;
  }
  bulk[0] = combine_avx2(h0, s0, moves), bulk[1] = combine_avx2(h1, s1, moves);
  bulk[2] = combine_avx2(h2, s2, moves), bulk[3] = combine_avx2(h3, s3, moves);
  bulk[4] = combine_avx2(h4, s4, moves), bulk[5] = combine_avx2(h5, s5, moves);
  bulk[6] = combine_avx2(h6, s6, moves), bulk[7] = combine_avx2(h7, s7, moves);
  add_bulk_rest(first, j, end, bulk);
}

#define BRACETREE_AVX512 __attribute__((target("avx512f")))

BRACETREE_AVX512 __m512i load16(const std::int32_t* at) { return _mm512_loadu_si512(at); }

// The multiply and the shift in their zero-masking forms with every lane selected, the same
// instructions: GCC 12's unmasked forms pass an undefined vector that -Wmaybe-uninitialized
// reports.
constexpr __mmask8 kAllLanes = 0xff;
BRACETREE_AVX512 __m512i multiply_even_lanes(__m512i a, __m512i b) {
  return _mm512_maskz_mul_epi32(kAllLanes, a, b);
}
BRACETREE_AVX512 __m512i odd_lanes_down(__m512i a) {
  return _mm512_maskz_srli_epi64(kAllLanes, a, 32);
}

BRACETREE_AVX512 __m512i add_products_avx512(__m512i sum, __m512i values, __m512i window,
                                             __m512i values_odd, __m512i window_odd) {
  return _mm512_add_epi64(sum, _mm512_add_epi64(multiply_even_lanes(values, window),
                                                multiply_even_lanes(values_odd, window_odd)));
}

BRACETREE_AVX512 void move_high_half_avx512(__m512i& sum, __m512i& high) {
  const __m512i sign_bit = _mm512_set1_epi64(std::int64_t{1} << 31);
  high = _mm512_add_epi64(high, _mm512_xor_si512(odd_lanes_down(sum), sign_bit));
  sum = _mm512_and_si512(sum, _mm512_set1_epi64(static_cast<long long>(kLowHalf)));
}

BRACETREE_AVX512 std::int64_t combine_avx512(__m512i high, __m512i sum, std::uint64_t moves) {
  std::uint64_t high_lanes[8], low_lanes[8];
  _mm512_storeu_si512(high_lanes, high);
  _mm512_storeu_si512(low_lanes, sum);
  return combine_lanes(high_lanes, low_lanes, 8, moves << 31);
}

BRACETREE_AVX512 void block_bulk_avx512(int first, std::int64_t* bulk) {
  constexpr int kLanes = 16;
  constexpr int kSteps = kCentredProducts / 2;
  const std::int32_t* window = block_window(first);
  const int end = first / 2;
  __m512i s0 = _mm512_setzero_si512(), s1 = s0, s2 = s0, s3 = s0, s4 = s0, s5 = s0, s6 = s0;
  __m512i s7 = s0;
  __m512i h0 = s0, h1 = s0, h2 = s0, h3 = s0, h4 = s0, h5 = s0, h6 = s0, h7 = s0;
  std::uint64_t moves = 0;
  int j = kBlock;
  while (end - j >= kLanes) {
    const int steps = (end - j) / kLanes < kSteps ? (end - j) / kLanes : kSteps;
    BRACETREE_UNROLL_TWICE
    for (int step = 0; step < steps; ++step, j += kLanes) {
      const __m512i a = load16(operand + j), a_odd = odd_lanes_down(a);
      const __m512i w0 = load16(window + j), w0_odd = odd_lanes_down(w0);
      const __m512i w2 = load16(window + j - 2), w2_odd = odd_lanes_down(w2);
      const __m512i w4 = load16(window + j - 4), w4_odd = odd_lanes_down(w4);
      const __m512i w6 = load16(window + j - 6), w6_odd = odd_lanes_down(w6);
      const __m512i w8_odd = odd_lanes_down(load16(window + j - 8));
      s0 = add_products_avx512(s0, a, w0, a_odd, w0_odd);
      s1 = add_products_avx512(s1, a, w2_odd, a_odd, w0);
      s2 = add_products_avx512(s2, a, w2, a_odd, w2_odd);
      s3 = add_products_avx512(s3, a, w4_odd, a_odd, w2);
      s4 = add_products_avx512(s4, a, w4, a_odd, w4_odd);
      s5 = add_products_avx512(s5, a, w6_odd, a_odd, w4);
      s6 = add_products_avx512(s6, a, w6, a_odd, w6_odd);
      s7 = add_products_avx512(s7, a, w8_odd, a_odd, w6);
    }
    move_high_half_avx512(s0, h0), move_high_half_avx512(s1, h1), move_high_half_avx512(s2, h2);
    move_high_half_avx512(s3, h3), move_high_half_avx512(s4, h4), move_high_half_avx512(s5, h5);
    move_high_half_avx512(s6, h6), move_high_half_avx512(s7, h7);
    ++moves;
  }
  bulk[0] = combine_avx512(h0, s0, moves), bulk[1] = combine_avx512(h1, s1, moves);
  bulk[2] = combine_avx512(h2, s2, moves), bulk[3] = combine_avx512(h3, s3, moves);
  bulk[4] = combine_avx512(h4, s4, moves), bulk[5] = combine_avx512(h5, s5, moves);
  bulk[6] = combine_avx512(h6, s6, moves), bulk[7] = combine_avx512(h7, s7, moves);
  add_bulk_rest(first, j, end, bulk);
}
#endif

// One block's bulk by `kernel`; a kernel the target lacks is never chosen.
void block_bulk(FillKernel kernel, int first, std::int64_t* bulk) {
  switch (kernel) {
#if BRACETREE_SSE2_KERNEL
    case FillKernel::kSse2: block_bulk_sse2(first, bulk); return;
#endif
#if BRACETREE_WIDE_KERNELS
    case FillKernel::kAvx2: block_bulk_avx2(first, bulk); return;
    case FillKernel::kAvx512: block_bulk_avx512(first, bulk); return;
#endif
    default: block_bulk_plain(first, bulk); return;
  }
}

// Entry i, from the bulk of its block (the terms kBlock <= j < `bulk_end`), once the entries
// below i are filled: the half j < i / 2 doubled, plus the middle term when i is odd.
std::int64_t finish_entry(int i, std::int64_t bulk, int bulk_end) {
  std::int64_t half = bulk;  // a sum of residues, each term reduced by itself, as add_bulk_rest's
  const int head_end = i / 2 < kBlock ? i / 2 : kBlock;
  for (int j = 0; j < head_end; ++j) half += product_mod(j, i - 1 - j);
  for (int j = bulk_end > kBlock ? bulk_end : kBlock; j < i / 2; ++j)
    half += product_mod(j, i - 1 - j);
  std::int64_t entry = 2 * (half % kModulus) % kModulus;
  if (i % 2 == 1) entry = (entry + product_mod(i / 2, i / 2)) % kModulus;
  return entry;
}

// Fills entries 0 .. 2n - 1 in ascending order with `kernel`.
void fill_catalan_table(int n, FillKernel kernel) {
  assert(0 <= n && 2 * n <= kTableSize);
  const int last = 2 * n - 1;
  store_entry(kernel, 0, 1);
  for (int i = 1; i <= last && i < kFirstBlocked; ++i)
    store_entry(kernel, i, finish_entry(i, 0, 0));
  for (int first = kFirstBlocked; first <= last; first += kBlock) {
    std::int64_t bulk[kBlock];
    block_bulk(kernel, first, bulk);
    for (int t = 0; t < kBlock && first + t <= last; ++t)
      store_entry(kernel, first + t, finish_entry(first + t, bulk[t], first / 2));
  }
}

// Whether this build has `kernel` and this processor runs it.
bool processor_runs(FillKernel kernel) {
  switch (kernel) {
    case FillKernel::kPlain: return true;
#if BRACETREE_SSE2_KERNEL && !defined(__SSE2__)
    case FillKernel::kSse2: __builtin_cpu_init(); return __builtin_cpu_supports("sse2");
#else
    case FillKernel::kSse2: return BRACETREE_SSE2_KERNEL;
#endif
#if BRACETREE_WIDE_KERNELS
    case FillKernel::kAvx2: __builtin_cpu_init(); return __builtin_cpu_supports("avx2");
    case FillKernel::kAvx512: __builtin_cpu_init(); return __builtin_cpu_supports("avx512f");
#endif
    default: return false;
  }
}

// The fastest kernel this processor runs.
[[maybe_unused]] FillKernel chosen_kernel() {
  for (FillKernel kernel : {FillKernel::kAvx512, FillKernel::kAvx2, FillKernel::kSse2})
    if (processor_runs(kernel)) return kernel;
  return FillKernel::kPlain;
}

}  // namespace
