// answer.h: what every answer rule of the checker is written on: the exit statuses and a rule's
// Result, the strict token reader of the output and of the jury's answer, the jury protocol of an
// answer that is a certificate or a word for none, and the loose reader of a validated input. A
// rule is a function of this form, named in its task's add_answer_rule line
// (cmake/answers.cmake): the tokens rule in check/tokens.cpp, a task's own rule in its folder
// (repair/answer.cpp, jumps/answer.cpp).
//
// Tokens are split by white space (common/blank.h, the validator's set); a token's place is its line (by LF) and its index in
// the line, both from 1. Time: linear in the bytes read. Tested through the checker's table
// (check/cases.tsv, check/check_test.sh).
#pragma once

#include <cerrno>
#include <cstddef>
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

struct Token {
  std::string text;
  int line = 0;   // 1-based
  int index = 0;  // 1-based, within its line
};

struct Tokens {
  std::vector<Token> items;
  std::size_t next = 0;
  int last_line = 1;  // the line on which the file ends
};

// A rule: `input` is the validated input file, `output` the answer under test and `answer` the
// jury's, both read from their first token.
using Rule = Result (*)(const std::string& input, Tokens& output, Tokens& answer);

inline Tokens split_tokens(const std::string& bytes) {
  Tokens t;
  int line = 1, index = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\n') {
      ++line;
      index = 0;
    }
    if (tools::is_blank(bytes[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < bytes.size() && !tools::is_blank(bytes[i])) ++i;
    t.items.push_back({bytes.substr(start, i - start), line, ++index});
  }
  t.last_line = line;
  return t;
}

inline std::string where(const Token& token) {
  return "line " + std::to_string(token.line) + ", token " + std::to_string(token.index);
}

inline std::string at_end(const Tokens& t) {
  return "line " + std::to_string(t.last_line) + ", end of file";
}

// Shown in a message: a bad token may be long or hold any byte.
inline std::string in_quotes(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, 40)) shown += c >= ' ' && c <= '~' ? c : '?';
  return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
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

// The next token as a number `what`; a presentation error when there is none or it is not one.
inline bool read_number(Tokens& t, const std::string& what, long long& value, Result& fault) {
  if (t.next == t.items.size()) {
    fault = {kPresentation, at_end(t) + ": expected " + what};
    return false;
  }
  const Token& token = t.items[t.next++];
  if (!parse_number(token.text, value)) {
    fault = {kPresentation, where(token) + ": expected " + what + ", got " + in_quotes(token.text)};
    return false;
  }
  return true;
}

inline bool expect_end(const Tokens& t, Result& fault) {
  if (t.next == t.items.size()) return true;
  const Token& token = t.items[t.next];
  fault = {kPresentation, where(token) + ": extra token " + in_quotes(token.text) + " after the answer"};
  return false;
}

// The jury protocol of an answer that is a certificate or a word for none (repair's triple or
// -1, jumps' YES x y or NO): the jury's answer must read and, as a certificate, be right, else
// the checker cannot judge; the output must read (a presentation error otherwise); a certificate
// is right when `fault` finds nothing, and the word for none only when the jury has none too; a
// right certificate where the jury has none means the jury is wrong (exit 3).
// Answer has `bool none` and `Token token[]`, its first token first; read(Tokens&, Answer&,
// Result& fault) reads a whole answer; fault(const Answer&) says why a certificate is wrong, empty
// when it is right; show(const Answer&) writes the answer in a message.
template <class Answer, class Read, class Fault, class Show>
Result judge_certificate(Tokens& output, Tokens& answer, Read read, Fault fault, Show show) {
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
  for (const Token& token : split_tokens(bytes).items) {
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(token.text.c_str(), &end, 10);
    if (token.text.empty() || *end != '\0' || errno != 0) break;
    numbers.push_back(value);
  }
  return numbers;
}

}  // namespace answer
