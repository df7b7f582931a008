// answer.h: what every answer rule of the checker is written on: the verdicts and a rule's Result,
// the strict token reader of the output and of the jury's answer, and the loose reader of a
// validated input. A rule is a function of this form, named in its task's add_answer_rule line
// (cmake/answers.cmake): the tokens rule in check/main.cpp, a task's own rule in its folder
// (repair/answer.cpp, jumps/answer.cpp).
//
// Tokens are split by space, tab, CR and LF; a token's place is its line (by LF) and its index in
// the line, both from 1. Time: linear in the bytes read. Tested through the checker's table
// (check/cases.tsv, check/check_test.sh).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace answer {

// The checker's exit statuses (testlib's convention).
enum Verdict { kAccepted = 0, kWrongAnswer = 1, kPresentation = 2, kCannotJudge = 3 };

struct Result {
  Verdict verdict;
  std::string why;  // the line printed after the verdict's name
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

inline bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline Tokens split_tokens(const std::string& bytes) {
  Tokens t;
  int line = 1, index = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\n') {
      ++line;
      index = 0;
    }
    if (is_space(bytes[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    while (i < bytes.size() && !is_space(bytes[i])) ++i;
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
