// runner.cpp: the one place in the tools that starts a process (see runner.h).
//
// The run is watched without a busy wait: SIGCHLD is blocked and taken with sigtimedwait, so the
// end of the program is seen at once (a benchmark's wall time gains no polling delay), and when a
// CPU or memory cap is set the watch wakes every kPollMilliseconds to read the program's use from
// /proc. The program is reaped only after its group is killed: until then its pid, and so the
// group's id, cannot go to another process.
#include "runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"

// glibc's malloc takes mallopt; AddressSanitizer's allocator stands in for it and refuses every
// mallopt (its figures are its own anyway), so there the threshold is left alone.
#if defined(__SANITIZE_ADDRESS__)
#define RUNNER_GLIBC_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNNER_GLIBC_MALLOC 0
#endif
#endif
#if !defined(RUNNER_GLIBC_MALLOC) && defined(__GLIBC__)
#define RUNNER_GLIBC_MALLOC 1
#include <malloc.h>
#endif
#ifndef RUNNER_GLIBC_MALLOC
#define RUNNER_GLIBC_MALLOC 0
#endif

namespace judge {

namespace {

constexpr long kPollMilliseconds = 5;
#if RUNNER_GLIBC_MALLOC
// Blocks from this size up get a mapping of their own (glibc's default threshold).
constexpr int kOwnMappingBytes = 128 * 1024;
#endif
// Of what a judged run printed, the part kept for its reason line.
constexpr std::size_t kPrintedKeptBytes = 64 * 1024;

double seconds_of(const timeval& tv) {
  return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
}

// The text of /proc/PID/NAME, at most what fits in `text` (a NUL ends it); empty once the
// process is gone. Read with plain system calls: the watch reads it every kPollMilliseconds.
void read_proc(pid_t pid, const char* name, char (&text)[1024]) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/%s", static_cast<int>(pid), name);
  text[0] = '\0';
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ssize_t got = read(fd, text, sizeof text - 1);
  close(fd);
  text[got > 0 ? got : 0] = '\0';
}

// The resident set of `pid` now, in KiB (/proc/PID/statm's second field, in pages).
long resident_kib(pid_t pid) {
  char text[1024];
  read_proc(pid, "statm", text);
  long pages = 0;
  if (std::sscanf(text, "%*s %ld", &pages) != 1) return 0;
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

// The CPU time of `pid` and of the children it has reaped, in seconds (/proc/PID/stat's fields
// 14 to 17, after the command name, which may hold spaces, in parentheses).
double cpu_seconds_of(pid_t pid) {
  char text[1024];
  read_proc(pid, "stat", text);
  const char* close = std::strrchr(text, ')');
  unsigned long long user = 0, system = 0, children_user = 0, children_system = 0;
  if (!close || std::sscanf(close + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu",
                            &user, &system, &children_user, &children_system) != 4) {
    return 0;
  }
  return static_cast<double>(user + system + children_user + children_system) /
         static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Closes every descriptor above `fd` (close_range on Linux 5.9 and later, else one by one).
void close_descriptors_above(int fd) {
#ifdef SYS_close_range
  if (syscall(SYS_close_range, static_cast<unsigned>(fd) + 1, ~0U, 0U) == 0) return;
#endif
  long most = sysconf(_SC_OPEN_MAX);
  for (long other = fd + 1; other < (most > 0 ? most : 1024); ++other) close(static_cast<int>(other));
}

// In the child: tells the parent through `report` why the run could not start ('S' its set-up,
// 'E' the exec), and ends.
[[noreturn]] void child_fails(int report, char code) {
  (void)!write(report, &code, 1);
  _exit(code == 'E' ? 127 : 126);
}

void set_limit(int resource, rlim_t soft, rlim_t hard, int report) {
  rlimit limit{soft, hard};
  if (setrlimit(resource, &limit) != 0) child_fails(report, 'S');
}

// In the child: the files, the folder, the limits and the environment of `job`, then exec.
// `report` is a close-on-exec pipe: a byte on it tells the parent that the set-up failed.
[[noreturn]] void start_child(const Job& job, char** argv, const sigset_t& old_mask, int report) {
  setpgid(0, 0);
  auto fail = [&report](char code) { child_fails(report, code); };
  int in = job.stdin_path.empty() ? -1 : open(job.stdin_path.c_str(), O_RDONLY);
  int out = open(job.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int err = open(job.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if ((!job.stdin_path.empty() && in < 0) || out < 0 || err < 0) fail('S');
  if (chdir(job.dir.c_str()) != 0) fail('S');
  if (in >= 0) {
    dup2(in, 0);
  } else {
    close(0);
  }
  dup2(out, 1);
  dup2(err, 2);
  // The report pipe moves to descriptor 3, still closed on exec; every other one above 2 goes.
  if (report != 3) {
    if (dup3(report, 3, O_CLOEXEC) < 0) fail('S');
    report = 3;
  }
  close_descriptors_above(3);
  const Rlimits& r = job.rlimits;
  if (r.stack_soft != RLIM_INFINITY) set_limit(RLIMIT_STACK, r.stack_soft, r.stack_hard, report);
  if (r.address_space != RLIM_INFINITY) set_limit(RLIMIT_AS, r.address_space, r.address_space, report);
  if (r.open_files != RLIM_INFINITY) set_limit(RLIMIT_NOFILE, r.open_files, r.open_files, report);
  if (!job.preload.empty()) {
    setenv("LD_PRELOAD", job.preload.c_str(), 1);
    // A sanitizer runtime wants to be loaded first; the preloaded library needs none.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
  }
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  execv(argv[0], argv);
  child_fails(report, 'E');
}

// Whether `pid` has exited (without reaping it).
bool has_exited(pid_t pid) {
  siginfo_t info{};
  for (;;) {
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0) {
      return info.si_pid == pid;
    }
    if (errno != EINTR) return true;
  }
}

// Waits until `pid` exits or a cap of `caps` passes; returns the cap passed, if any.
Cap watch(pid_t pid, const Caps& caps, double start, const sigset_t& child_signal, long& peak_kib) {
  const bool polls = caps.cpu_seconds > 0 || caps.memory_kib > 0;
  for (;;) {
    if (has_exited(pid)) return Cap::kNone;
    double elapsed = now_seconds() - start;
    if (caps.wall_seconds > 0 && elapsed > caps.wall_seconds) return Cap::kWall;
    if (caps.memory_kib > 0) {
      peak_kib = std::max(peak_kib, resident_kib(pid));
      if (peak_kib > caps.memory_kib) return Cap::kMemory;
    }
    if (caps.cpu_seconds > 0 && cpu_seconds_of(pid) > caps.cpu_seconds) return Cap::kCpu;
    double wait = polls ? kPollMilliseconds * 1e-3 : 3600;
    if (caps.wall_seconds > 0) wait = std::min(wait, caps.wall_seconds - elapsed + 1e-3);
    timespec timeout{static_cast<time_t>(wait), static_cast<long>((wait - static_cast<double>(static_cast<time_t>(wait))) * 1e9)};
    sigtimedwait(&child_signal, nullptr, &timeout);
  }
}

// At most `limit` bytes of the file.
std::string read_prefix(const fs::path& path, std::size_t limit) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char chunk[4096];
  std::size_t got = 0;
  while (bytes.size() < limit && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.append(chunk, std::min(got, limit - bytes.size()));
  }
  std::fclose(file);
  return bytes;
}

}  // namespace

double now_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool Outcome::exited_zero() const { return started && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string Outcome::death() const {
  if (!started) return "could not start";
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

Outcome run_job(const Job& job) {
  std::vector<char*> argv;
  for (const std::string& arg : job.argv) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  sigset_t child_signal, old_mask;
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child_signal, &old_mask);
  int report[2];
  Outcome outcome;
  if (pipe2(report, O_CLOEXEC) != 0) {
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    return outcome;
  }
#if RUNNER_GLIBC_MALLOC
  // The child's peak resident set counts the pages it shares with the runner until exec, so the
  // runner keeps no freed memory: with a fixed threshold (glibc raises it as large blocks are
  // freed) every large block, a program's output say, is mapped alone and unmapped when freed.
  static const bool threshold_fixed = mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes) == 1;
  if (!threshold_fixed) {
    std::fprintf(stderr, "judge: malloc's mmap threshold cannot be fixed, so a run's peak memory "
                         "would count the judge's freed pages\n");
    std::exit(2);
  }
#endif
  double start = now_seconds();
  pid_t pid = fork();
  if (pid == 0) start_child(job, argv.data(), old_mask, report[1]);
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    return outcome;
  }
  setpgid(pid, pid);
  char code = 0;
  ssize_t got = 0;
  while ((got = read(report[0], &code, 1)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  outcome.started = got <= 0 || code == 'E';

  outcome.cap = watch(pid, job.caps, start, child_signal, outcome.peak_kib);
  outcome.wall_seconds = now_seconds() - start;
  kill(-pid, SIGKILL);
  rusage usage{};
  while (wait4(pid, &outcome.status, 0, &usage) < 0 && errno == EINTR) {
  }
  sigprocmask(SIG_SETMASK, &old_mask, nullptr);
  outcome.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  outcome.peak_kib = std::max(outcome.peak_kib, static_cast<long>(usage.ru_maxrss));
  return outcome;
}

Outcome run_tool(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& stdout_path,
                 double wall_seconds) {
  Job job;
  job.argv = argv;
  job.dir = dir;
  job.stdout_path = stdout_path;
  job.stderr_path = fs::path(stdout_path).concat(".stderr");
  job.caps.wall_seconds = wall_seconds;
  return run_job(job);
}

JudgedRun run_judged(const Setup& setup, const fs::path* input) {
  tools::TempDir root;
  fs::path work = root.path() / "work";
  fs::create_directory(work);
  const std::string in_name = setup.task + ".in", out_name = setup.task + ".out";
  if (input) fs::copy_file(*input, work / in_name);

  Job job;
  auto as_path = [](const std::string& word) {
    return word.find('/') == std::string::npos ? word : fs::absolute(word).string();
  };
  if (!setup.loader.empty()) job.argv.push_back(as_path(setup.loader));
  for (const std::string& word : setup.command) job.argv.push_back(word);
  job.argv[setup.loader.empty() ? 0 : 1] = as_path(job.argv[setup.loader.empty() ? 0 : 1]);
  job.dir = work;
  if (setup.stdio && input) job.stdin_path = work / in_name;
  job.stdout_path = root.path() / "stdout";
  job.stderr_path = root.path() / "stderr";
  job.preload = setup.preload;
  job.rlimits = setup.rlimits;
  job.caps = setup.caps;

  JudgedRun run;
  run.setup = setup;
  run.outcome = run_job(job);
  run.stderr_text = read_prefix(job.stderr_path, kPrintedKeptBytes);
  if (setup.stdio) {
    run.output = tools::read_file(job.stdout_path);
  } else {
    run.stdout_text = read_prefix(job.stdout_path, kPrintedKeptBytes);
  }
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(work, ec)) {
    std::string name = entry.path().filename().string();
    if (name == out_name && entry.is_regular_file() && !setup.stdio) {
      run.output = tools::read_file(entry.path());
    } else if (name != in_name || !input) {
      run.stray_files.push_back(name);
    }
  }
  std::sort(run.stray_files.begin(), run.stray_files.end());
  return run;
}

}  // namespace judge
