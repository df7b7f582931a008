// judge: runs the task programs the way a judge does, for the tests and the benchmarks.
//
//   judge run [OPTION...] PROGRAM TASK [INPUT...]
//   judge stress TASK FIRST LAST GENERATOR PROFILE PROGRAM...
//   judge bench MANIFEST [RUNS]
//   judge scaling MANIFEST OUTPUT
//   judge try [--seeds N] [--large] [--no-cases] [--timeout SEC] [--max-rss MIB] PROGRAM COMMAND...
//
// Every run happens in a fresh temporary directory that holds only TASK.in (a copy of INPUT),
// with no arguments, standard input closed and standard output and error captured. A run is
// clean when the program exits 0 within the time limit, prints nothing, and leaves no file
// besides TASK.in and TASK.out. `run` runs PROGRAM on each INPUT in turn and stops at the first
// that is not clean or, when an expectation is given, whose TASK.out differs from it:
//   --expect FILE       TASK.out must equal FILE byte for byte (one INPUT)
//   --expect-beside     TASK.out must equal NAME.out beside each NAME.in
//   --no-input          one run with no TASK.in at all
//   --generate GEN PROFILE SEED
//                       one run on the input `GEN PROFILE SEED` prints
//   --hostile           the bounds of a survive-only run (kHostileTimeoutSeconds, kHostileMaxRssMib)
//   --timeout SEC, --max-rss MIB
//   --stack-limit SOFT[:HARD], --as-limit MIB, --nofile-limit N
//                       resource limits of the program's process (KiB, MiB, open files)
//   --preload LIB       LD_PRELOAD=LIB for the program alone
//   --loader LOADER     start the program as `LOADER PROGRAM` (the dynamic loader)
// `stress` feeds the input `GENERATOR PROFILE SEED` prints to every program and stops at the
// first seed where a run is not clean or the outputs differ; STRESS_SEEDS=N in the environment
// runs N seeds from FIRST instead of FIRST..LAST. `bench` reads the rows that the build wrote
// (see cmake/programs.cmake) and prints a Markdown table. `scaling` times the rows of the scaling
// series the same way at n = 2^10, 2^11, ... up to each row's limit and writes them to OUTPUT as
// a TSV; SCALING_QUICK=1 in the environment runs fewer points and fewer runs.
// `try` runs any COMMAND (a solution of PROGRAM's task) the same way, on every case of PROGRAM's
// groups, on --seeds N seeds (default 5) of each of its stress profiles and, with --large, on
// its bench inputs, skipping inputs that the validator puts outside PROGRAM's data model. Each
// run gets --timeout SEC (default 2) and --max-rss MIB (default 256), prints are ignored, and
// its TASK.out is judged by tools/check against the case's NAME.out or PROGRAM's own answer.
// One line per run (verdict OK, WA, PE, TLE, MLE, RE or FAIL), a summary and the first
// failure's reproduction; exit 0 only when every run is OK. The inputs come from the build's
// try/PROGRAM.tsv; --no-cases leaves the cases out.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The limits of a run, in one place. A judged run (cases, stress) may take a minute; a hostile
// input must be survived within 30 s and 1.5 GiB; a generator may take ten minutes for the
// largest bench inputs. A benchmark row takes the median of kBenchRuns runs unless told.
constexpr unsigned kRunTimeoutSeconds = 60;
constexpr unsigned kHostileTimeoutSeconds = 30;
constexpr long kHostileMaxRssMib = 1536;
constexpr unsigned kGeneratorTimeoutSeconds = 600;
constexpr int kBenchRuns = 11;

// How the program's process is started, beyond the fresh directory.
struct Launch {
  std::string loader;   // empty: exec the program itself
  std::string preload;  // LD_PRELOAD for the program alone
  // In bytes (open_files in files). A limit left at infinity is not set; a soft stack limit
  // given alone lifts the hard one.
  rlim_t stack_soft = RLIM_INFINITY, stack_hard = RLIM_INFINITY;
  rlim_t address_space = RLIM_INFINITY;
  rlim_t open_files = RLIM_INFINITY;
};

struct Process {
  bool started = false;
  bool timed_out = false;
  int status = 0;  // as returned by wait4
  double seconds = 0;
  long max_rss_kib = 0;
};

struct Run {
  Process process;
  bool has_output = false;
  std::string output;  // TASK.out
  std::string printed;  // standard output and standard error together
  std::vector<std::string> stray_files;
};

volatile std::sig_atomic_t alarm_rang = 0;
void on_alarm(int) { alarm_rang = 1; }

double now_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path make_temp_dir() {
  std::string pattern = (fs::temp_directory_path() / "judge.XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("judge: mkdtemp");
    std::exit(2);
  }
  return pattern;
}

void set_limit(int resource, rlim_t soft, rlim_t hard) {
  rlimit limit{soft, hard};
  if (setrlimit(resource, &limit) != 0) _exit(125);
}

// In the child, between fork and exec: the limits and the environment of `launch`.
void apply_launch(const Launch& launch) {
  if (launch.stack_soft != RLIM_INFINITY) {
    set_limit(RLIMIT_STACK, launch.stack_soft, launch.stack_hard);
  }
  if (launch.address_space != RLIM_INFINITY) {
    set_limit(RLIMIT_AS, launch.address_space, launch.address_space);
  }
  if (launch.open_files != RLIM_INFINITY) {
    set_limit(RLIMIT_NOFILE, launch.open_files, launch.open_files);
  }
  if (!launch.preload.empty()) {
    setenv("LD_PRELOAD", launch.preload.c_str(), 1);
    // A sanitizer runtime wants to be loaded first; the preloaded library needs none.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
  }
}

// Starts args[0] in `dir` with standard input closed and standard output and error written to
// the given files; kills it after `timeout` seconds (0: no limit).
Process spawn(const std::vector<std::string>& args, const fs::path& dir, const fs::path& out_path,
              const fs::path& err_path, unsigned timeout, const Launch& launch = Launch()) {
  std::vector<char*> argv;
  if (!launch.loader.empty()) argv.push_back(const_cast<char*>(launch.loader.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  Process process;
  double start = now_seconds();
  pid_t pid = fork();
  if (pid < 0) return process;
  if (pid == 0) {
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    close(0);
    // Nothing else the judge inherited (a test runner's files, say) reaches the program.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    apply_launch(launch);
    execv(argv[0], argv.data());
    _exit(127);
  }
  process.started = true;
  alarm_rang = 0;
  alarm(timeout);
  rusage usage{};
  while (wait4(pid, &process.status, 0, &usage) < 0) {
    if (errno != EINTR) break;
    if (alarm_rang) {
      process.timed_out = true;
      kill(pid, SIGKILL);
    }
  }
  alarm(0);
  process.seconds = now_seconds() - start;
  process.max_rss_kib = usage.ru_maxrss;
  return process;
}

// Runs `program` for `task` in a fresh directory; `input` null means no input file at all.
// The input is copied file to file: the judge holds none of it in memory when it forks, so the
// child's peak memory, which counts the pages it shares with the judge until exec, stays its own.
Run run_judged(const std::string& program, const std::string& task, const fs::path* input,
               unsigned timeout, const Launch& launch = Launch()) {
  fs::path root = make_temp_dir();
  fs::path work = root / "work";
  fs::create_directory(work);
  std::string in_name = task + ".in";
  std::string out_name = task + ".out";
  if (input) fs::copy_file(*input, work / in_name);

  Run run;
  run.process = spawn({fs::absolute(program).string()}, work, root / "stdout", root / "stderr",
                      timeout, launch);
  run.printed = read_file(root / "stdout") + read_file(root / "stderr");
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(work, ec)) {
    std::string name = entry.path().filename().string();
    if (name == out_name && entry.is_regular_file()) {
      run.has_output = true;
      run.output = read_file(entry.path());
    } else if (name != in_name || !input) {
      run.stray_files.push_back(name);
    }
  }
  fs::remove_all(root, ec);
  return run;
}

// Why a run is not clean, or empty when it is.
std::string fault(const Run& run, long max_rss_kib) {
  const Process& p = run.process;
  std::ostringstream why;
  if (!p.started) {
    why << "could not start";
  } else if (p.timed_out) {
    why << "did not finish in time";
  } else if (WIFSIGNALED(p.status)) {
    why << "killed by signal " << WTERMSIG(p.status);
  } else if (WEXITSTATUS(p.status) != 0) {
    why << "exit status " << WEXITSTATUS(p.status);
  } else if (!run.printed.empty()) {
    why << "printed to standard output or error";
  } else if (!run.stray_files.empty()) {
    why << "left file " << run.stray_files.front();
  } else if (max_rss_kib > 0 && p.max_rss_kib > max_rss_kib) {
    why << "peak memory " << p.max_rss_kib / 1024 << " MiB";
  }
  if (!run.printed.empty()) why << "\n" << run.printed.substr(0, 4000);
  return why.str();
}

// The first line where two outputs differ, for a failure message.
std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream a(want), b(got);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(a, line_a));
    bool more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return "outputs differ only in their final line end";
    if (!more_a || !more_b || line_a != line_b) {
      return "line " + std::to_string(line) + ": expected " +
             (more_a ? "\"" + line_a + "\"" : "end of file") + ", got " +
             (more_b ? "\"" + line_b + "\"" : "end of file");
    }
  }
}

int usage() {
  std::fputs(
      "usage: judge run [--expect FILE | --expect-beside] [--no-input | --generate GEN PROFILE "
      "SEED]\n"
      "                 [--hostile] [--timeout SEC] [--max-rss MIB] [--stack-limit SOFT[:HARD]]\n"
      "                 [--as-limit MIB] [--nofile-limit N] [--preload LIB] [--loader LOADER]\n"
      "                 PROGRAM TASK [INPUT...]\n"
      "       judge stress TASK FIRST LAST GENERATOR PROFILE PROGRAM...\n"
      "       judge bench MANIFEST [RUNS]\n"
      "       judge scaling MANIFEST OUTPUT\n"
      "       judge try [--seeds N] [--large] [--no-cases] [--timeout SEC] [--max-rss MIB]\n"
      "                 PROGRAM COMMAND...\n",
      stderr);
  return 2;
}

[[noreturn]] void fail_usage(const std::string& why) {
  std::fprintf(stderr, "judge: %s\n", why.c_str());
  std::exit(usage());
}

// A whole non-negative decimal number, or a usage error naming the flag.
unsigned long parse_count(const std::string& text, const std::string& flag) {
  char* end = nullptr;
  errno = 0;
  unsigned long value = std::strtoul(text.c_str(), &end, 10);
  if (text.empty() || text[0] == '-' || *end != '\0' || errno != 0) {
    fail_usage(flag + " takes a non-negative number, not \"" + text + "\"");
  }
  return value;
}

// Runs the generator for one seed in `dir`, writing the input to dir/input, which it returns;
// an empty path when the generator fails.
fs::path generate(const std::string& generator, const std::string& profile, unsigned long seed,
                  const fs::path& dir) {
  fs::path input = dir / "input";
  Process p = spawn({fs::absolute(generator).string(), profile, std::to_string(seed)}, dir, input,
                    dir / "stderr", kGeneratorTimeoutSeconds);
  bool ok = p.started && !p.timed_out && WIFEXITED(p.status) && WEXITSTATUS(p.status) == 0;
  return ok ? input : fs::path();
}

// A temporary directory that is removed with its contents when the object goes.
struct TempDir {
  fs::path path = make_temp_dir();
  TempDir() = default;
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

struct RunOptions {
  std::string expect;  // a file that TASK.out must equal
  bool expect_beside = false;
  bool no_input = false;
  std::vector<std::string> generate;  // GEN PROFILE SEED
  unsigned timeout = kRunTimeoutSeconds;
  long max_rss_kib = 0;
  Launch launch;
};

// Reads the flags of `run`; returns the index of the first argument that is not one.
int parse_run_options(int argc, char** argv, RunOptions& o) {
  int i = 0;
  auto value = [&](const std::string& flag) -> std::string {
    if (i + 1 >= argc) fail_usage(flag + " needs a value");
    return argv[++i];
  };
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    std::string flag = argv[i];
    if (flag == "--no-input") {
      o.no_input = true;
    } else if (flag == "--expect") {
      o.expect = value(flag);
    } else if (flag == "--expect-beside") {
      o.expect_beside = true;
    } else if (flag == "--generate") {
      for (int j = 0; j < 3; ++j) o.generate.push_back(value(flag));
    } else if (flag == "--hostile") {
      o.timeout = kHostileTimeoutSeconds;
      o.max_rss_kib = kHostileMaxRssMib * 1024;
    } else if (flag == "--timeout") {
      o.timeout = static_cast<unsigned>(parse_count(value(flag), flag));
    } else if (flag == "--max-rss") {
      o.max_rss_kib = static_cast<long>(parse_count(value(flag), flag)) * 1024;
    } else if (flag == "--stack-limit") {
      std::string limits = value(flag);
      std::size_t colon = limits.find(':');
      o.launch.stack_soft = parse_count(limits.substr(0, colon), flag) << 10;
      o.launch.stack_hard = colon == std::string::npos
                                ? RLIM_INFINITY
                                : parse_count(limits.substr(colon + 1), flag) << 10;
    } else if (flag == "--as-limit") {
      o.launch.address_space = parse_count(value(flag), flag) << 20;
    } else if (flag == "--nofile-limit") {
      o.launch.open_files = parse_count(value(flag), flag);
    } else if (flag == "--preload") {
      o.launch.preload = fs::absolute(value(flag)).string();
    } else if (flag == "--loader") {
      o.launch.loader = value(flag);
    } else {
      fail_usage("unknown flag " + flag);
    }
  }
  return i;
}

// Why TASK.out is not what `expected` holds, or empty when it is. A missing expectation is an
// error, not an empty one: a case committed without its .out must fail.
std::string output_fault(const Run& run, const std::string& task, const fs::path& expected) {
  std::error_code ec;
  if (!fs::is_regular_file(expected, ec)) return "no expected output " + expected.string();
  if (!run.has_output) return "wrote no " + task + ".out";
  std::string want = read_file(expected);
  if (run.output != want) return "wrong output, " + first_difference(want, run.output);
  return "";
}

int command_run(int argc, char** argv) {
  RunOptions o;
  int i = parse_run_options(argc, argv, o);
  if (argc - i < 2) return usage();
  std::string program = argv[i], task = argv[i + 1];
  std::vector<fs::path> inputs(argv + i + 2, argv + argc);
  bool generated = !o.generate.empty();
  if ((o.no_input || generated) && !inputs.empty()) fail_usage("no INPUT goes with this flag");
  if (!o.no_input && !generated && inputs.empty()) fail_usage("no INPUT");
  if (!o.expect.empty() && (inputs.size() > 1 || o.expect_beside)) {
    fail_usage("--expect goes with one input");
  }

  TempDir scratch;
  if (generated) {
    fs::path input = generate(o.generate[0], o.generate[1],
                              parse_count(o.generate[2], "--generate"), scratch.path);
    if (input.empty()) {
      std::printf("FAIL generator %s %s %s\n", o.generate[0].c_str(), o.generate[1].c_str(),
                  o.generate[2].c_str());
      return 1;
    }
    inputs.push_back(input);
  }
  if (o.no_input) inputs.emplace_back();

  double seconds = 0;
  long max_rss_kib = 0;
  for (const fs::path& input : inputs) {
    Run run = run_judged(program, task, input.empty() ? nullptr : &input, o.timeout, o.launch);
    std::string why = fault(run, o.max_rss_kib);
    fs::path expected = o.expect;
    if (o.expect_beside) expected = fs::path(input).replace_extension(".out");
    if (why.empty() && !expected.empty()) why = output_fault(run, task, expected);
    if (!why.empty()) {
      std::string on = input.empty() || generated ? "" : " on " + input.string();
      std::printf("FAIL %s%s: %s\n", program.c_str(), on.c_str(), why.c_str());
      return 1;
    }
    seconds += run.process.seconds;
    max_rss_kib = std::max(max_rss_kib, run.process.max_rss_kib);
  }
  std::printf("ok %s (%zu run%s, %.3f s, %ld MiB)\n", program.c_str(), inputs.size(),
              inputs.size() == 1 ? "" : "s", seconds, max_rss_kib / 1024);
  return 0;
}

int command_stress(int argc, char** argv) {
  if (argc < 6) return usage();
  std::string task = argv[0];
  unsigned long first = std::stoul(argv[1]), last = std::stoul(argv[2]);
  if (const char* seeds = std::getenv("STRESS_SEEDS")) last = first + std::stoul(seeds) - 1;
  if (last < first) {
    std::printf("FAIL: no seeds to run (%lu..%lu)\n", first, last);
    return 1;
  }
  std::string generator = argv[3], profile = argv[4];
  std::vector<std::string> programs(argv + 5, argv + argc);

  TempDir scratch;
  for (unsigned long seed = first; seed <= last; ++seed) {
    fs::path input = generate(generator, profile, seed, scratch.path);
    if (input.empty()) {
      std::printf("FAIL generator %s %s %lu\n", generator.c_str(), profile.c_str(), seed);
      return 1;
    }
    Run reference;
    for (std::size_t j = 0; j < programs.size(); ++j) {
      Run run = run_judged(programs[j], task, &input, kRunTimeoutSeconds);
      std::string why = fault(run, 0);
      if (why.empty() && j == 0) reference = run;
      if (why.empty() && j > 0 && run.has_output != reference.has_output) {
        why = std::string(run.has_output ? "wrote " : "wrote no ") + task + ".out, unlike " +
              fs::path(programs[0]).filename().string();
      } else if (why.empty() && j > 0 && run.output != reference.output) {
        why = "differs from " + fs::path(programs[0]).filename().string() + ", " +
              first_difference(reference.output, run.output);
      }
      if (!why.empty()) {
        std::printf("FAIL seed %lu (%s %s %lu): %s: %s\ninput:\n%s\n", seed, generator.c_str(),
                    profile.c_str(), seed, fs::path(programs[j]).filename().c_str(), why.c_str(),
                    read_file(input).c_str());
        return 1;
      }
    }
  }
  std::printf("ok: %zu programs agree on seeds %lu..%lu of %s\n", programs.size(), first, last,
              profile.c_str());
  return 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Timing {
  std::vector<double> seconds;
  long max_rss_kib = 0;
};

// Times one run; returns false (after saying why) when the run is not clean.
bool time_run(const std::string& program, const std::string& task, const fs::path& input,
              Timing& timing) {
  Run run = run_judged(program, task, &input, 0);
  std::string why = fault(run, 0);
  if (!why.empty()) {
    std::printf("FAIL %s: %s\n", program.c_str(), why.c_str());
    return false;
  }
  timing.seconds.push_back(run.process.seconds);
  timing.max_rss_kib = std::max(timing.max_rss_kib, run.process.max_rss_kib);
  return true;
}

// Each manifest line: task, generator, profile, floor, units, unit, program, and the most runs
// for the row, 0 for no cap (tab-separated).
// The floor runs right before each run of the program, so both see the same machine load.
// Nanoseconds per unit are the medians' difference over the units.
int command_bench(int argc, char** argv) {
  if (argc < 1) return usage();
  int runs = argc > 1 ? static_cast<int>(std::max(1UL, parse_count(argv[1], "RUNS"))) : kBenchRuns;
  std::ifstream manifest(argv[0]);
  if (!manifest) {
    std::printf("FAIL: cannot read manifest %s\n", argv[0]);
    return 1;
  }
  std::printf("| program | input | median ms | IO floor ms | ratio | peak MiB | ns per unit |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|\n");
  TempDir scratch;
  std::string line, cached_key;
  fs::path input;
  for (int line_number = 1; std::getline(manifest, line); ++line_number) {
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() != 8) {
      std::printf("FAIL: manifest line %d has %zu fields, not 8\n", line_number, f.size());
      return 1;
    }
    int row_cap = static_cast<int>(parse_count(f[7], "a manifest's run cap"));
    int row_runs = row_cap > 0 ? std::min(runs, row_cap) : runs;
    const std::string &task = f[0], &generator = f[1], &profile = f[2], &floor = f[3];
    double units = static_cast<double>(parse_count(f[4], "a manifest's unit count"));
    std::string key = generator + " " + profile;
    if (key != cached_key) {
      input = generate(generator, profile, 1, scratch.path);
      if (input.empty()) {
        std::printf("FAIL generator %s\n", key.c_str());
        return 1;
      }
      cached_key = key;
    }
    Timing program_time, floor_time;
    for (int r = 0; r < row_runs; ++r) {
      if (!time_run(floor, task, input, floor_time) || !time_run(f[6], task, input, program_time))
        return 1;
    }
    // The ratio is the median of each run's ratio to the floor run just before it, which keeps
    // a drift of the machine's speed during the row out of it.
    std::vector<double> ratios;
    for (std::size_t r = 0; r < program_time.seconds.size(); ++r) {
      ratios.push_back(program_time.seconds[r] / floor_time.seconds[r]);
    }
    double t = median(program_time.seconds), t_floor = median(floor_time.seconds);
    std::string per_unit = "";
    if (units > 0) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.2f per %s", (t - t_floor) * 1e9 / units, f[5].c_str());
      per_unit = buf;
    }
    std::string input_name = profile;
    if (row_runs != runs) input_name += " (" + std::to_string(row_runs) + " runs)";
    std::printf("| %s | %s | %.1f | %.1f | %.2f | %.1f | %s |\n",
                fs::path(f[6]).filename().c_str(), input_name.c_str(), t * 1e3, t_floor * 1e3,
                median(ratios), static_cast<double>(program_time.max_rss_kib) / 1024,
                per_unit.c_str());
    std::fflush(stdout);
  }
  return 0;
}


// The scaling series (`judge scaling`): each row's program and floor on the input that
// `GENERATOR PROFILE 1 N` prints, for n = 2^10, 2^11, ... up to the row's limit, and at the limit
// itself when it is not a power of two. Each point alternates floor and program runs as a bench
// row does: at least the minimum number of runs, then more while the point has taken less than
// the minimum time (so that the small inputs, whose difference from the floor is a fraction of a
// millisecond, get a steadier median), never more than the maximum. The time above the floor is
// the median of each run's difference from the floor run just before it, as a bench row's ratio
// is, which keeps a drift of the machine's speed out of it.
struct ScalingPlan {
  int first_exponent, exponent_step, last_exponent;
  int min_runs, max_runs;
  double min_seconds;
};

// The quick plan stops at 2^22, which leaves out anagrams' two largest inputs, the most costly
// points of the series.
constexpr ScalingPlan kScalingFull = {10, 1, 62, 11, 301, 1.0};
constexpr ScalingPlan kScalingQuick = {10, 2, 22, 5, 25, 0.1};

// One line of the scaling manifest: task, generator, profile, floor, program, the largest n, and
// the word for what one of the n operations is (tab-separated).
struct ScalingRow {
  std::string task, generator, profile, floor, program, unit;
  unsigned long limit = 0;
};

struct ScalingPoint {
  unsigned long n = 0;
  double seconds = 0, floor_seconds = 0, above_floor_seconds = 0;  // medians
};

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// The sizes of one row: the plan's powers of two up to the limit, and the limit itself when the
// plan reaches it.
std::vector<unsigned long> scaling_sizes(unsigned long limit, const ScalingPlan& plan) {
  std::vector<unsigned long> sizes;
  int e = plan.first_exponent;
  for (; e <= plan.last_exponent && (1UL << e) <= limit; e += plan.exponent_step) {
    sizes.push_back(1UL << e);
  }
  bool reaches = plan.last_exponent >= 62 || limit <= (1UL << plan.last_exponent);
  if (reaches && (sizes.empty() || sizes.back() != limit)) sizes.push_back(limit);
  return sizes;
}

// The input `GENERATOR PROFILE 1 N` prints, in dir/input; an empty path when the generator fails.
fs::path generate_sized(const std::string& generator, const std::string& profile, unsigned long n,
                        const fs::path& dir) {
  fs::path input = dir / "input";
  Process p = spawn({fs::absolute(generator).string(), profile, "1", std::to_string(n)}, dir,
                    input, dir / "stderr", kGeneratorTimeoutSeconds);
  bool ok = p.started && !p.timed_out && WIFEXITED(p.status) && WEXITSTATUS(p.status) == 0;
  return ok ? input : fs::path();
}

// Times one point of a row; false (after saying why) when a run is not clean.
bool time_scaling_point(const ScalingRow& row, const fs::path& input, const ScalingPlan& plan,
                        ScalingPoint& point) {
  Timing program_time, floor_time;
  double spent = 0;
  for (int r = 0; r < plan.max_runs && (r < plan.min_runs || spent < plan.min_seconds); ++r) {
    if (!time_run(row.floor, row.task, input, floor_time) ||
        !time_run(row.program, row.task, input, program_time)) {
      return false;
    }
    spent += floor_time.seconds.back() + program_time.seconds.back();
  }
  std::vector<double> differences;
  for (std::size_t r = 0; r < program_time.seconds.size(); ++r) {
    differences.push_back(program_time.seconds[r] - floor_time.seconds[r]);
  }
  point.seconds = median(program_time.seconds);
  point.floor_seconds = median(floor_time.seconds);
  point.above_floor_seconds = median(differences);
  return true;
}

bool read_scaling_manifest(const char* path, std::vector<ScalingRow>& rows) {
  std::ifstream manifest(path);
  if (!manifest) {
    std::printf("FAIL: cannot read manifest %s\n", path);
    return false;
  }
  std::string line;
  for (int line_number = 1; std::getline(manifest, line); ++line_number) {
    if (line.empty()) continue;
    std::vector<std::string> f = split_tabs(line);
    if (f.size() != 7) {
      std::printf("FAIL: manifest line %d has %zu fields, not 7\n", line_number, f.size());
      return false;
    }
    rows.push_back({f[0], f[1], f[2], f[3], f[4], f[6], parse_count(f[5], "a manifest's limit")});
  }
  return true;
}

// The series, rows in manifest order and n ascending; OUTPUT is replaced only when every point
// ran cleanly. Rows on the same generator and profile share each input, made once per size.
int command_scaling(int argc, char** argv) {
  if (argc != 2) return usage();
  const char* quick = std::getenv("SCALING_QUICK");
  const ScalingPlan& plan = quick && std::strcmp(quick, "1") == 0 ? kScalingQuick : kScalingFull;
  std::vector<ScalingRow> rows;
  if (!read_scaling_manifest(argv[0], rows)) return 1;

  std::map<std::string, std::vector<std::size_t>> rows_by_input;  // "generator profile"
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows_by_input[rows[i].generator + " " + rows[i].profile].push_back(i);
  }
  std::vector<std::vector<ScalingPoint>> points(rows.size());
  TempDir scratch;
  double start = now_seconds();
  for (const auto& [key, members] : rows_by_input) {
    unsigned long limit = 0;
    for (std::size_t i : members) limit = std::max(limit, rows[i].limit);
    for (unsigned long n : scaling_sizes(limit, plan)) {
      const ScalingRow& first = rows[members.front()];
      fs::path input = generate_sized(first.generator, first.profile, n, scratch.path);
      if (input.empty()) {
        std::printf("FAIL generator %s %lu\n", key.c_str(), n);
        return 1;
      }
      for (std::size_t i : members) {
        if (n > rows[i].limit) continue;
        ScalingPoint point;
        point.n = n;
        if (!time_scaling_point(rows[i], input, plan, point)) return 1;
        points[i].push_back(point);
        std::printf("%s %s n=%lu: %.3f ms, floor %.3f ms, %.2f ns per %s above the floor\n",
                    fs::path(rows[i].program).filename().c_str(), rows[i].profile.c_str(), n,
                    point.seconds * 1e3, point.floor_seconds * 1e3,
                    point.above_floor_seconds * 1e9 / static_cast<double>(n),
                    rows[i].unit.c_str());
        std::fflush(stdout);
      }
    }
  }

  std::string output = argv[1], partial = output + ".partial";
  FILE* out = std::fopen(partial.c_str(), "w");
  if (!out) {
    std::printf("FAIL: cannot write %s\n", partial.c_str());
    return 1;
  }
  std::fprintf(out, "program\tprofile\tn\toperations\tmedian ms\tfloor ms\t"
                    "ns per operation above the floor\n");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const ScalingPoint& p : points[i]) {
      // Every profile of the series has n operations (see add_scaling).
      double operations = static_cast<double>(p.n);
      std::fprintf(out, "%s\t%s\t%lu\t%lu\t%.3f\t%.3f\t%.2f\n",
                   fs::path(rows[i].program).filename().c_str(), rows[i].profile.c_str(), p.n,
                   p.n, p.seconds * 1e3, p.floor_seconds * 1e3,
                   p.above_floor_seconds * 1e9 / operations);
    }
  }
  if (std::fclose(out) != 0 || std::rename(partial.c_str(), output.c_str()) != 0) {
    std::printf("FAIL: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("wrote %s in %.0f s\n", output.c_str(), now_seconds() - start);
  return 0;
}

// ---- judge try: any command on a program's task, each run judged by the checker.

// The runs of `judge try` by default: 2 s and 256 MiB each, five seeds of each stress profile.
constexpr double kTryTimeoutSeconds = 2;
constexpr long kTryMaxRssMib = 256;
constexpr unsigned long kTrySeeds = 5;
// How often a watched run's memory and time are looked at.
constexpr useconds_t kTryPollMicroseconds = 1000;

// What the build wrote for a program (try/PROGRAM.tsv): the task, the checker, the validator,
// the source root, the case folders, and the generator and profile of each stress run and bench
// input.
struct TryManifest {
  std::string task, check, validate, source;
  std::vector<fs::path> case_dirs;
  std::vector<std::vector<std::string>> stress, bench;  // {generator, profile}
};

struct TryOptions {
  double timeout = kTryTimeoutSeconds;
  long max_rss_kib = kTryMaxRssMib * 1024;
  unsigned long seeds = kTrySeeds;
  bool large = false;
  bool cases = true;
};

// One input of a try: a case (with the jury's answer beside it) or a generated input.
struct TryInput {
  std::string name;
  fs::path input;
  fs::path answer;        // empty: the checker runs the jury itself
  std::string reproduce;  // the case's path, or GEN PROFILE SEED
};

struct TryProcess {
  bool timed_out = false;
  bool over_memory = false;
  int status = 0;
  double seconds = 0;
  long peak_kib = 0;
};

struct TryTally {
  int runs = 0, skipped = 0;
  std::vector<std::pair<std::string, int>> verdicts;  // in the order first seen
  std::string first_failure;
};

fs::path own_folder() {
  std::error_code ec;
  return fs::canonical("/proc/self/exe", ec).parent_path();
}

TryManifest read_try_manifest(const std::string& program) {
  fs::path path = own_folder().parent_path() / "try" / (program + ".tsv");
  std::ifstream in(path);
  if (!in) fail_usage("no program named " + program + " (no manifest " + path.string() + ")");
  TryManifest m;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() == 2 && f[0] == "task") m.task = f[1];
    if (f.size() == 2 && f[0] == "check") m.check = f[1];
    if (f.size() == 2 && f[0] == "validate") m.validate = f[1];
    if (f.size() == 2 && f[0] == "source") m.source = f[1];
    if (f.size() == 2 && f[0] == "cases") m.case_dirs.push_back(f[1]);
    if (f.size() == 3 && f[0] == "stress") m.stress.push_back({f[1], f[2]});
    if (f.size() == 3 && f[0] == "bench") m.bench.push_back({f[1], f[2]});
  }
  if (m.task.empty() || m.check.empty() || m.validate.empty()) {
    fail_usage("manifest " + path.string() + " lacks the task, checker or validator");
  }
  return m;
}

// The command's first word as an absolute path: as given when it holds a '/', else from PATH.
std::string resolve_command(const std::string& word) {
  if (word.find('/') != std::string::npos) {
    if (access(word.c_str(), X_OK) != 0) fail_usage("cannot execute " + word);
    return fs::absolute(word).string();
  }
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    fs::path candidate = fs::path(dir.empty() ? "." : dir) / word;
    if (access(candidate.c_str(), X_OK) == 0) return fs::absolute(candidate).string();
  }
  fail_usage("no command " + word + " on PATH");
}

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// Runs `command` in `dir` with standard input closed and its prints sent to `root`, in a process
// group of its own; the group is killed once the run passes `timeout` seconds or `cap_kib` of
// resident memory, and when the command exits (so that nothing it started outlives the run).
TryProcess run_watched(const std::vector<std::string>& command, const fs::path& dir,
                       const fs::path& root, double timeout, long cap_kib) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  TryProcess p;
  double start = now_seconds();
  pid_t pid = fork();
  if (pid < 0) {
    p.status = 126 << 8;
    return p;
  }
  if (pid == 0) {
    setpgid(0, 0);
    int out = open((root / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((root / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    close(0);
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    execv(argv[0], argv.data());
    _exit(127);
  }
  setpgid(pid, pid);
  // The command is reaped only after its group is killed: until then its pid, and so the
  // group's id, cannot go to another process.
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (info.si_pid == pid) break;
    p.peak_kib = std::max(p.peak_kib, resident_kib(pid));
    p.timed_out = now_seconds() - start > timeout;
    p.over_memory = p.peak_kib > cap_kib;
    if (p.timed_out || p.over_memory) break;
    usleep(kTryPollMicroseconds);
  }
  p.seconds = now_seconds() - start;
  kill(-pid, SIGKILL);
  rusage usage{};
  while (wait4(pid, &p.status, 0, &usage) < 0 && errno == EINTR) {
  }
  p.peak_kib = std::max(p.peak_kib, static_cast<long>(usage.ru_maxrss));
  p.over_memory = p.over_memory || p.peak_kib > cap_kib;
  return p;
}

// A helper tool's exit status (the validator, the checker) and its first line of output.
int run_tool(const std::vector<std::string>& args, const fs::path& dir, std::string& said) {
  Process p = spawn(args, dir, dir / "tool.stdout", dir / "tool.stderr", kGeneratorTimeoutSeconds);
  said = read_file(dir / "tool.stdout");
  said = said.substr(0, said.find('\n'));
  if (!p.started || p.timed_out || !WIFEXITED(p.status)) return -1;
  return WEXITSTATUS(p.status);
}

// The verdict of one run and why: OK, WA, PE, TLE, MLE, RE or FAIL.
std::pair<std::string, std::string> try_one(const std::string& program, const TryManifest& m,
                                            const std::vector<std::string>& command,
                                            const TryInput& in, const TryOptions& o,
                                            TryProcess& p) {
  TempDir run;
  fs::path work = run.path / "work";
  fs::create_directory(work);
  fs::copy_file(in.input, work / (m.task + ".in"));
  p = run_watched(command, work, run.path, o.timeout, o.max_rss_kib);
  if (p.timed_out) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", o.timeout);
    return {"TLE", std::string("killed after ") + limit + " s"};
  }
  if (p.over_memory) return {"MLE", "peak memory above " + std::to_string(o.max_rss_kib / 1024) + " MiB"};
  if (WIFSIGNALED(p.status)) return {"RE", "killed by signal " + std::to_string(WTERMSIG(p.status))};
  if (WEXITSTATUS(p.status) != 0) return {"RE", "exit status " + std::to_string(WEXITSTATUS(p.status))};
  fs::path output = work / (m.task + ".out");
  std::error_code ec;
  if (!fs::is_regular_file(output, ec)) return {"PE", "wrote no " + m.task + ".out"};
  std::vector<std::string> args = {m.check, program, in.input.string(), output.string()};
  if (!in.answer.empty()) args.push_back(in.answer.string());
  std::string said;
  static const char* const kByExit[] = {"OK", "WA", "PE", "FAIL"};
  int status = run_tool(args, run.path, said);
  return {status >= 0 && status <= 3 ? kByExit[status] : "FAIL", said};
}

// One more run with this verdict; `failure` is kept when it is the first that is not OK.
void count_verdict(TryTally& tally, const std::string& verdict, const std::string& failure) {
  ++tally.runs;
  auto seen = std::find_if(tally.verdicts.begin(), tally.verdicts.end(),
                           [&](const auto& v) { return v.first == verdict; });
  if (seen == tally.verdicts.end()) {
    tally.verdicts.push_back({verdict, 1});
  } else {
    ++seen->second;
  }
  if (verdict != "OK" && tally.first_failure.empty()) tally.first_failure = failure;
}

void try_input(const std::string& program, const TryManifest& m,
               const std::vector<std::string>& command, const TryInput& in, const TryOptions& o,
               TryTally& tally) {
  TempDir scratch;
  std::string said;
  int inside = run_tool({m.validate, program, in.input.string()}, scratch.path, said);
  if (inside == 1) {
    ++tally.skipped;
    return;
  }
  TryProcess p;
  std::pair<std::string, std::string> verdict{"FAIL", "the validator could not read the input"};
  if (inside == 0) verdict = try_one(program, m, command, in, o, p);
  std::printf("%-56s %-4s %7.3f s %6ld MiB  %s\n", in.name.c_str(), verdict.first.c_str(),
              p.seconds, p.peak_kib / 1024, verdict.second.c_str());
  std::fflush(stdout);
  count_verdict(tally, verdict.first, in.name + ": " + verdict.first + "; reproduce with " + in.reproduce);
}

// The generated inputs of `rows` for seeds 1..seeds, each judged as it is made.
void try_generated(const std::string& program, const TryManifest& m,
                   const std::vector<std::string>& command, const char* kind,
                   const std::vector<std::vector<std::string>>& rows, unsigned long seeds,
                   const TryOptions& o, TryTally& tally) {
  TempDir scratch;
  for (const std::vector<std::string>& row : rows) {
    for (unsigned long seed = 1; seed <= seeds; ++seed) {
      std::string gen_profile_seed = row[0] + " " + row[1] + " " + std::to_string(seed);
      TryInput in{std::string(kind) + " " + fs::path(row[0]).filename().string() + " " + row[1] +
                      " " + std::to_string(seed),
                  generate(row[0], row[1], seed, scratch.path), "",
                  gen_profile_seed + " > " + m.task + ".in"};
      if (in.input.empty()) {
        std::printf("%-56s FAIL the generator failed: %s\n", in.name.c_str(), gen_profile_seed.c_str());
        count_verdict(tally, "FAIL", in.name + ": the generator failed: " + gen_profile_seed);
        continue;
      }
      try_input(program, m, command, in, o, tally);
    }
  }
}

std::vector<TryInput> case_inputs(const TryManifest& m) {
  std::vector<TryInput> inputs;
  for (const fs::path& dir : m.case_dirs) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".in") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      fs::path name = file.lexically_relative(m.source);
      if (name.empty() || *name.begin() == "..") name = file;
      inputs.push_back({name.replace_extension("").string(), file,
                        fs::path(file).replace_extension(".out"), file.string()});
    }
  }
  return inputs;
}

int command_try(int argc, char** argv) {
  TryOptions o;
  int i = 0;
  auto value = [&](const std::string& flag) -> std::string {
    if (i + 1 >= argc) fail_usage(flag + " needs a value");
    return argv[++i];
  };
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    std::string flag = argv[i];
    if (flag == "--timeout") {
      std::string text = value(flag);
      char* end = nullptr;
      o.timeout = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !(o.timeout > 0)) fail_usage("--timeout takes seconds above 0");
    } else if (flag == "--max-rss") {
      o.max_rss_kib = static_cast<long>(parse_count(value(flag), flag)) * 1024;
    } else if (flag == "--seeds") {
      o.seeds = parse_count(value(flag), flag);
    } else if (flag == "--large") {
      o.large = true;
    } else if (flag == "--no-cases") {
      o.cases = false;
    } else {
      fail_usage("unknown flag " + flag);
    }
  }
  if (argc - i < 2) return usage();
  std::string program = argv[i];
  std::vector<std::string> command(argv + i + 1, argv + argc);
  command[0] = resolve_command(command[0]);
  TryManifest m = read_try_manifest(program);

  TryTally tally;
  if (o.cases) {
    for (const TryInput& in : case_inputs(m)) try_input(program, m, command, in, o, tally);
  }
  try_generated(program, m, command, "stress", m.stress, o.seeds, o, tally);
  if (o.large) try_generated(program, m, command, "bench", m.bench, 1, o, tally);

  int ok = 0;
  std::string counts;
  for (const auto& v : tally.verdicts) {
    counts += ", " + std::to_string(v.second) + " " + v.first;
    if (v.first == "OK") ok = v.second;
  }
  std::printf("%s: %d run%s%s", program.c_str(), tally.runs, tally.runs == 1 ? "" : "s",
              counts.c_str());
  if (tally.skipped > 0) {
    std::printf("; %d input%s outside the data model not run", tally.skipped,
                tally.skipped == 1 ? "" : "s");
  }
  std::printf("\n");
  if (!tally.first_failure.empty()) std::printf("first failure: %s\n", tally.first_failure.c_str());
  return tally.runs > 0 && ok == tally.runs ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  struct sigaction action {};
  action.sa_handler = on_alarm;  // no SA_RESTART: the alarm interrupts wait4
  sigaction(SIGALRM, &action, nullptr);
  if (argc < 2) return usage();
  std::string command = argv[1];
  if (command == "run") return command_run(argc - 2, argv + 2);
  if (command == "stress") return command_stress(argc - 2, argv + 2);
  if (command == "bench") return command_bench(argc - 2, argv + 2);
  if (command == "scaling") return command_scaling(argc - 2, argv + 2);
  if (command == "try") return command_try(argc - 2, argv + 2);
  return usage();
}
