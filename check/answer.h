// answer.h: what every answer rule of the checker is written on: the exit statuses and a rule's
// Result, the strict token reader of the output and of the jury's answer, the jury protocol of an
// answer that is a certificate or a word for none, and the loose reader of a validated input. A
// rule is a function of this form, named in its task's add_answer_rule line
// (cmake/answers.cmake): the tokens rule in check/tokens.cpp, a task's own rule in its folder
// (repair/answer.cpp, jumps/answer.cpp).
//
// Tokens are split by white space (common/blank.h, the validator's set); a token's place is its
// line (by LF) and its index in the line, both from 1. The output and the answer are read as a
// rule asks for their tokens, never whole. Time: linear in the bytes read. Memory: a buffer and
// the tokens a rule keeps, whatever a file's size. Tested through the checker's table
// (check/cases.tsv, check/check_test.sh) and on huge and non-regular files (check/files_test.sh).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "blank.h"
#include "checker_exit.h"

namespace answer {

using tools::CheckerExit;
using tools::kAccepted;
using tools::kCannotJudge;
using tools::kPresentation;
using tools::kWrongAnswer;

struct Result {
  CheckerExit exit;
  std::string why;  // the line printed after the exit's word
};

// The bytes of a token a message shows, with "..." when there are more.
constexpr std::size_t kShownBytes = 40;

// The bytes a token keeps: one more than a message shows, so that it still knows to add "...".
// A well-formed token (a number of at most 20 characters, YES or NO) is shorter, so a token cut
// to these is never well-formed nor equal to one: every verdict is the whole token's.
constexpr std::size_t kTokenKept = kShownBytes + 1;

struct Token {
  std::string text;     // the first kTokenKept bytes
  long long line = 0;   // 1-based
  long long index = 0;  // 1-based, within its line
};

// The tokens of a file read one at a time through a small buffer, so that a huge output costs
// no more than a short one. The file is the caller's to close; a read error ends its tokens
// early and is told by failed().
class TokenReader {
 public:
  explicit TokenReader(std::FILE* file) : file_(file) {}
  TokenReader(const TokenReader&) = delete;
  TokenReader& operator=(const TokenReader&) = delete;

  // The next token into `token`; false at the end of the file.
  bool next(Token& token) {
    skip_blanks();
    if (peek() == EOF) return false;
    token.text.clear();
    token.line = line_;
    token.index = ++index_;
    for (int c; (c = peek()) != EOF && !tools::is_blank(static_cast<char>(c)); ++at_) {
      if (token.text.size() < kTokenKept) token.text += static_cast<char>(c);
    }
    return true;
  }

  // The line the file ends on, once next() has found no more tokens.
  long long last_line() const { return line_; }

  bool failed() const { return failed_; }

 private:
  // The byte at the cursor, read in when the buffer is spent; EOF at the end or on an error.
  int peek() {
    if (at_ == size_) {
      size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
      at_ = 0;
      if (size_ == 0) {
        failed_ = failed_ || std::ferror(file_) != 0;
        return EOF;
      }
    }
    return static_cast<unsigned char>(buffer_[at_]);
  }

  void skip_blanks() {
    for (int c; (c = peek()) != EOF && tools::is_blank(static_cast<char>(c)); ++at_) {
      if (c == '\n') {
        ++line_;
        index_ = 0;
      }
    }
  }

  std::FILE* file_;
  char buffer_[1 << 14];
  std::size_t size_ = 0, at_ = 0;
  long long line_ = 1, index_ = 0;
  bool failed_ = false;
};

// A rule: `input` is the validated input file, `output` the answer under test and `answer` the
// jury's, both read from their first token.
using Rule = Result (*)(const std::string& input, TokenReader& output, TokenReader& answer);

inline std::string where(const Token& token) {
  return "line " + std::to_string(token.line) + ", token " + std::to_string(token.index);
}

// Where `t` ended, once it has no more tokens.
inline std::string at_end(const TokenReader& t) {
  return "line " + std::to_string(t.last_line()) + ", end of file";
}

// Shown in a message: a bad token may be long or hold any byte.
inline std::string in_quotes(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, kShownBytes)) shown += c >= ' ' && c <= '~' ? c : '?';
  return "\"" + shown + (text.size() > kShownBytes ? "...\"" : "\"");
}

// -?(0|[1-9][0-9]*) within the signed 64-bit range; "-0" is not of this form.
inline bool parse_number(const std::string& text, long long& value) {
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  std::size_t digits = text.size() - i;
  if (digits == 0 || digits > 19 || (text[i] == '0' && (digits > 1 || i == 1))) return false;
  for (std::size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return false;
  }
  errno = 0;
  value = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0;
}

inline bool well_formed(const std::string& text) {
  long long value = 0;
  return text == "YES" || text == "NO" || parse_number(text, value);
}

// The next token, kept in `token`, as a number `what`; a presentation error when there is none
// or it is not one.
inline bool read_number(TokenReader& t, const std::string& what, long long& value, Token& token,
                        Result& fault) {
  if (!t.next(token)) {
    fault = {kPresentation, at_end(t) + ": expected " + what};
    return false;
  }
  if (!parse_number(token.text, value)) {
    fault = {kPresentation, where(token) + ": expected " + what + ", got " + in_quotes(token.text)};
    return false;
  }
  return true;
}

inline bool expect_end(TokenReader& t, Result& fault) {
  Token token;
  if (!t.next(token)) return true;
  fault = {kPresentation, where(token) + ": extra token " + in_quotes(token.text) + " after the answer"};
  return false;
}

// The jury protocol of an answer that is a certificate or a word for none (repair's triple or
// -1, jumps' YES x y or NO): the jury's answer must read and, as a certificate, be right, else
// the checker cannot judge; the output must read (a presentation error otherwise); a certificate
// is right when `fault` finds nothing, and the word for none only when the jury has none too; a
// right certificate where the jury has none means the jury is wrong (exit 3).
// Answer has `bool none` and `Token token[]`, its first token first; read(TokenReader&, Answer&,
// Result& fault) reads a whole answer; fault(const Answer&) says why a certificate is wrong, empty
// when it is right; show(const Answer&) writes the answer in a message.
template <class Answer, class Read, class Fault, class Show>
Result judge_certificate(TokenReader& output, TokenReader& answer, Read read, Fault fault,
                         Show show) {
  Answer jury, got;
  Result unread{kAccepted, ""};
  if (!read(answer, jury, unread)) return {kCannotJudge, "the jury's answer: " + unread.why};
  if (!jury.none) {
    std::string why = fault(jury);
    if (!why.empty()) {
      return {kCannotJudge, "the jury's answer " + show(jury) + " is wrong: " + why};
    }
  }
  if (!read(output, got, unread)) return unread;
  if (got.none) {
    if (jury.none) return {kAccepted, show(got) + ", as the jury"};
    return {kWrongAnswer,
            where(got.token[0]) + ": " + show(got) + ", but the jury found " + show(jury)};
  }
  std::string why = fault(got);
  if (!why.empty()) return {kWrongAnswer, why};
  if (jury.none) return {kCannotJudge, show(got) + " is an answer, yet the jury found none"};
  return {kAccepted, show(got)};
}

// The numbers of a validated input, in order, read as the programs read them (a '+' sign and
// leading zeros allowed), up to the first token that is not one.
inline std::vector<long long> input_numbers(const std::string& bytes) {
  std::vector<long long> numbers;
  std::size_t i = 0;
  while (true) {
    while (i < bytes.size() && tools::is_blank(bytes[i])) ++i;
    if (i == bytes.size()) break;
    const std::size_t start = i;
    while (i < bytes.size() && !tools::is_blank(bytes[i])) ++i;
    const std::string text = bytes.substr(start, i - start);
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0) break;
    numbers.push_back(value);
  }
  return numbers;
}

}  // namespace answer
