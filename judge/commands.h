// commands.h: the subcommands of the judge tool, one file each (run.cpp, stress.cpp, bench.cpp
// for bench and scaling, answer.cpp, try.cpp, package.cpp), and what they share: the usage texts, the limits
// of our own programs' runs and of the tools' runs, and the generators' inputs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runner.h"

namespace judge {

// The usage of each subcommand, printed by `judge --help`, `judge SUBCOMMAND --help` and with
// every usage error.
extern const std::string kRunUsage;
extern const std::string kStressUsage;
extern const std::string kBenchUsage;
extern const std::string kScalingUsage;
extern const std::string kAnswerUsage;
extern const std::string kPackageUsage;
extern const std::string kTryUsage;

// A judged run of our programs (cases, stress) may take a minute of wall time; a hostile input
// must be survived within 30 s and 1.5 GiB, both watched while it runs; a generator may take ten
// minutes for the largest bench inputs; a jury, the validator or the checker, a minute.
constexpr double kRunWallSeconds = 60;
constexpr double kHostileWallSeconds = 30;
constexpr long kHostileMemoryMib = 1536;
constexpr double kGeneratorWallSeconds = 600;
constexpr double kToolWallSeconds = 60;

// Runs a generator with `args` (PROFILE SEED [N]) in `dir`, writing its input to dir/input,
// which it returns; nothing when the generator fails.
std::optional<std::filesystem::path> generate(const std::string& generator,
                                              const std::vector<std::string>& args,
                                              const std::filesystem::path& dir);

int command_run(int argc, char** argv);
int command_stress(int argc, char** argv);
int command_bench(int argc, char** argv);
int command_scaling(int argc, char** argv);
int command_answer(int argc, char** argv);
int command_package(int argc, char** argv);
int command_try(int argc, char** argv);

}  // namespace judge
