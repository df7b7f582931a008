// cli.cpp: the judge tool's command-line helpers (see cli.h).
#include "cli.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace cli {

[[noreturn]] void usage_error(const std::string& why, const std::string& usage) {
  std::fprintf(stderr, "judge: %s\n%s", why.c_str(), usage.c_str());
  std::exit(2);
}

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

bool is_count(const std::string& text) {
  bool digits = !text.empty() && text.size() <= 18;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  return digits;
}

unsigned long parse_count(const std::string& text, const std::string& what, const std::string& usage) {
  if (!is_count(text)) usage_error(what + " takes a whole number of 0 or more, not \"" + text + "\"", usage);
  return std::strtoul(text.c_str(), nullptr, 10);
}

double parse_seconds(const std::string& text, const std::string& what, const std::string& usage) {
  char* end = nullptr;
  errno = 0;
  double seconds = text.empty() || text[0] == ' ' ? 0 : std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno != 0 || !(seconds > 0) || seconds > 1e6) {
    usage_error(what + " takes seconds above 0, not \"" + text + "\"", usage);
  }
  return seconds;
}

unsigned long env_count(const char* name, unsigned long fallback, const std::string& usage) {
  const char* text = std::getenv(name);
  if (!text) return fallback;
  return parse_count(text, std::string(name) + " in the environment", usage);
}

Args::Args(int argc, char** argv, std::string usage) : args_(argv, argv + argc), usage_(std::move(usage)) {}

bool Args::next_flag(std::string& flag) {
  if (next_ >= args_.size() || args_[next_].compare(0, 2, "--") != 0) return false;
  flag = args_[next_++];
  return true;
}

std::string Args::value(const std::string& flag) {
  if (next_ >= args_.size()) usage_error(flag + " needs a value", usage_);
  return args_[next_++];
}

unsigned long Args::count_value(const std::string& flag) { return parse_count(value(flag), flag, usage_); }

double Args::seconds_value(const std::string& flag) { return parse_seconds(value(flag), flag, usage_); }

std::vector<std::string> Args::rest(std::size_t least) {
  std::vector<std::string> left(args_.begin() + static_cast<long>(next_), args_.end());
  if (left.size() < least) usage_error("too few arguments", usage_);
  next_ = args_.size();
  return left;
}

}  // namespace cli
