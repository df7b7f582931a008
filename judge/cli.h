// cli.h: the command line of the judge tool and its subcommands: flags with values, counts,
// durations and environment values, each checked, with one usage error (exit 2) for a bad one.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The arguments of one subcommand, read front to back. `usage` is printed with every error.
class Args {
 public:
  Args(int argc, char** argv, std::string usage);

  // The next argument is a flag ("--x"); takes it and returns true.
  bool next_flag(std::string& flag);
  // The value after the flag just taken, as text, a count or seconds above 0.
  std::string value(const std::string& flag);
  unsigned long count_value(const std::string& flag);
  unsigned long count_value(const std::string& flag, unsigned long least, unsigned long most);
  double seconds_value(const std::string& flag);
  // The arguments left, which must be at least `least` (a usage error otherwise).
  std::vector<std::string> rest(std::size_t least);
  const std::string& usage() const { return usage_; }

 private:
  std::vector<std::string> args_;
  std::size_t next_ = 0;
  std::string usage_;
};

// A number as a usage text shows it: "2", "0.5", "1.5".
std::string number_text(double value);

// Prints "judge: WHY" and the usage to standard error and exits 2.
[[noreturn]] void usage_error(const std::string& why, const std::string& usage);

// Whether `text` is a whole non-negative decimal number: digits only, at most 18 of them.
bool is_count(const std::string& text);
// A whole non-negative decimal number (no sign, no space), or a usage error naming `what`.
unsigned long parse_count(const std::string& text, const std::string& what, const std::string& usage);
// A count from `least` to `most`, or a usage error naming `what`.
unsigned long parse_count_in(const std::string& text, const std::string& what, unsigned long least,
                             unsigned long most, const std::string& usage);
// The most MiB (or KiB) a size flag takes: 1 TiB, far past any machine's memory, and small
// enough that the size in bytes fits 64 bits.
constexpr unsigned long kMostMib = 1UL << 20;
// Seconds above 0 as a plain decimal ("2", "0.5"), or a usage error naming `what`.
double parse_seconds(const std::string& text, const std::string& what, const std::string& usage);
// The environment variable `name` as a count, `fallback` when it is unset; a usage error when it
// is set to anything else.
unsigned long env_count(const char* name, unsigned long fallback, const std::string& usage);

}  // namespace cli
