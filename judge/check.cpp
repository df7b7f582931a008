// check: whether OUTPUT is a right answer of PROGRAM's task on INPUT (testlib's convention).
//
//   check PROGRAM INPUT OUTPUT [ANSWER]
//
// Exit 0 accepted, 1 wrong answer, 2 presentation error, 3 the checker cannot judge; one line on
// standard output says why, naming the output's line and token. ANSWER is the jury's answer;
// without it the checker runs PROGRAM itself on INPUT as a judge does (a fresh directory holding
// TASK.in, no arguments, standard input closed). The paths of PROGRAM and of the validator come
// from the build's manifest, try/PROGRAM.tsv beside this tool's folder.
// The rules, by program (table kRules):
//   repair_b, repair_c: three values from three different positions of the list, in any order,
//     whose product is P; repair_a, repair_d: and whose sum is S; or "-1".
//   jumps_solver: "YES" and x y with x in [a, b], y in [c, d], x*y in [e, f]; or "NO".
//   every other program: the jury's tokens, whitespace aside.
// "-1" and "NO" are right only when the jury answers the same; a valid answer where the jury has
// none means the jury is wrong (exit 3), and so does a jury answer that is not valid.
// The output is read strictly, token by token (tokens are split by space, tab, CR and LF):
//   presentation error: the output ends before its answer does, holds a token after it, or has
//     a token that is not of the form due there: a number is -?(0|[1-9][0-9]*) within 64 bits,
//     and the words are YES and NO;
//   wrong answer: the form is right and a value is wrong.
// An OUTPUT that cannot be read is a presentation error; an INPUT or ANSWER that cannot be, exit 3.
// Time: O(input + output), O(n log n) for a repair list of n values, plus the jury's run.
// Memory: the three files and the list's counts of values.
// Outside the data model: an INPUT that the validator rejects for PROGRAM is exit 3, with its
// message.
// Tested: the table judge/try_tests/check_cases.tsv (judge/check_test.sh), and the try: tests of
// judge/CMakeLists.txt, which judge our programs' answers on their cases and stress inputs.
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum Verdict { kAccepted = 0, kWrongAnswer = 1, kPresentation = 2, kCannotJudge = 3 };

// How long the jury's own run may take before the checker gives up on it.
constexpr int kJuryTimeoutSeconds = 60;

struct Result {
  Verdict verdict;
  std::string why;
};

[[noreturn]] void finish(Verdict verdict, const std::string& why) {
  static const char* const kNames[] = {"ok", "wrong answer", "presentation error", "fail"};
  std::printf("%s: %s\n", kNames[verdict], why.c_str());
  std::exit(verdict);
}

std::string read_file(const fs::path& path, bool& readable) {
  std::ifstream in(path, std::ios::binary);
  readable = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- The build's manifest of a program: "KEY\tVALUE..." lines.

struct Manifest {
  std::string task, program, validate;
};

Manifest read_manifest(const std::string& program) {
  std::error_code ec;
  fs::path self = fs::canonical("/proc/self/exe", ec);
  fs::path path = self.parent_path().parent_path() / "try" / (program + ".tsv");
  std::ifstream in(path);
  if (!in) finish(kCannotJudge, "no program named " + program + " (no manifest " + path.string() + ")");
  Manifest m;
  for (std::string line; std::getline(in, line);) {
    std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string key = line.substr(0, tab), value = line.substr(tab + 1);
    if (key == "task") m.task = value;
    if (key == "program") m.program = value;
    if (key == "validate") m.validate = value;
  }
  if (m.task.empty() || m.program.empty() || m.validate.empty()) {
    finish(kCannotJudge, "manifest " + path.string() + " lacks the task, program or validator");
  }
  return m;
}

// ---- Child processes: the validator's verdict and the jury's run.

// Runs argv in `dir` (empty: here) with standard input closed, standard output to `out_path`
// and standard error discarded; returns the exit status, or -1 when it did not exit normally
// within kJuryTimeoutSeconds.
int run_process(const std::vector<std::string>& args, const fs::path& dir, const fs::path& out_path) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = open("/dev/null", O_WRONLY);
    if (out < 0 || null < 0 || (!dir.empty() && chdir(dir.c_str()) != 0)) _exit(126);
    dup2(out, 1);
    dup2(null, 2);
    close(out);
    close(null);
    close(0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  for (int waited_ms = 0;; waited_ms += 10) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return -1;
    if (waited_ms >= kJuryTimeoutSeconds * 1000) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(10000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "check.XXXXXX").string();
    if (!mkdtemp(pattern.data())) finish(kCannotJudge, "cannot make a temporary directory");
    path = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// Exit 3 with the validator's message unless INPUT lies inside PROGRAM's data model.
void require_inside_model(const Manifest& m, const std::string& program, const fs::path& input,
                          const TempDir& scratch) {
  fs::path said = scratch.path / "validate.out";
  int status = run_process({m.validate, program, fs::absolute(input).string()}, "", said);
  bool readable = false;
  std::string message = read_file(said, readable);
  while (!message.empty() && message.back() == '\n') message.pop_back();
  if (status == 1) finish(kCannotJudge, "input outside the data model of " + program + ": " + message);
  if (status != 0) finish(kCannotJudge, "the validator could not read " + input.string());
}

// The jury's answer: PROGRAM's TASK.out, from a run in a fresh directory holding TASK.in.
std::string run_jury(const Manifest& m, const fs::path& input, const TempDir& scratch) {
  fs::path work = scratch.path / "work";
  fs::create_directory(work);
  std::error_code ec;
  fs::copy_file(input, work / (m.task + ".in"), ec);
  if (ec) finish(kCannotJudge, "cannot copy " + input.string());
  int status = run_process({m.program}, work, scratch.path / "jury.stdout");
  if (status != 0) finish(kCannotJudge, "the jury's run of " + m.program + " did not exit 0");
  bool readable = false;
  std::string answer = read_file(work / (m.task + ".out"), readable);
  if (!readable) finish(kCannotJudge, "the jury's run wrote no " + m.task + ".out");
  return answer;
}

// ---- Reading tokens strictly.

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

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

Tokens split_tokens(const std::string& bytes) {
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

std::string where(const Token& token) {
  return "line " + std::to_string(token.line) + ", token " + std::to_string(token.index);
}

std::string at_end(const Tokens& t) { return "line " + std::to_string(t.last_line) + ", end of file"; }

// Shown in a message: a bad token may be long or hold any byte.
std::string in_quotes(const std::string& text) {
  std::string shown;
  for (char c : text.substr(0, 40)) shown += c >= ' ' && c <= '~' ? c : '?';
  return "\"" + shown + (text.size() > 40 ? "...\"" : "\"");
}

// -?(0|[1-9][0-9]*) within the signed 64-bit range; "-0" is not of this form.
bool parse_number(const std::string& text, long long& value) {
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

bool well_formed(const std::string& text) {
  long long value = 0;
  return text == "YES" || text == "NO" || parse_number(text, value);
}

// The next token as a number `what`; a presentation error when there is none or it is not one.
bool read_number(Tokens& t, const std::string& what, long long& value, Result& fault) {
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

bool expect_end(const Tokens& t, Result& fault) {
  if (t.next == t.items.size()) return true;
  const Token& token = t.items[t.next];
  fault = {kPresentation, where(token) + ": extra token " + in_quotes(token.text) + " after the answer"};
  return false;
}

// The numbers of a validated input, in order, read as the programs read them (a '+' sign and
// leading zeros allowed), up to the first token that is not one.
std::vector<long long> input_numbers(const std::string& bytes) {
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

// ---- repair: three values from three different positions, product P (and sum S), or -1.

struct Triple {
  bool none = false;  // "-1"
  long long value[3] = {0, 0, 0};
  Token token[3];
};

bool read_triple(Tokens& t, Triple& triple, Result& fault) {
  static const char* const kWhat[3] = {"the first value or -1", "the second value",
                                       "the third value"};
  for (int i = 0; i < 3; ++i) {
    if (!read_number(t, kWhat[i], triple.value[i], fault)) return false;
    triple.token[i] = t.items[t.next - 1];
    if (i == 0 && triple.value[0] == -1) {
      triple.none = true;
      break;
    }
  }
  return expect_end(t, fault);
}

std::string show(const Triple& triple) {
  if (triple.none) return "-1";
  return std::to_string(triple.value[0]) + " " + std::to_string(triple.value[1]) + " " +
         std::to_string(triple.value[2]);
}

struct RepairTest {
  long long sum = 0, product = 0;
  std::map<long long, long long> positions;  // value -> how many list positions hold it
};

RepairTest read_repair_test(const std::string& input) {
  std::vector<long long> numbers = input_numbers(input);
  RepairTest test;
  if (numbers.size() < 3) finish(kCannotJudge, "the input holds no n, S and P");
  test.sum = numbers[1];
  test.product = numbers[2];
  for (std::size_t i = 3; i < numbers.size() && static_cast<long long>(i - 3) < numbers[0]; ++i) {
    ++test.positions[numbers[i]];
  }
  return test;
}

// Why the triple is not an answer, or empty when it is.
std::string triple_fault(const RepairTest& test, const Triple& triple, bool with_sum) {
  for (int i = 0; i < 3; ++i) {
    long long v = triple.value[i];
    long long uses = 0;
    for (int j = 0; j < 3; ++j) uses += triple.value[j] == v;
    auto found = test.positions.find(v);
    long long held = found == test.positions.end() ? 0 : found->second;
    if (held == 0) return where(triple.token[i]) + ": " + std::to_string(v) + " is not in the list";
    if (uses > held) {
      return where(triple.token[i]) + ": " + std::to_string(v) + " is used " + std::to_string(uses) +
             " times, but " + std::to_string(held) +
             (held == 1 ? " position of the list holds it" : " positions of the list hold it");
    }
  }
  // Every value is a list value, at most 100031, so the product stays below 2^50.
  long long product = triple.value[0] * triple.value[1] * triple.value[2];
  long long sum = triple.value[0] + triple.value[1] + triple.value[2];
  std::string line = "line " + std::to_string(triple.token[0].line) + ": ";
  if (product != test.product) {
    return line + "the product of " + show(triple) + " is " + std::to_string(product) +
           ", not P = " + std::to_string(test.product);
  }
  if (with_sum && sum != test.sum) {
    return line + "the sum of " + show(triple) + " is " + std::to_string(sum) + ", not S = " +
           std::to_string(test.sum);
  }
  return "";
}

Result judge_repair(const std::string& input, Tokens& output, Tokens& answer, bool with_sum) {
  RepairTest test = read_repair_test(input);
  Triple jury, got;
  Result fault{kAccepted, ""};
  if (!read_triple(answer, jury, fault)) return {kCannotJudge, "the jury's answer: " + fault.why};
  if (!jury.none) {
    std::string why = triple_fault(test, jury, with_sum);
    if (!why.empty()) return {kCannotJudge, "the jury's answer " + show(jury) + " is wrong: " + why};
  }
  if (!read_triple(output, got, fault)) return fault;
  if (got.none) {
    if (jury.none) return {kAccepted, "-1, as the jury"};
    return {kWrongAnswer, where(got.token[0]) + ": -1, but the jury found " + show(jury)};
  }
  std::string why = triple_fault(test, got, with_sum);
  if (!why.empty()) return {kWrongAnswer, why};
  if (jury.none) return {kCannotJudge, show(got) + " is an answer, yet the jury found none"};
  return {kAccepted, show(got)};
}

// ---- jumps: YES and x y with x in [a, b], y in [c, d], x*y in [e, f], or NO.

struct Pair {
  bool none = false;  // "NO"
  long long x = 0, y = 0;
  Token token[3];  // YES, x, y
};

bool read_pair(Tokens& t, Pair& pair, Result& fault) {
  if (t.next == t.items.size()) {
    fault = {kPresentation, at_end(t) + ": expected YES or NO"};
    return false;
  }
  pair.token[0] = t.items[t.next++];
  if (pair.token[0].text != "YES" && pair.token[0].text != "NO") {
    fault = {kPresentation, where(pair.token[0]) + ": expected YES or NO, got " +
                                in_quotes(pair.token[0].text)};
    return false;
  }
  pair.none = pair.token[0].text == "NO";
  if (!pair.none) {
    if (!read_number(t, "x", pair.x, fault)) return false;
    pair.token[1] = t.items[t.next - 1];
    if (!read_number(t, "y", pair.y, fault)) return false;
    pair.token[2] = t.items[t.next - 1];
  }
  return expect_end(t, fault);
}

std::string show(const Pair& pair) {
  return pair.none ? "NO" : "YES " + std::to_string(pair.x) + " " + std::to_string(pair.y);
}

// x*y against [e, f] without forming the product, for x, y >= 1: x*y <= f exactly when
// x <= floor(f / y), and x*y >= e exactly when x >= ceil(e / y).
bool product_below(long long x, long long y, long long e) {
  assert(x >= 1 && y >= 1);
  return e > 1 && x < (e - 1) / y + 1;
}
bool product_above(long long x, long long y, long long f) {
  assert(x >= 1 && y >= 1);
  return f < 1 || x > f / y;
}

std::string pair_fault(const std::vector<long long>& r, const Pair& pair) {
  const long long a = r[0], b = r[1], c = r[2], d = r[3], e = r[4], f = r[5];
  auto range = [](long long lo, long long hi) {
    return "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
  };
  if (pair.x < a || pair.x > b) {
    return where(pair.token[1]) + ": x = " + std::to_string(pair.x) + " is outside [a, b] = " + range(a, b);
  }
  if (pair.y < c || pair.y > d) {
    return where(pair.token[2]) + ": y = " + std::to_string(pair.y) + " is outside [c, d] = " + range(c, d);
  }
  // A range that holds a value inside the data model starts at 1 or above (the validator's
  // rule that a scanned range starts at 1, and an unscanned one lies above 1000010).
  if (pair.x < 1 || pair.y < 1) return where(pair.token[1]) + ": a factor below 1";
  std::string product = "line " + std::to_string(pair.token[1].line) + ": x*y = " +
                        std::to_string(pair.x) + "*" + std::to_string(pair.y);
  if (product_below(pair.x, pair.y, e)) return product + " is below e = " + std::to_string(e);
  if (product_above(pair.x, pair.y, f)) return product + " is above f = " + std::to_string(f);
  return "";
}

Result judge_jumps(const std::string& input, Tokens& output, Tokens& answer) {
  std::vector<long long> ranges = input_numbers(input);
  if (ranges.size() < 6) return {kCannotJudge, "the input holds fewer than six numbers"};
  Pair jury, got;
  Result fault{kAccepted, ""};
  if (!read_pair(answer, jury, fault)) return {kCannotJudge, "the jury's answer: " + fault.why};
  if (!jury.none) {
    std::string why = pair_fault(ranges, jury);
    if (!why.empty()) return {kCannotJudge, "the jury's answer " + show(jury) + " is wrong: " + why};
  }
  if (!read_pair(output, got, fault)) return fault;
  if (got.none) {
    if (jury.none) return {kAccepted, "NO, as the jury"};
    return {kWrongAnswer, where(got.token[0]) + ": NO, but the jury found " + show(jury)};
  }
  std::string why = pair_fault(ranges, got);
  if (!why.empty()) return {kWrongAnswer, why};
  if (jury.none) return {kCannotJudge, show(got) + " is an answer, yet the jury found none"};
  return {kAccepted, show(got)};
}

// ---- Every other program: the jury's tokens.

Result judge_tokens(Tokens& output, const Tokens& answer) {
  for (const Token& want : answer.items) {
    if (output.next == output.items.size()) {
      return {kPresentation, at_end(output) + ": expected " + in_quotes(want.text) + " (line " +
                                std::to_string(want.line) + " of the jury's answer)"};
    }
    const Token& token = output.items[output.next++];
    if (!well_formed(token.text)) {
      return {kPresentation, where(token) + ": " + in_quotes(token.text) + " is not a number, YES or NO"};
    }
    if (token.text != want.text) {
      return {kWrongAnswer, where(token) + ": expected " + in_quotes(want.text) + ", got " + in_quotes(token.text)};
    }
  }
  Result fault{kAccepted, ""};
  if (!expect_end(output, fault)) return fault;
  std::size_t count = answer.items.size();
  return {kAccepted, std::to_string(count) + (count == 1 ? " token" : " tokens") + ", as the jury"};
}

enum Rule { kTokens, kTriple, kTripleWithSum, kPair };

struct RuleEntry {
  const char* program;
  Rule rule;
};

const RuleEntry kRules[] = {
    {"repair_a", kTripleWithSum}, {"repair_b", kTriple}, {"repair_c", kTriple},
    {"repair_d", kTripleWithSum}, {"jumps_solver", kPair},
};

Rule rule_of(const std::string& program) {
  for (const RuleEntry& entry : kRules) {
    if (program == entry.program) return entry.rule;
  }
  return kTokens;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) finish(kCannotJudge, "usage: check PROGRAM INPUT OUTPUT [ANSWER]");
  std::string program = argv[1];
  fs::path input_path = argv[2], output_path = argv[3];
  Manifest manifest = read_manifest(program);
  TempDir scratch;

  bool readable = false;
  std::string input = read_file(input_path, readable);
  if (!readable) finish(kCannotJudge, "cannot read the input " + input_path.string());
  require_inside_model(manifest, program, input_path, scratch);
  std::string answer_bytes;
  if (argc == 5) {
    answer_bytes = read_file(argv[4], readable);
    if (!readable) finish(kCannotJudge, std::string("cannot read the jury's answer ") + argv[4]);
  } else {
    answer_bytes = run_jury(manifest, input_path, scratch);
  }
  std::string output_bytes = read_file(output_path, readable);
  if (!readable) finish(kPresentation, "cannot read the output " + output_path.string());

  Tokens output = split_tokens(output_bytes), answer = split_tokens(answer_bytes);
  Result result{kCannotJudge, ""};
  switch (rule_of(program)) {
    case kTokens: result = judge_tokens(output, answer); break;
    case kTriple: result = judge_repair(input, output, answer, false); break;
    case kTripleWithSum: result = judge_repair(input, output, answer, true); break;
    case kPair: result = judge_jumps(input, output, answer); break;
  }
  finish(result.verdict, result.why);
}
