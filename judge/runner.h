// runner.h: runs one program the way a judge does. The one place in the tools that starts a
// process (runner.cpp); every subcommand of judge, the jury's runs among them, goes through it.
//
// A run has a working folder, standard input closed or bound to a file, standard output and
// error written to files, no descriptor beyond 0-2, a process group of its own and resource
// limits. Its CPU time (user + system, from wait4), wall time and peak resident memory are
// measured; past a cap on any of them the whole group is killed while the run lives, and the
// group is killed too once the program exits, so that nothing it started outlives the run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace judge {

namespace fs = std::filesystem;

// Caps watched while the run lives; 0 is no cap.
struct Caps {
  double cpu_seconds = 0;  // user + system
  double wall_seconds = 0;
  long memory_kib = 0;  // peak resident set of the program's process
};

// Resource limits set in the program's process before exec. A limit left at RLIM_INFINITY is not
// set; a soft stack limit given alone lifts the hard one.
struct Rlimits {
  rlim_t stack_soft = RLIM_INFINITY, stack_hard = RLIM_INFINITY;
  rlim_t address_space = RLIM_INFINITY;  // bytes
  rlim_t open_files = RLIM_INFINITY;
};

// One process to start.
struct Job {
  std::vector<std::string> argv;  // argv[0] is a path to execute, absolute or relative to here
  fs::path dir;                   // its working folder
  fs::path stdin_path;            // empty: standard input closed
  fs::path stdout_path, stderr_path;
  std::string preload;  // LD_PRELOAD for this process alone
  Rlimits rlimits;
  Caps caps;
};

enum class Cap { kNone, kCpu, kWall, kMemory };

// What became of a run.
struct Outcome {
  bool started = false;  // false: no process could be made, or it could not set up its run
  int status = 0;        // as wait4 returns it; exec failing is exit status 127
  Cap cap = Cap::kNone;  // the cap past which the group was killed
  double cpu_seconds = 0, wall_seconds = 0;
  long peak_kib = 0;

  bool exited_zero() const;
  // "exit status 3", "killed by signal 11", "could not start"; empty for exit status 0.
  std::string death() const;
};

Outcome run_job(const Job& job);

// Runs a tool (a generator, the validator, the checker) in `dir` with standard input closed, its
// standard output to `stdout_path` and its standard error beside it, within `wall_seconds`.
Outcome run_tool(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& stdout_path,
                 double wall_seconds);

// Seconds on the monotonic clock.
double now_seconds();

// How a judged run is made: the program (a command line: its first word a path) for `task`,
// how its files reach it, and its limits.
struct Setup {
  std::string task;
  std::vector<std::string> command;
  std::string loader;  // non-empty: started as `LOADER COMMAND...`
  std::string preload;
  bool stdio = false;  // TASK.in on standard input, and standard output saved as TASK.out
  Rlimits rlimits;
  Caps caps;
};

// A judged run: how it was made and what it left.
struct JudgedRun {
  Setup setup;
  Outcome outcome;
  std::optional<std::string> output;  // TASK.out, when the run wrote one
  std::string stdout_text, stderr_text;  // empty for stdout_text under stdio
  std::vector<std::string> stray_files;  // any file but TASK.in and TASK.out, by name

  bool printed() const { return !stdout_text.empty() || !stderr_text.empty(); }
};

// Runs `setup` in a fresh folder holding only TASK.in, a copy of `input` (no file at all when
// `input` is null), with no arguments beyond the command's own. The input is copied file to file:
// the runner holds none of it in memory when it forks, so the program's peak memory, which counts
// the pages it shares with the runner until exec, stays its own.
JudgedRun run_judged(const Setup& setup, const fs::path* input);

}  // namespace judge
