// judge: runs programs the way a judge does, for the tests, stress runs, benchmarks and anyone's
// solution. One subcommand a file:
//   judge run      our programs on inputs, each run clean and, when told, its output exact
//   judge stress   programs on generated inputs, where they must write the same bytes
//   judge bench    the benchmark table; judge scaling  the scaling series
//   judge answer   the jury's answer to an input, for the checker
//   judge try      any solution on a program's task, each run judged by the checker
//   judge package  a program's problem package, for contest systems
// `judge --help` prints every usage, `judge SUBCOMMAND --help` one. Every run goes through the
// runner (runner.h) and says its verdict in one vocabulary (verdict.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"

namespace {

struct Subcommand {
  const char* name;
  int (*run)(int, char**);
  const std::string* usage;
};

const Subcommand kSubcommands[] = {
    {"run", judge::command_run, &judge::kRunUsage},
    {"stress", judge::command_stress, &judge::kStressUsage},
    {"bench", judge::command_bench, &judge::kBenchUsage},
    {"scaling", judge::command_scaling, &judge::kScalingUsage},
    {"answer", judge::command_answer, &judge::kAnswerUsage},
    {"try", judge::command_try, &judge::kTryUsage},
    {"package", judge::command_package, &judge::kPackageUsage},
};

void print_usages(std::FILE* to) {
  for (const Subcommand& subcommand : kSubcommands) std::fputs(subcommand.usage->c_str(), to);
}

bool asks_for_help(const char* arg) { return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && asks_for_help(argv[1])) {
    print_usages(stdout);
    return 0;
  }
  for (const Subcommand& subcommand : kSubcommands) {
    if (argc < 2 || std::strcmp(argv[1], subcommand.name) != 0) continue;
    if (argc >= 3 && asks_for_help(argv[2])) {
      std::fputs(subcommand.usage->c_str(), stdout);
      return 0;
    }
    return subcommand.run(argc - 2, argv + 2);
  }
  std::fprintf(stderr, argc < 2 ? "judge: no subcommand\n" : "judge: no subcommand %s\n", argv[argc < 2 ? 0 : 1]);
  print_usages(stderr);
  return 2;
}
