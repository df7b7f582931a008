// cli.cpp: the judge tool's command-line helpers (see cli.h).
#include "cli.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace cli {

[[noreturn]] void usage_error(const std::string& why, const std::string& usage) {
  // No newline is added after the usage text, so `usage` must bring its own.
  std::fprintf(stderr, "judge: %s\n%s", why.c_str(), usage.c_str());
  std::exit(2);
}

std::string number_text(double value) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros: 0.50 gives "0.5", but 1234567 gives
  // "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool is_count(const std::string& text) {
  // Eighteen digits stay below 2^63, so strtoul cannot overflow a 64-bit unsigned long; leading
  // zeros count towards the 18.
  bool digits = !text.empty() && text.size() <= 18;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  return digits;
}

unsigned long parse_count(const std::string& text, const std::string& what, const std::string& usage) {
  if (!is_count(text)) usage_error(what + " takes a whole number of 0 or more, not \"" + text + "\"", usage);
  return std::strtoul(text.c_str(), nullptr, 10);
}

unsigned long parse_count_in(const std::string& text, const std::string& what, unsigned long least,
                             unsigned long most, const std::string& usage) {
  unsigned long count = is_count(text) ? std::strtoul(text.c_str(), nullptr, 10) : 0;
  // is_count is asked again because the 0 put in for a bad text would pass when `least` is 0.
  if (!is_count(text) || count < least || count > most) {
    usage_error(what + " takes a whole number from " + std::to_string(least) + " to " + std::to_string(most) +
                    ", not \"" + text + "\"",
                usage);
  }
  return count;
}

// Digits with at most one point among them ("2", "0.5", ".5", "2."): strtod alone would take
// a sign, spaces, hexadecimal, exponents, "inf" and "nan" too.
bool is_decimal(const std::string& text) {
  std::size_t digits = 0, points = 0;
  for (char c : text) {
    digits += c >= '0' && c <= '9';
    points += c == '.';
  }
  // The sum equals the length only if no other character occurs: "1.5" has 2 + 1 = 3, while "1e3"
  // has 2 of 3 and fails.
  return digits > 0 && digits + points == text.size() && points <= 1;
}

double parse_seconds(const std::string& text, const std::string& what, const std::string& usage) {
  double seconds = is_decimal(text) ? std::strtod(text.c_str(), nullptr) : 0;
  // A text that is not a decimal arrives here as 0 and is refused with "0" itself; the upper bound
  // also stops digits so many that strtod returns infinity.
  if (!(seconds > 0) || seconds > 1e6) usage_error(what + " takes seconds above 0, not \"" + text + "\"", usage);
  return seconds;
}

unsigned long env_count(const char* name, unsigned long fallback, const std::string& usage) {
  const char* text = std::getenv(name);
  // Set but empty is not unset: it goes on to parse_count, which refuses it.
  if (!text) return fallback;
  return parse_count(text, std::string(name) + " in the environment", usage);
}

// Reading starts at argv[0], so the caller passes argv already moved past the program and
// subcommand names.
Args::Args(int argc, char** argv, std::string usage) : args_(argv, argv + argc), usage_(std::move(usage)) {}

bool Args::next_flag(std::string& flag) {
  if (next_ >= args_.size() || args_[next_].compare(0, 2, "--") != 0) return false;
  flag = args_[next_++];
  return true;
}

std::string Args::value(const std::string& flag) {
  // Whatever comes next is taken, even if it starts with "--".
  if (next_ >= args_.size()) usage_error(flag + " needs a value", usage_);
  return args_[next_++];
}

unsigned long Args::count_value(const std::string& flag) { return parse_count(value(flag), flag, usage_); }

unsigned long Args::count_value(const std::string& flag, unsigned long least, unsigned long most) {
  return parse_count_in(value(flag), flag, least, most, usage_);
}

double Args::seconds_value(const std::string& flag) { return parse_seconds(value(flag), flag, usage_); }

std::vector<std::string> Args::rest(std::size_t least) {
  std::vector<std::string> left(args_.begin() + static_cast<long>(next_), args_.end());
  if (left.size() < least) usage_error("too few arguments", usage_);
  next_ = args_.size();
  return left;
}

}  // namespace cli
