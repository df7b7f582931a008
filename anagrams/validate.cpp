// anagrams_abdef_model, anagrams_c_model: the data models of the anagrams programs for an
// "anagrams.in" (test tooling for validate).
//
// Every program:
// - every number is a decimal integer of 32 bits (the reads are "%d");
// - n, then the n pattern values, then m, then the m text values, all announced numbers present
//   (a file that ends inside the text is answered as if the rest were 0, but it is still cut);
// - n and m in 0..2^24: the sequences are allocated as read and the programs take lengths up to
//   2^24 (a negative length is outside);
// - m < n is allowed: the text holds no window;
// - nothing after the m-th text value is read, so whatever follows it is not checked.
// anagrams_a, anagrams_b, anagrams_d, anagrams_e, anagrams_f:
// - every value in 0..100000, the index range of the two count tables.
// anagrams_c:
// - values are any 32-bit integers.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model.h"

namespace {

constexpr long long kMaxTableValue = 100000;
constexpr long long kMaxLength = 1LL << 24;

struct Span {
  long long lowest = INT32_MAX;
  long long highest = INT32_MIN;
};

// A length and that many values; `sequence` ("pattern", "text") names the values in messages.
long long check_sequence(validate::Reader& in, const char* length_name, const char* sequence,
                         long long lo, long long hi, Span& span) {
  const long long length = in.number(0, kMaxLength, length_name);
  const std::string what = std::string(sequence) + " value of position";
  for (long long i = 1; i <= length; ++i) {
    const long long value = in.number(lo, hi, what.c_str(), i);
    span.lowest = std::min(span.lowest, value);
    span.highest = std::max(span.highest, value);
  }
  return length;
}

// Both sequences with every value in lo..hi.
std::string read_anagrams(validate::Reader& in, long long lo, long long hi) {
  Span span;
  const long long n = check_sequence(in, "n", "pattern", lo, hi, span);
  const long long m = check_sequence(in, "m", "text", lo, hi, span);
  std::string text = "pattern of " + std::to_string(n) + " values, text of " +
                     std::to_string(m) + ", values " +
                     (span.lowest <= span.highest
                          ? std::to_string(span.lowest) + ".." + std::to_string(span.highest)
                          : std::string("none"));
  if (m < n) text += ", a text shorter than the pattern";
  return text + (in.at_end() ? "" : ", then text that is not read");
}

}  // namespace

std::string anagrams_abdef_model(validate::Reader& in) {
  return read_anagrams(in, 0, kMaxTableValue);
}

std::string anagrams_c_model(validate::Reader& in) {
  return read_anagrams(in, INT32_MIN, INT32_MAX);
}
