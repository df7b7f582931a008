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
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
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

// A subcommand to its end. A termination signal kills the run under way and ends the judge by
// that signal, once the stack is unwound and every temporary folder removed; a failure of the
// judge itself (a folder that cannot be made, memory) is exit 2 with its reason.
int run_subcommand(const Subcommand& subcommand, int argc, char** argv) {
  judge::stop_on_termination_signals();
  try {
    return subcommand.run(argc, argv);
  } catch (const judge::Stopped& stopped) {
    std::signal(stopped.signal, SIG_DFL);
    std::raise(stopped.signal);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "judge: out of memory\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "judge: %s\n", e.what());
  }
  return 2;
}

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
    return run_subcommand(subcommand, argc - 2, argv + 2);
  }
  std::fprintf(stderr, argc < 2 ? "judge: no subcommand\n" : "judge: no subcommand %s\n", argv[argc < 2 ? 0 : 1]);
  print_usages(stderr);
  return 2;
}
