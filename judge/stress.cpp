// judge stress: programs on generated inputs, where they must write the same bytes (see
// kStressUsage). It stops at the first seed where a run is not clean or the outputs differ, with
// the seed, the verdict and the input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "verdict.h"

namespace judge {

const std::string kStressUsage =
    "usage: judge stress TASK FIRST LAST GENERATOR PROFILE PROGRAM...\n"
    "  Feeds the input that GENERATOR PROFILE SEED prints, for SEED from FIRST to LAST, to every\n"
    "  PROGRAM; all must run cleanly and write the same bytes. STRESS_SEEDS=N in the environment\n"
    "  runs N seeds from FIRST instead.\n";

namespace {

// The verdict of `run` against the first program's run `reference` (null for the first).
Judgement compare(const JudgedRun& run, const JudgedRun* reference, const std::string& reference_name) {
  const std::string& task = run.setup.task;
  Judgement judgement = clean_run_verdict(run, nullptr);
  if (!judgement.ok() || !reference) return judgement;
  if (run.output.has_value() != reference->output.has_value()) {
    return {Verdict::kWrongAnswer, std::string(run.output ? "wrote " : "wrote no ") + task +
                                       ".out, unlike " + reference_name};
  }
  if (run.output && *run.output != *reference->output) {
    return {Verdict::kWrongAnswer,
            "differs from " + reference_name + ", " + first_difference(*reference->output, *run.output)};
  }
  return judgement;
}

}  // namespace

int command_stress(int argc, char** argv) {
  cli::Args args(argc, argv, kStressUsage);
  std::vector<std::string> rest = args.rest(6);
  const std::string& task = rest[0];
  unsigned long first = cli::parse_count(rest[1], "FIRST", kStressUsage);
  unsigned long last = cli::parse_count(rest[2], "LAST", kStressUsage);
  unsigned long seeds = cli::env_count("STRESS_SEEDS", 0, kStressUsage);
  if (std::getenv("STRESS_SEEDS") && seeds == 0) cli::usage_error("STRESS_SEEDS is 0: no seeds to run", kStressUsage);
  if (seeds > 0) last = first + seeds - 1;
  if (last < first) {
    cli::usage_error("no seeds to run (" + std::to_string(first) + ".." + std::to_string(last) + ")", kStressUsage);
  }
  const std::string &generator = rest[3], &profile = rest[4];
  std::vector<std::string> programs(rest.begin() + 5, rest.end());
  std::string reference_name = std::filesystem::path(programs[0]).filename().string();

  tools::TempDir scratch;
  for (unsigned long seed = first; seed <= last; ++seed) {
    std::optional<std::filesystem::path> input = generate(generator, {profile, std::to_string(seed)}, scratch.path());
    if (!input) {
      std::printf("FAIL generator %s %s %lu\n", generator.c_str(), profile.c_str(), seed);
      return 1;
    }
    JudgedRun reference;
    for (std::size_t j = 0; j < programs.size(); ++j) {
      Setup setup;
      setup.task = task;
      setup.command = {programs[j]};
      setup.caps.wall_seconds = kRunWallSeconds;
      JudgedRun run = run_judged(setup, &*input);
      Judgement judgement = compare(run, j == 0 ? nullptr : &reference, reference_name);
      if (!judgement.ok()) {
        std::printf("%s seed %lu (%s %s %lu): %s: %s\ninput:\n%s\n", verdict_name(judgement.verdict), seed,
                    generator.c_str(), profile.c_str(), seed,
                    std::filesystem::path(programs[j]).filename().c_str(), judgement.reason.c_str(),
                    tools::read_file_or_empty(*input).c_str());
        return 1;
      }
      if (j == 0) reference = run;
    }
  }
  std::printf("OK: %zu programs agree on seeds %lu..%lu of %s\n", programs.size(), first, last, profile.c_str());
  return 0;
}

}  // namespace judge
