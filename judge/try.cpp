// judge try: any solution on a program's task, each run judged by the checker (see kTryUsage).
// The inputs come from the build's try/PROGRAM.tsv: the case folders of PROGRAM's groups, the
// generator and profile of each stress run and bench input it takes part in. Each input is
// validated once (an input outside PROGRAM's data model is counted, not run); the jury's answer
// is the case's NAME.out, or PROGRAM's own TASK.out from one run through the runner; the
// checker (build/tools/check, a pure function of INPUT OUTPUT ANSWER) judges the solution's
// TASK.out. One line per run, a summary, and the first failure with the commands that reproduce
// it by hand.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "manifest.h"
#include "verdict.h"

namespace fs = std::filesystem;

namespace judge {

const char* const kTryUsage =
    "usage: judge try [--stdio] [--seeds N] [--large] [--no-cases] [--timeout SEC]\n"
    "                 [--wall-timeout SEC] [--max-rss MIB] PROGRAM COMMAND...\n"
    "  Runs COMMAND, a solution of PROGRAM's task in any language (./sol, python3 sol.py,\n"
    "  java -cp . Main), on every case of PROGRAM's groups, on seeds 1 to N (default 5) of each\n"
    "  stress profile PROGRAM takes part in and, with --large, on its bench inputs, each in a fresh\n"
    "  folder holding TASK.in, and judges each TASK.out with build/tools/check. Arguments that name\n"
    "  files here are passed as absolute paths, so a script beside you runs as it is.\n"
    "  --stdio            the solution reads standard input and writes standard output\n"
    "  --timeout SEC      the CPU-time limit, user + system (default 2); the wall cap is 3 times it\n"
    "  --wall-timeout SEC the wall-time cap alone\n"
    "  --max-rss MIB      the peak memory limit (default 256)\n"
    "  Exit 0 only when every run is OK (verdicts OK, WA, PE, TLE, MLE, RE, FAIL).\n";

namespace {

// A judge's limits: 2 s of CPU time, a wall cap of three times that, 256 MiB.
constexpr double kTryCpuSeconds = 2;
constexpr double kWallPerCpu = 3;
constexpr long kTryMemoryMib = 256;
constexpr unsigned long kTrySeeds = 5;
// The jury's and the tools' runs may take a minute.
constexpr double kToolWallSeconds = 60;
// Of a failing run's standard error, the lines shown.
constexpr int kShownErrorLines = 3;

struct TryOptions {
  Caps caps{kTryCpuSeconds, kTryCpuSeconds * kWallPerCpu, kTryMemoryMib * 1024};
  bool stdio = false;
  unsigned long seeds = kTrySeeds;
  bool large = false;
  bool cases = true;
};

// What the build wrote for PROGRAM, and the tools beside this one.
struct Task {
  std::string program, task, jury, source;
  fs::path check, validate;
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
  std::vector<std::pair<std::string, int>> verdicts;  // in the order first seen
  std::string first_failure;
};

// The checker and the validator, beside the manifests' folder.
fs::path tools_folder() { return try_manifest_folder().parent_path() / "tools"; }

// The programs of every manifest, by task, for a usage error.
std::string program_list() {
  std::map<std::string, std::vector<std::string>> by_task;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(try_manifest_folder(), ec)) {
    if (entry.path().extension() != ".tsv") continue;
    for (const Record& r : records_of(read_manifest(entry.path()), "program")) {
      by_task[r.get("task")].push_back(r.get("name"));
    }
  }
  std::string list = "the programs, by task:\n";
  for (auto& [task, names] : by_task) {
    std::sort(names.begin(), names.end());
    list += "  " + task + ":";
    for (const std::string& name : names) list += " " + name;
    list += "\n";
  }
  return list +
         "The programs of one task differ in their data models and in which answers they give\n"
         "(README's first paragraph, TASK/statement.md's Limits): name the one whose inputs your\n"
         "solution is for.\n";
}

Task read_task(const std::string& program) {
  fs::path path = try_manifest_folder() / (program + ".tsv");
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    cli::usage_error("no program named " + program + "; " + program_list(), kTryUsage);
  }
  std::vector<Record> records = read_manifest(path);
  std::vector<Record> heads = records_of(records, "program");
  if (heads.size() != 1) cli::usage_error(path.string() + " holds no one program record", kTryUsage);
  Task t{program, heads[0].get("task"), heads[0].get("path"), heads[0].get("source"),
         tools_folder() / "check", tools_folder() / "validate", {}, records_of(records, "stress"),
         records_of(records, "bench")};
  for (const Record& r : records_of(records, "cases")) t.case_dirs.push_back(r.get("dir"));
  return t;
}

// The command as it runs in a fresh folder: its first word a path (from PATH when it holds no
// '/'), and every later word that names a file or folder here made absolute.
std::vector<std::string> resolve_command(std::vector<std::string> command) {
  std::string& first = command[0];
  if (first.find('/') != std::string::npos) {
    if (access(first.c_str(), X_OK) != 0) cli::usage_error("cannot execute " + first, kTryUsage);
    first = fs::absolute(first).string();
  } else {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    bool found = false;
    for (std::string dir; !found && std::getline(dirs, dir, ':');) {
      fs::path candidate = fs::path(dir.empty() ? "." : dir) / first;
      if (access(candidate.c_str(), X_OK) == 0) {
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

// A helper tool's exit status (the validator, the checker) and its first line of output; -1
// when it did not end by itself with a status.
int tool_status(const std::vector<std::string>& argv, const fs::path& dir, std::string& said) {
  Outcome outcome = run_tool(argv, dir, dir / "tool.stdout", kToolWallSeconds);
  said = tools::read_file_or_empty(dir / "tool.stdout");
  said = said.substr(0, said.find('\n'));
  if (outcome.cap != Cap::kNone || !outcome.started || !WIFEXITED(outcome.status)) return -1;
  return WEXITSTATUS(outcome.status);
}

// The first lines of what a run wrote to standard error, for its verdict line.
std::string error_lines(const std::string& text) {
  std::istringstream in(text);
  std::string shown;
  int lines = 0;
  for (std::string line; lines < kShownErrorLines && std::getline(in, line); ++lines) {
    shown += (lines ? " | " : "") + line.substr(0, 200);
  }
  return shown;
}

// The solution's verdict on `input`, with `answer` the jury's answer file.
Judgement judge_solution(const Task& t, const TryOptions& o, const std::vector<std::string>& command,
                         const fs::path& input, const fs::path& answer, const fs::path& scratch,
                         Outcome& outcome) {
  Setup setup;
  setup.task = t.task;
  setup.command = command;
  setup.stdio = o.stdio;
  setup.caps = o.caps;
  JudgedRun run = run_judged(setup, &input);
  outcome = run.outcome;
  Judgement judgement = process_verdict(run.outcome, setup.caps);
  if (judgement.verdict == Verdict::kRuntimeError && !run.stderr_text.empty()) {
    judgement.reason += "; standard error: " + error_lines(run.stderr_text);
  }
  if (!judgement.ok()) return judgement;
  if (!run.output) {
    std::string hint = !o.stdio && !run.stdout_text.empty()
                           ? ", but printed to standard output: --stdio may be what is meant"
                           : "";
    return {Verdict::kPresentation, "wrote no " + t.task + ".out" + hint};
  }
  fs::path output = scratch / "output";
  if (!tools::write_file(output, *run.output)) return {Verdict::kFail, "cannot keep the output in " + output.string()};
  std::string said;
  int status = tool_status({t.check.string(), t.program, input.string(), output.string(), answer.string()}, scratch, said);
  return checker_verdict(status, said);
}

// The jury's answer to a generated input, in scratch/answer; a FAIL judgement when its run is
// not clean.
Judgement jury_answer(const Task& t, const fs::path& input, const fs::path& answer) {
  Setup setup;
  setup.task = t.task;
  setup.command = {t.jury};
  setup.caps.wall_seconds = kToolWallSeconds;
  JudgedRun run = run_judged(setup, &input);
  Judgement judgement = jury_run_verdict(run, setup.caps, t.task);
  if (!judgement.ok()) {
    return {Verdict::kFail, "the jury's run of " + t.program + ": " + verdict_name(judgement.verdict) +
                                 ", " + judgement.reason};
  }
  if (!tools::write_file(answer, *run.output)) return {Verdict::kFail, "cannot keep the jury's answer"};
  return {Verdict::kOk, ""};
}

std::string quoted(const std::string& word) {
  if (word.find_first_of(" \t'\"\\$`;&|<>()*?[]#~") == std::string::npos && !word.empty()) return word;
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The commands that rebuild the failing run by hand, and the start of the jury's answer.
std::string reproduction(const Task& t, const TryOptions& o, const std::vector<std::string>& command,
                         const TryInput& in, const fs::path& answer) {
  std::string solution;
  for (const std::string& word : command) solution += (solution.empty() ? "" : " ") + quoted(word);
  if (o.stdio) solution += " < " + t.task + ".in > " + t.task + ".out";
  std::string make_input = in.case_input.empty()
                               ? quoted(in.generator) + " " + in.profile + " " + in.seed + " > " + t.task + ".in"
                               : "cp " + quoted(in.case_input.string()) + " " + t.task + ".in";
  std::string jury_file = in.case_input.empty() ? "" : " " + quoted(in.case_answer.string());
  std::string jury = tools::read_file_or_empty(answer);
  jury = jury.substr(0, jury.find('\n'));
  return "reproduce in a fresh folder:\n"
         "  cd \"$(mktemp -d)\"\n"
         "  " + make_input + "\n"
         "  " + solution + "\n"
         "  " + quoted(t.check.string()) + " " + t.program + " " + t.task + ".in " + t.task + ".out" + jury_file + "\n"
         "the jury's answer" + (jury_file.empty() ? " (the checker runs " + t.program + " for it)" : "") +
         " begins: " + (jury.empty() ? "(empty)" : jury) + "\n";
}

void count_verdict(Tally& tally, Verdict verdict, const std::string& failure) {
  ++tally.runs;
  std::string name = verdict_name(verdict);
  auto seen = std::find_if(tally.verdicts.begin(), tally.verdicts.end(), [&](const auto& v) { return v.first == name; });
  if (seen == tally.verdicts.end()) {
    tally.verdicts.push_back({name, 1});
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
  int inside = judgement.ok() ? tool_status({t.validate.string(), t.program, input.string()}, scratch.path(), said) : 0;
  if (inside == 1) {
    ++tally.skipped;
    return;
  }
  if (judgement.ok() && inside != 0) judgement = {Verdict::kFail, "the validator could not read the input"};
  if (judgement.ok() && in.case_input.empty()) judgement = jury_answer(t, input, answer);
  Outcome outcome;
  if (judgement.ok()) judgement = judge_solution(t, o, command, input, answer, scratch.path(), outcome);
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

void add_generated(std::vector<TryInput>& inputs, const char* kind, const std::vector<Record>& rows,
                   unsigned long seeds) {
  for (const Record& row : rows) {
    for (unsigned long seed = 1; seed <= seeds; ++seed) {
      std::string name = std::string(kind) + " " + fs::path(row.get("generator")).filename().string() + " " +
                         row.get("profile") + " " + std::to_string(seed);
      inputs.push_back({name, {}, {}, row.get("generator"), row.get("profile"), std::to_string(seed)});
    }
  }
}

TryOptions read_try_flags(cli::Args& args) {
  TryOptions o;
  bool wall_given = false;
  for (std::string flag; args.next_flag(flag);) {
    if (flag == "--help") {
      std::fputs(kTryUsage, stdout);
      std::exit(0);
    } else if (flag == "--timeout") {
      o.caps.cpu_seconds = args.seconds_value(flag);
      if (!wall_given) o.caps.wall_seconds = o.caps.cpu_seconds * kWallPerCpu;
    } else if (flag == "--wall-timeout") {
      o.caps.wall_seconds = args.seconds_value(flag);
      wall_given = true;
    } else if (flag == "--max-rss") {
      o.caps.memory_kib = static_cast<long>(args.count_value(flag)) * 1024;
    } else if (flag == "--seeds") {
      o.seeds = args.count_value(flag);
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
  std::vector<std::string> command = resolve_command(std::vector<std::string>(rest.begin() + 1, rest.end()));

  std::vector<TryInput> inputs;
  if (o.cases) inputs = case_inputs(t);
  add_generated(inputs, "stress", t.stress, o.seeds);
  if (o.large) add_generated(inputs, "bench", t.bench, 1);
  int width = 0;
  for (const TryInput& in : inputs) width = std::max(width, static_cast<int>(in.name.size()));

  Tally tally;
  for (const TryInput& in : inputs) try_input(t, o, command, in, width, tally);

  int ok = 0;
  std::string counts;
  for (const auto& v : tally.verdicts) {
    counts += ", " + std::to_string(v.second) + " " + v.first;
    if (v.first == "OK") ok = v.second;
  }
  std::printf("%s: %d run%s%s", t.program.c_str(), tally.runs, tally.runs == 1 ? "" : "s", counts.c_str());
  if (tally.skipped > 0) {
    std::printf("; %d input%s outside the data model not run", tally.skipped, tally.skipped == 1 ? "" : "s");
  }
  std::printf("\n");
  if (!tally.first_failure.empty()) std::printf("first failure: %s", tally.first_failure.c_str());
  return tally.runs > 0 && ok == tally.runs ? 0 : 1;
}

}  // namespace judge
