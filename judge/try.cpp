// judge try: any solution on a program's task, each run judged by the checker (see kTryUsage).
// The inputs come from the build's try/PROGRAM.tsv: the case folders of PROGRAM's groups, the
// generator and profile of each stress run and bench input it takes part in. The validator
// decides whether an input lies in PROGRAM's data model (one outside is counted, not run); the
// jury's answer is the case's NAME.out, or PROGRAM's own TASK.out (jury.h); the checker
// (build/tools/check, a function of INPUT OUTPUT ANSWER, which holds INPUT to the model again
// as its own precondition) judges the solution's TASK.out. One line per run, a summary, and the
// first failure with the commands that reproduce it by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "jury.h"
#include "solution.h"
#include "manifest.h"
#include "verdict.h"

namespace fs = std::filesystem;

namespace judge {

namespace {

// A judge's limits are the program's own, from its task's add_limits line: CPU time, a wall cap
// of kWallPerCpu times it, and peak memory.
constexpr double kWallPerCpu = 3;
constexpr unsigned long kTrySeeds = 5;
// A try runs at most this many seeds of a profile, a bound on its length.
constexpr unsigned long kMostSeeds = 1000000;

}  // namespace

const std::string kTryUsage =
    "usage: judge try [--stdio] [--seeds N] [--large] [--no-cases] [--timeout SEC]\n"
    "                 [--wall-timeout SEC] [--max-rss MIB] [--output-limit MIB] PROGRAM COMMAND...\n"
    "  Runs COMMAND, a solution of PROGRAM's task in any language (./sol, python3 sol.py,\n"
    "  java -cp . Main), on every case of PROGRAM's groups, on seeds 1 to N (default " +
    std::to_string(kTrySeeds) + ") of each\n"
    "  stress profile PROGRAM takes part in and, with --large, on its bench inputs, each in a fresh\n"
    "  folder holding TASK.in, and judges each TASK.out with build/tools/check. Arguments that name\n"
    "  files here are passed as absolute paths, so a script beside you runs as it is. Each run is\n"
    "  sandboxed where the system allows: it sees the files its command names, the rest read-only,\n"
    "  no temporary folder, no network, and all it starts ends with it.\n"
    "  --stdio            the solution reads standard input and writes standard output\n"
    "  --timeout SEC      the CPU-time limit, user + system (default PROGRAM's time limit); the\n"
    "                     wall cap is " + cli::number_text(kWallPerCpu) + " times it\n"
    "  --wall-timeout SEC the wall-time cap alone\n"
    "  --max-rss MIB      the peak memory limit, all the run's processes summed (default\n"
    "                     PROGRAM's memory limit)\n"
    "  --output-limit MIB the output's size limit (default " + std::to_string(kOutputLimitBytes >> 20) + ")\n"
    "  Exit 0 only when every run is OK (verdicts OK, WA, PE, TLE, MLE, OLE, RE, FAIL).\n";

namespace {

struct TryOptions {
  Caps caps;  // a field left at 0 takes the program's limit
  std::uintmax_t output_limit_bytes = kOutputLimitBytes;
  bool sandboxed = false;
  bool stdio = false;
  unsigned long seeds = kTrySeeds;
  bool large = false;
  bool cases = true;
};

// What the build wrote for PROGRAM, and the tools beside this one.
struct Task {
  Jury jury;
  Caps limits;  // the program's own: its time limit, the wall cap that follows, its memory limit
  std::string source;
  fs::path check, validate, judge;
  std::vector<fs::path> case_dirs;
  std::vector<Record> stress, bench;
};

// One input of a try: a case, with the jury's answer beside it, or a generated input.
struct TryInput {
  std::string name;
  fs::path case_input, case_answer;  // a case's files
  std::string generator, profile, seed;  // a generated input's
};

struct Tally {
  int runs = 0, skipped = 0;
  std::vector<std::pair<Verdict, int>> verdicts;  // in the order first seen
  std::string first_failure;
};

Task read_task(const std::string& program) {
  ProgramManifest manifest = read_program_manifest(program, kTryUsage);
  const std::vector<Record>& records = manifest.records;
  const Record& head = manifest.program;
  Caps limits{static_cast<double>(head.count("time_ms")) / 1000, 0,
              static_cast<long>(head.count("memory_mib")) * 1024};
  limits.wall_seconds = limits.cpu_seconds * kWallPerCpu;
  Task t{jury_of(head), limits, head.get("source"), tools_folder() / "check",
         tools_folder() / "validate", tools_folder() / "judge", {}, records_of(records, "stress"),
         records_of(records, "bench")};
  for (const Record& r : records_of(records, "cases")) t.case_dirs.push_back(r.get("dir"));
  return t;
}

// Whether `path` is a file that can be executed: a folder passes access(X_OK) too.
bool is_executable_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

// The command as it runs in a fresh folder: its first word a path (from PATH when it holds no
// '/'), and every later word that names a file or folder here made absolute.
std::vector<std::string> resolve_command(std::vector<std::string> command) {
  std::string& first = command[0];
  if (first.empty()) cli::usage_error("COMMAND is empty", kTryUsage);
  if (first.find('/') != std::string::npos) {
    if (!is_executable_file(first)) cli::usage_error("cannot execute " + first + ": not an executable file", kTryUsage);
    first = fs::absolute(first).string();
  } else {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    bool found = false;
    for (std::string dir; !found && std::getline(dirs, dir, ':');) {
      fs::path candidate = fs::path(dir.empty() ? "." : dir) / first;
      if (is_executable_file(candidate)) {
        first = fs::absolute(candidate).string();
        found = true;
      }
    }
    if (!found) cli::usage_error("no command " + first + " on PATH", kTryUsage);
  }
  std::error_code ec;
  for (std::size_t i = 1; i < command.size(); ++i) {
    if (!command[i].empty() && command[i][0] != '-' && fs::exists(command[i], ec)) {
      command[i] = fs::absolute(command[i]).lexically_normal().string();
    }
  }
  return command;
}

// The jury's answer to a generated input, kept in the file `answer`.
Judgement keep_jury_answer(const Task& t, const fs::path& input, const fs::path& answer) {
  std::string bytes;
  Judgement judgement = jury_answer(t.jury, input, bytes);
  if (judgement.ok() && !tools::write_file(answer, bytes)) {
    return {Verdict::kFail, "cannot keep the jury's answer in " + answer.string()};
  }
  return judgement;
}

// A word as a shell reads it back: bare when it is safe, else in single quotes; a word with a
// control character (a newline, say) as $'...' with escapes, so that each command stays on one
// line (bash, ksh and zsh read it).
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string quoted(const std::string& word) {
  if (std::any_of(word.begin(), word.end(), is_control)) {
    std::string q = "$'";
    for (char c : word) {
      char escaped[8];
      if (is_control(c) || c == '\'' || c == '\\') {
        std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned char>(c));
        q += escaped;
      } else {
        q += c;
      }
    }
    return q + "'";
  }
  if (word.find_first_of(" \t'\"\\$`;&|<>()*?[]#~{}!") == std::string::npos && !word.empty()) return word;
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The commands that rebuild the failing run by hand, and the start of the jury's answer.
std::string reproduction(const Task& t, const TryOptions& o, const std::vector<std::string>& command,
                         const TryInput& in, const fs::path& answer) {
  const std::string& task = t.jury.task;
  std::string solution;
  for (const std::string& word : command) solution += (solution.empty() ? "" : " ") + quoted(word);
  if (o.stdio) solution += " < " + task + ".in > " + task + ".out";
  const bool generated = in.case_input.empty();
  std::string make_input = generated
                               ? quoted(in.generator) + " " + in.profile + " " + in.seed + " > " + task + ".in"
                               : "cp " + quoted(in.case_input.string()) + " " + task + ".in";
  // A generated input's answer comes from the jury, after the solution's run: the solution sees
  // its folder as the judge leaves it.
  std::string answer_file = generated ? "answer" : quoted(in.case_answer.string());
  std::string make_answer = "  " + quoted(t.judge.string()) + " answer " + t.jury.program + " " + task +
                            ".in > " + answer_file + "\n";
  std::string jury = tools::read_file_or_empty(answer);
  jury = jury.substr(0, jury.find('\n'));
  return "reproduce in a fresh folder:\n"
         "  cd \"$(mktemp -d)\"\n"
         "  " + make_input + "\n"
         "  " + solution + "\n" + (generated ? make_answer : "") +
         "  " + quoted(t.check.string()) + " " + t.jury.program + " " + task + ".in " + task + ".out " + answer_file + "\n"
         "the jury's answer begins: " + (jury.empty() ? "(empty)" : jury) + "\n";
}

void count_verdict(Tally& tally, Verdict verdict, const std::string& failure) {
  ++tally.runs;
  auto seen = std::find_if(tally.verdicts.begin(), tally.verdicts.end(), [&](const auto& v) { return v.first == verdict; });
  if (seen == tally.verdicts.end()) {
    tally.verdicts.push_back({verdict, 1});
  } else {
    ++seen->second;
  }
  if (verdict != Verdict::kOk && tally.first_failure.empty()) tally.first_failure = failure;
}

// Makes, validates, answers, runs and judges one input, and prints its line.
void try_input(const Task& t, const TryOptions& o, const std::vector<std::string>& command,
               const TryInput& in, int width, Tally& tally) {
  tools::TempDir scratch("try");
  fs::path input = in.case_input, answer = in.case_answer;
  Judgement judgement{Verdict::kOk, ""};
  if (input.empty()) {
    std::optional<fs::path> made = generate(in.generator, {in.profile, in.seed}, scratch.path());
    if (!made) judgement = {Verdict::kFail, "the generator failed"};
    input = made.value_or(fs::path());
    answer = scratch.path() / "answer";
  }
  std::string said;
  int inside =
      judgement.ok() ? tool_status({t.validate.string(), t.jury.program, input.string()}, scratch.path(), said) : 0;
  if (inside == 1) {
    ++tally.skipped;
    return;
  }
  if (judgement.ok() && inside != 0) judgement = {Verdict::kFail, "the validator could not read the input"};
  if (judgement.ok() && in.case_input.empty()) judgement = keep_jury_answer(t, input, answer);
  Outcome outcome;
  if (judgement.ok()) {
    Setup setup;
    setup.task = t.jury.task;
    setup.command = command;
    setup.stdio = o.stdio;
    setup.caps = o.caps;
    setup.output_limit_bytes = o.output_limit_bytes;
    setup.sandboxed = o.sandboxed;
    setup.hidden = t.case_dirs;
    judgement = judge_solution(setup, input, answer, {t.check, t.jury.program}, scratch.path(), outcome);
  }
  std::printf("%-*s %-4s %6.3f s CPU %6.3f s wall %5ld MiB  %s\n", width, in.name.c_str(),
              verdict_name(judgement.verdict), outcome.cpu_seconds, outcome.wall_seconds,
              outcome.peak_kib / 1024, judgement.reason.c_str());
  std::fflush(stdout);
  std::string failure = in.name + ": " + verdict_name(judgement.verdict) + ", " + judgement.reason;
  if (!judgement.ok() && tally.first_failure.empty()) failure += "\n" + reproduction(t, o, command, in, answer);
  count_verdict(tally, judgement.verdict, failure);
}

std::vector<TryInput> case_inputs(const Task& t) {
  std::vector<TryInput> inputs;
  for (const fs::path& dir : t.case_dirs) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".in") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      fs::path name = file.lexically_relative(t.source);
      if (name.empty() || *name.begin() == "..") name = file;
      inputs.push_back({name.replace_extension("").string(), file, fs::path(file).replace_extension(".out"), "", "", ""});
    }
  }
  return inputs;
}

// The generated input of `kind` ("stress", "bench") by `row` and `seed`.
TryInput generated_input(const char* kind, const Record& row, unsigned long seed) {
  std::string name = std::string(kind) + " " + fs::path(row.get("generator")).filename().string() + " " +
                     row.get("profile") + " " + std::to_string(seed);
  return {name, {}, {}, row.get("generator"), row.get("profile"), std::to_string(seed)};
}

// The generated inputs of one kind ("stress", "bench"): seeds 1 to `seeds` of each row.
struct Generated {
  const char* kind;
  const std::vector<Record>* rows;
  unsigned long seeds;
};

// The widest name of the inputs: the cases' and the generated ones', whose widest has the
// largest seed. The generated inputs are made as they are run, never held all at once.
int name_width(const std::vector<TryInput>& cases, const std::vector<Generated>& generated) {
  std::size_t width = 0;
  for (const TryInput& in : cases) width = std::max(width, in.name.size());
  for (const Generated& g : generated) {
    for (const Record& row : *g.rows) {
      if (g.seeds > 0) width = std::max(width, generated_input(g.kind, row, g.seeds).name.size());
    }
  }
  return static_cast<int>(width);
}

TryOptions read_try_flags(cli::Args& args) {
  TryOptions o;
  for (std::string flag; args.next_flag(flag);) {
    if (flag == "--help") {
      std::fputs(kTryUsage.c_str(), stdout);
      std::exit(0);
    } else if (flag == "--timeout") {
      o.caps.cpu_seconds = args.seconds_value(flag);
    } else if (flag == "--wall-timeout") {
      o.caps.wall_seconds = args.seconds_value(flag);
    } else if (flag == "--max-rss") {
      o.caps.memory_kib = static_cast<long>(args.count_value(flag, 1, cli::kMostMib)) * 1024;
    } else if (flag == "--output-limit") {
      o.output_limit_bytes = static_cast<std::uintmax_t>(args.count_value(flag, 1, cli::kMostMib)) << 20;
    } else if (flag == "--seeds") {
      o.seeds = args.count_value(flag, 0, kMostSeeds);
    } else if (flag == "--stdio") {
      o.stdio = true;
    } else if (flag == "--large") {
      o.large = true;
    } else if (flag == "--no-cases") {
      o.cases = false;
    } else {
      cli::usage_error("unknown flag " + flag, kTryUsage);
    }
  }
  return o;
}

}  // namespace

int command_try(int argc, char** argv) {
  cli::Args args(argc, argv, kTryUsage);
  TryOptions o = read_try_flags(args);
  std::vector<std::string> rest = args.rest(2);
  Task t = read_task(rest[0]);
  // The flags given, the program's limits for the rest; a CPU limit given sets the wall cap too.
  if (o.caps.wall_seconds == 0) {
    o.caps.wall_seconds = o.caps.cpu_seconds > 0 ? o.caps.cpu_seconds * kWallPerCpu : t.limits.wall_seconds;
  }
  if (o.caps.cpu_seconds == 0) o.caps.cpu_seconds = t.limits.cpu_seconds;
  if (o.caps.memory_kib == 0) o.caps.memory_kib = t.limits.memory_kib;
  std::vector<std::string> command = resolve_command(std::vector<std::string>(rest.begin() + 1, rest.end()));

  // Said first, before any run: a verdict of an unsandboxed run is worth less.
  o.sandboxed = sandbox_unavailable().empty();
  if (!o.sandboxed) std::printf("runs are not sandboxed: %s\n", sandbox_unavailable().c_str());

  std::vector<TryInput> cases;
  if (o.cases) cases = case_inputs(t);
  const std::vector<Generated> generated{{"stress", &t.stress, o.seeds}, {"bench", &t.bench, o.large ? 1UL : 0UL}};
  const int width = name_width(cases, generated);

  Tally tally;
  for (const TryInput& in : cases) try_input(t, o, command, in, width, tally);
  for (const Generated& g : generated) {
    for (const Record& row : *g.rows) {
      for (unsigned long seed = 1; seed <= g.seeds; ++seed) {
        try_input(t, o, command, generated_input(g.kind, row, seed), width, tally);
      }
    }
  }

  int ok = 0;
  std::string counts;
  for (const auto& v : tally.verdicts) {
    counts += ", " + std::to_string(v.second) + " " + verdict_name(v.first);
    if (v.first == Verdict::kOk) ok = v.second;
  }
  std::printf("%s: %d run%s%s", t.jury.program.c_str(), tally.runs, tally.runs == 1 ? "" : "s", counts.c_str());
  if (tally.skipped > 0) {
    std::printf("; %d input%s outside the data model not run", tally.skipped, tally.skipped == 1 ? "" : "s");
  }
  std::printf("\n");
  if (!tally.first_failure.empty()) std::printf("first failure: %s", tally.first_failure.c_str());
  return tally.runs > 0 && ok == tally.runs ? 0 : 1;
}

}  // namespace judge
