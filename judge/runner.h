// runner.h: runs one program the way a judge does. The one place in the tools that starts a
// process (runner.cpp); every subcommand of judge, the jury's runs among them, goes through it.
//
// A run has a working folder, standard input closed or bound to a file, standard output and
// error written to files, no descriptor beyond 0-2 and resource limits. Its first process is
// run_init (run_init.cpp), which starts the program and reports how it ended. The run's use is
// that of every process under run_init, summed and read from /proc while they live: CPU time
// (user + system, reaped children's included), resident memory and the memory files (memfd)
// they hold. Past a cap on any of them, or once the program ends, every process of the run is
// killed: in a sandbox (sandbox.h) by killing process 1 of its PID namespace; else its process
// group and every process under run_init. The final CPU time is wait4's, which counts every
// process reaped in the run, less run_init's own, and at least the sum last seen (wait4 counts
// none of the processes killed with a sandbox's process 1); the wall time is run_init's, from
// its fork of the program to the program's end; the peak memory is the largest sum seen, or the
// program's own ru_maxrss when that is larger (a run too short to be seen).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "sandbox.h"

namespace judge {

namespace fs = std::filesystem;

// Caps watched while the run lives; 0 is no cap.
struct Caps {
  double cpu_seconds = 0;  // user + system
  double wall_seconds = 0;
  long memory_kib = 0;  // peak memory of the run's processes, summed
};

// Resource limits set in the program's process before exec. A limit left at RLIM_INFINITY is not
// set; a soft stack limit given alone lifts the hard one.
struct Rlimits {
  rlim_t stack_soft = RLIM_INFINITY, stack_hard = RLIM_INFINITY;
  rlim_t address_space = RLIM_INFINITY;  // bytes
  rlim_t open_files = RLIM_INFINITY;
  rlim_t file_size = RLIM_INFINITY;  // bytes; a write past it fails, with SIGXFSZ
};

// One process to start.
struct Job {
  std::vector<std::string> argv;  // argv[0] is a path to execute, absolute or relative to here
  fs::path dir;                   // its working folder
  fs::path stdin_path;            // empty: standard input closed
  fs::path stdout_path, stderr_path;
  std::string preload;  // LD_PRELOAD for the program alone
  Rlimits rlimits;
  Caps caps;
  std::optional<View> sandbox;  // the run's view, when it is sandboxed
};

enum class Cap { kNone, kCpu, kWall, kMemory };

// What became of a run.
struct Outcome {
  bool set_up = false;   // the run's files, view and limits were made, and run_init started
  bool started = false;  // its program started too
  std::string not_started;  // else, why
  int status = 0;        // the program's, as wait4 returns it
  Cap cap = Cap::kNone;  // the cap past which the run was killed
  double cpu_seconds = 0, wall_seconds = 0;
  long peak_kib = 0;

  bool exited_zero() const;
  // "exit status 3", "killed by signal 11", "could not start: ..."; empty for exit status 0.
  std::string death() const;
};

// Runs `job`. A termination signal to the judge (SIGINT, SIGTERM, SIGHUP, or SIGPIPE when what
// reads its output is gone, once stop_on_termination_signals is called) kills the run and throws Stopped, here or at the next
// run, so that every temporary folder is removed on the way out.
Outcome run_job(const Job& job);

struct Stopped {
  int signal;
};
// From now on a termination signal stops the judge as run_job says.
void stop_on_termination_signals();

// Runs a tool (a generator, the validator, the checker) in `dir` with standard input closed, its
// standard output to `stdout_path` and its standard error beside it, within `wall_seconds`.
Outcome run_tool(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& stdout_path,
                 double wall_seconds);

// Seconds on the monotonic clock.
double now_seconds();

// A judged run's output, TASK.out or standard output, at most this long (its file-size limit).
constexpr std::uintmax_t kOutputLimitBytes = std::uintmax_t{256} << 20;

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
  std::uintmax_t output_limit_bytes = kOutputLimitBytes;
  // Sandboxed, not seeing the folders of `hidden` (besides the temporary folder), but seeing
  // the files its command names by absolute path.
  bool sandboxed = false;
  std::vector<fs::path> hidden;
  // Non-empty: the output is moved to this file, not read.
  fs::path output_file;
  // Non-zero: of the output, at most this many bytes are read (one past an expected output
  // tells it apart from a longer one).
  std::uintmax_t output_read_bytes = 0;
};

// A judged run: how it was made and what it left.
struct JudgedRun {
  Setup setup;
  Outcome outcome;
  bool wrote_output = false;  // TASK.out (or standard output) is there, a regular file
  std::optional<std::string> output;  // its bytes (or their start), unless moved to setup.output_file
  bool output_limit_reached = false;  // the output, standard error or a stray file is that long
  std::string output_not_regular;  // TASK.out is there but no regular file: what it is
  std::string stdout_text, stderr_text;  // empty for stdout_text under stdio
  std::vector<std::string> stray_files;  // any file but TASK.in and TASK.out, by name

  bool printed() const { return !stdout_text.empty() || !stderr_text.empty(); }
};

// Runs `setup` in a fresh folder holding only TASK.in, a copy of `input` (no file at all when
// `input` is null), with no arguments beyond the command's own. Throws std::runtime_error when
// `input` cannot be copied there.
JudgedRun run_judged(const Setup& setup, const fs::path* input);

// Why runs cannot be sandboxed here (the first such run is tried), empty when they can.
const std::string& sandbox_unavailable();

}  // namespace judge
