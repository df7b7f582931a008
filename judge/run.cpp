// judge run: our programs on inputs, the way a judge runs them (see kRunUsage). Each run happens
// in a fresh folder holding only TASK.in, with no arguments, standard input closed and standard
// output and error captured. A run is clean when the program exits 0 within its caps, prints
// nothing, and leaves no file besides TASK.in and TASK.out; it stops at the first run that is
// not clean or whose TASK.out differs from what is expected, with its verdict and why.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "verdict.h"

namespace judge {

const std::string kRunUsage =
    "usage: judge run [--expect FILE | --expect-beside] [--no-input | --generate GEN PROFILE SEED]\n"
    "                 [--hostile] [--timeout SEC] [--max-rss MIB] [--stack-limit SOFT[:HARD]]\n"
    "                 [--as-limit MIB] [--nofile-limit N] [--preload LIB] [--loader LOADER] [--sandbox]\n"
    "                 PROGRAM TASK [INPUT...]\n"
    "  Runs PROGRAM on each INPUT as TASK.in and stops at the first run that is not clean:\n"
    "  --expect FILE      TASK.out must equal FILE byte for byte (one INPUT)\n"
    "  --expect-beside    TASK.out must equal NAME.out beside each NAME.in\n"
    "  --no-input         one run with no TASK.in at all\n"
    "  --generate GEN PROFILE SEED  one run on the input that GEN PROFILE SEED prints\n"
    "  --hostile          the caps of a survive-only run: " + cli::number_text(kHostileWallSeconds) +
    " s wall time and " + cli::number_text(kHostileMemoryMib / 1024.0) + " GiB, watched\n"
    "  --timeout SEC      the wall-time cap (default " + cli::number_text(kRunWallSeconds) +
    "), --max-rss MIB the memory cap\n"
    "  --stack-limit SOFT[:HARD] (KiB), --as-limit MIB, --nofile-limit N: resource limits\n"
    "  --preload LIB      LD_PRELOAD=LIB for the program alone\n"
    "  --loader LOADER    start the program as LOADER PROGRAM (the dynamic loader)\n"
    "  --sandbox          each run sandboxed, as judge try's are (FAIL where none can be made)\n";

namespace {

// The most descriptors --nofile-limit takes (the kernel's own ceiling, nr_open, by default).
constexpr unsigned long kMostOpenFiles = 1UL << 20;

struct RunOptions {
  std::string expect;  // a file that TASK.out must equal
  bool expect_beside = false;
  bool no_input = false;
  std::vector<std::string> generate;  // GEN PROFILE SEED
  Setup setup;
};

// Reads the flags of `run` into `o`.
void read_run_flags(cli::Args& args, RunOptions& o) {
  o.setup.caps.wall_seconds = kRunWallSeconds;
  for (std::string flag; args.next_flag(flag);) {
    if (flag == "--no-input") {
      o.no_input = true;
    } else if (flag == "--expect") {
      o.expect = args.value(flag);
    } else if (flag == "--expect-beside") {
      o.expect_beside = true;
    } else if (flag == "--generate") {
      for (int j = 0; j < 3; ++j) o.generate.push_back(args.value(flag));
      cli::parse_count(o.generate[2], "--generate's SEED", kRunUsage);
    } else if (flag == "--hostile") {
      o.setup.caps.wall_seconds = kHostileWallSeconds;
      o.setup.caps.memory_kib = kHostileMemoryMib * 1024;
    } else if (flag == "--timeout") {
      o.setup.caps.wall_seconds = args.seconds_value(flag);
    } else if (flag == "--max-rss") {
      o.setup.caps.memory_kib = static_cast<long>(args.count_value(flag, 1, cli::kMostMib)) * 1024;
    } else if (flag == "--stack-limit") {
      std::string limits = args.value(flag);
      std::size_t colon = limits.find(':');
      auto kib = [&](const std::string& text) {
        return static_cast<rlim_t>(cli::parse_count_in(text, flag, 1, cli::kMostMib << 10, kRunUsage)) << 10;
      };
      o.setup.rlimits.stack_soft = kib(limits.substr(0, colon));
      o.setup.rlimits.stack_hard = colon == std::string::npos ? RLIM_INFINITY : kib(limits.substr(colon + 1));
    } else if (flag == "--as-limit") {
      o.setup.rlimits.address_space = static_cast<rlim_t>(args.count_value(flag, 1, cli::kMostMib)) << 20;
    } else if (flag == "--nofile-limit") {
      o.setup.rlimits.open_files = args.count_value(flag, 1, kMostOpenFiles);
    } else if (flag == "--preload") {
      o.setup.preload = std::filesystem::absolute(args.value(flag)).string();
    } else if (flag == "--loader") {
      o.setup.loader = args.value(flag);
    } else if (flag == "--sandbox") {
      o.setup.sandboxed = true;
    } else {
      cli::usage_error("unknown flag " + flag, kRunUsage);
    }
  }
}

// The verdict of one run against `expected` (a path; empty: nothing expected). A missing
// expectation is a failure of the test, not an empty output: a case committed without its .out
// must fail.
Judgement judge_one(const RunOptions& o, const std::filesystem::path* input,
                    const std::filesystem::path& expected, JudgedRun& run) {
  std::optional<std::string> want;
  if (!expected.empty()) {
    want = tools::read_file(expected);
    if (!want) return {Verdict::kFail, "no expected output " + expected.string()};
  }
  Setup setup = o.setup;
  if (want) setup.output_read_bytes = want->size() + 1;
  run = run_judged(setup, input);
  return clean_run_verdict(run, want ? &*want : nullptr);
}

}  // namespace

int command_run(int argc, char** argv) {
  cli::Args args(argc, argv, kRunUsage);
  RunOptions o;
  read_run_flags(args, o);
  std::vector<std::string> rest = args.rest(2);
  std::string program = rest[0];
  o.setup.command = {program};
  o.setup.task = rest[1];
  std::vector<std::filesystem::path> inputs(rest.begin() + 2, rest.end());
  bool generated = !o.generate.empty();
  if ((o.no_input || generated) && !inputs.empty()) cli::usage_error("no INPUT goes with this flag", kRunUsage);
  if (!o.no_input && !generated && inputs.empty()) cli::usage_error("no INPUT", kRunUsage);
  if (!o.expect.empty() && (inputs.size() > 1 || o.expect_beside)) {
    cli::usage_error("--expect goes with one input", kRunUsage);
  }

  tools::TempDir scratch;
  if (generated) {
    std::optional<std::filesystem::path> input = generate(o.generate[0], {o.generate[1], o.generate[2]}, scratch.path());
    if (!input) {
      std::printf("FAIL generator %s %s %s\n", o.generate[0].c_str(), o.generate[1].c_str(), o.generate[2].c_str());
      return 1;
    }
    inputs.push_back(*input);
  }
  if (o.no_input) inputs.emplace_back();

  double seconds = 0;
  long peak_kib = 0;
  std::string name = std::filesystem::path(program).filename().string();
  for (const std::filesystem::path& input : inputs) {
    std::filesystem::path expected = o.expect;
    if (o.expect_beside) expected = std::filesystem::path(input).replace_extension(".out");
    JudgedRun run;
    Judgement judgement = judge_one(o, input.empty() ? nullptr : &input, expected, run);
    if (!judgement.ok()) {
      std::string on = input.empty() || generated ? "" : " on " + input.string();
      std::printf("%s %s%s: %s\n", verdict_name(judgement.verdict), name.c_str(), on.c_str(),
                  judgement.reason.c_str());
      return 1;
    }
    seconds += run.outcome.wall_seconds;
    peak_kib = std::max(peak_kib, run.outcome.peak_kib);
  }
  std::printf("OK %s (%zu run%s, %.3f s, %ld MiB)\n", name.c_str(), inputs.size(),
              inputs.size() == 1 ? "" : "s", seconds, peak_kib / 1024);
  return 0;
}

}  // namespace judge
