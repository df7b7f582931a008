// judge: runs the task programs the way a judge does, for the tests and the benchmarks.
//
//   judge run [--expect FILE] [--no-input] [--timeout SEC] [--max-rss MIB] PROGRAM TASK [INPUT]
//   judge stress TASK FIRST LAST GENERATOR PROFILE PROGRAM...
//   judge bench MANIFEST [RUNS]
//
// Every run happens in a fresh temporary directory that holds only TASK.in (a copy of INPUT),
// with no arguments, standard input closed and standard output and error captured. A run is
// clean when the program exits 0 within the time limit, prints nothing, and leaves no file
// besides TASK.in and TASK.out. `run` also checks the peak memory and, with --expect, that
// TASK.out equals FILE byte for byte. `stress` feeds the input `GENERATOR PROFILE SEED` prints
// to every program and stops at the first seed where a run is not clean or the outputs differ;
// STRESS_SEEDS=N in the environment runs N seeds from FIRST instead of FIRST..LAST. `bench`
// reads the rows that the build wrote (see cmake/programs.cmake) and prints a Markdown table.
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
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

// Starts argv[0] in `dir` with standard input closed and standard output and error written to
// the given files; kills it after `timeout` seconds (0: no limit).
Process spawn(const std::vector<std::string>& args, const fs::path& dir, const fs::path& out_path,
              const fs::path& err_path, unsigned timeout) {
  std::vector<char*> argv;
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
               unsigned timeout) {
  fs::path root = make_temp_dir();
  fs::path work = root / "work";
  fs::create_directory(work);
  std::string in_name = task + ".in";
  std::string out_name = task + ".out";
  if (input) fs::copy_file(*input, work / in_name);

  Run run;
  run.process = spawn({fs::absolute(program).string()}, work, root / "stdout", root / "stderr",
                      timeout);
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
      "usage: judge run [--expect FILE] [--no-input] [--timeout SEC] [--max-rss MIB] PROGRAM TASK "
      "[INPUT]\n"
      "       judge stress TASK FIRST LAST GENERATOR PROFILE PROGRAM...\n"
      "       judge bench MANIFEST [RUNS]\n",
      stderr);
  return 2;
}

int command_run(int argc, char** argv) {
  std::string expect;
  bool no_input = false;
  unsigned timeout = 60;
  long max_rss_kib = 0;
  int i = 0;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    std::string flag = argv[i];
    if (flag == "--no-input") {
      no_input = true;
    } else if (i + 1 < argc && flag == "--expect") {
      expect = argv[++i];
    } else if (i + 1 < argc && flag == "--timeout") {
      timeout = static_cast<unsigned>(std::stoul(argv[++i]));
    } else if (i + 1 < argc && flag == "--max-rss") {
      max_rss_kib = std::stol(argv[++i]) * 1024;
    } else {
      return usage();
    }
  }
  if (argc - i != (no_input ? 2 : 3)) return usage();
  std::string program = argv[i], task = argv[i + 1];
  fs::path input = no_input ? fs::path() : fs::path(argv[i + 2]);

  Run run = run_judged(program, task, no_input ? nullptr : &input, timeout);
  std::string why = fault(run, max_rss_kib);
  if (why.empty() && !expect.empty()) {
    std::string want = read_file(expect);
    if (!run.has_output) {
      why = "wrote no " + task + ".out";
    } else if (run.output != want) {
      why = "wrong output, " + first_difference(want, run.output);
    }
  }
  if (!why.empty()) {
    std::printf("FAIL %s: %s\n", program.c_str(), why.c_str());
    return 1;
  }
  std::printf("ok %s (%.3f s, %ld MiB)\n", program.c_str(), run.process.seconds,
              run.process.max_rss_kib / 1024);
  return 0;
}

// Runs the generator for one seed in `dir`, writing the input to dir/input, which it returns;
// an empty path when the generator fails.
fs::path generate(const std::string& generator, const std::string& profile, unsigned long seed,
                  const fs::path& dir) {
  fs::path input = dir / "input";
  Process p = spawn({fs::absolute(generator).string(), profile, std::to_string(seed)}, dir, input,
                    dir / "stderr", 600);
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
      Run run = run_judged(programs[j], task, &input, 60);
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
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  std::ifstream manifest(argv[0]);
  std::printf("| program | input | median ms | IO floor ms | ratio | peak MiB | ns per unit |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|\n");
  TempDir scratch;
  std::string line, cached_key;
  fs::path input;
  while (std::getline(manifest, line)) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() != 8) continue;
    int row_runs = std::stoi(f[7]) > 0 ? std::min(runs, std::stoi(f[7])) : runs;
    const std::string &task = f[0], &generator = f[1], &profile = f[2], &floor = f[3];
    double units = std::stod(f[4]);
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
    for (int r = 0; r < row_runs; ++r) ratios.push_back(program_time.seconds[r] / floor_time.seconds[r]);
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
  return usage();
}
