// reader.h: a strict reader of one input file for the validators (test tooling, not part of any
// program). It walks white-space separated tokens over the file's bytes, knows the line and column
// of each, and stops the model at the first token out of place with "NAME:LINE:COLUMN: message".
//
// A token is a maximal run of bytes that are not white space (common/blank.h: space, \t, \n, \v,
// \f, \r); lines are counted by \n, columns in bytes, both from 1. A decimal integer is an optional sign, '+' or
// '-', then one or more digits 0-9 and nothing else: exactly what "%d" and stream extraction
// (which both take a leading '+') read as one whole number. "0x1A", "1e5", "5," or a NUL byte in
// a token make it not an integer; leading zeros are allowed (both reads take "007" as 7).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "blank.h"

namespace validate {

struct Position {
  long long line = 1;
  long long column = 1;
};

// Thrown by the reader when the file leaves the data model; what() is the whole line to print.
struct Outside : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  Reader(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {
    cursor_ = bytes_.data();
    end_ = cursor_ + bytes_.size();
    line_start_ = cursor_;
  }

  // The next token as an integer in lo..hi. `describe()` names the item it stands for and is
  // called only on failure, so a hot loop builds no strings. The name's first " of " is where the
  // number goes: "value of position 9" reads "value 1000001 of position 9 is outside 0..1000000".
  template <class Describe>
  long long number_with(long long lo, long long hi, Describe describe) {
    if (!next_token()) fail_here("the file ends before " + describe());
    long long value = 0;
    bool fits = false;
    if (!parse_integer(value, fits))
      fail_here(describe() + " is '" + token_text() + "', not a decimal integer");
    if (!fits || value < lo || value > hi)
      fail_here(with_number(describe(), token_text()) + " is outside " + std::to_string(lo) + ".." +
                std::to_string(hi));
    return value;
  }

  long long number(long long lo, long long hi, const std::string& what) {
    return number_with(lo, hi, [&] { return what; });
  }

  // Names an item of a numbered list: number(0, 9, "value of position", 4).
  long long number(long long lo, long long hi, const char* what, long long index) {
    return number_with(lo, hi, [&] { return std::string(what) + " " + std::to_string(index); });
  }

  // The next token as a signed 32-bit integer, the range of "%d" and int extraction; named as
  // number_with and number name their items.
  template <class Describe>
  long long int32_with(Describe describe) {
    return number_with(INT32_MIN, INT32_MAX, describe);
  }

  long long int32(const std::string& what) { return number(INT32_MIN, INT32_MAX, what); }

  long long int32(const char* what, long long index) {
    return number(INT32_MIN, INT32_MAX, what, index);
  }

  // True when only white space is left. Skips it, so position() then points at the end.
  bool at_end() {
    skip_space();
    return cursor_ == end_;
  }

  // Where the token just read starts (or the end of the file after at_end()).
  Position position() const { return token_position_; }

  // The token just read, as written (cut short and with unprintable bytes escaped).
  std::string token_text() const {
    std::string text;
    for (const char* p = token_begin_; p < token_end_; ++p) {
      if (text.size() >= 24) return text + "...";
      const auto byte = static_cast<unsigned char>(*p);
      if (byte >= 0x20 && byte < 0x7f) {
        text += *p;
      } else {
        static const char hex[] = "0123456789abcdef";
        text += "\\x";
        text += hex[byte >> 4];
        text += hex[byte & 15];
      }
    }
    return text;
  }

  // Stops the model with a message at the token just read (or at the end, after at_end()).
  [[noreturn]] void fail_here(const std::string& message) const { fail_at(token_position_, message); }

  [[noreturn]] void fail_at(Position where, const std::string& message) const {
    throw Outside(name_ + ":" + std::to_string(where.line) + ":" + std::to_string(where.column) +
                  ": " + message);
  }

  // "value of position 9" with "5" gives "value 5 of position 9"; "n" with "5" gives "n 5".
  static std::string with_number(const std::string& what, const std::string& number) {
    const std::size_t of = what.find(" of ");
    if (of == std::string::npos) return what + " " + number;
    return what.substr(0, of) + " " + number + what.substr(of);
  }

 private:
  void skip_space() {
    while (cursor_ < end_ && tools::is_blank(*cursor_)) {
      if (*cursor_ == '\n') {
        ++line_;
        line_start_ = cursor_ + 1;
      }
      ++cursor_;
    }
    token_begin_ = token_end_ = cursor_;
    token_position_ = {line_, cursor_ - line_start_ + 1};
  }

  bool next_token() {
    skip_space();
    if (cursor_ == end_) return false;
    while (cursor_ < end_ && !tools::is_blank(*cursor_)) ++cursor_;
    token_end_ = cursor_;
    return true;
  }

  // The token as a decimal integer; `fits` is false when it leaves the signed 64-bit range,
  // which is outside every range a model asks for. The magnitude is kept below 2^64 meanwhile.
  bool parse_integer(long long& value, bool& fits) const {
    const char* p = token_begin_;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (p == token_end_) return false;
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    unsigned long long magnitude = 0;
    fits = true;
    for (; p < token_end_; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
      if (digit > 9) return false;
      if (fits && magnitude > (limit - digit) / 10) fits = false;
      if (fits) magnitude = magnitude * 10 + digit;
    }
    if (fits) value = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
  }

  std::string name_;
  std::string bytes_;
  const char* cursor_ = nullptr;
  const char* end_ = nullptr;
  const char* line_start_ = nullptr;
  const char* token_begin_ = nullptr;
  const char* token_end_ = nullptr;
  long long line_ = 1;
  Position token_position_;
};

}  // namespace validate
