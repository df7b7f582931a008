// runner.cpp: the one place in the tools that starts a process (see runner.h).
//
// The run is watched without a busy wait: the judge waits on the report pipe of run_init, whose
// record comes the moment the program ends (a benchmark's wall time gains no polling delay), and
// when a CPU or memory cap is set the watch wakes every kPollMilliseconds to read the use of the
// run's processes from /proc. run_init is reaped only after the run is killed: until then its
// pid, and so the run's process group, cannot go to another process.
#include "runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files.h"
#include "run_report.h"

namespace judge {

namespace {

constexpr int kPollMilliseconds = 5;
// Of what a judged run printed, the part kept for its reason line.
constexpr std::size_t kPrintedKeptBytes = 64 * 1024;
// The descriptors run_init is given: its report to the judge, and the set-up's, closed at exec.
constexpr int kReportFd = 3, kSetupFd = 4;
// The wall-time cap of the run that finds whether a sandbox can be made.
constexpr double kSandboxProbeSeconds = 10;

volatile std::sig_atomic_t stop_signal = 0;

void on_termination(int signal) { stop_signal = signal; }

double seconds_of(const timeval& tv) {
  return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) * 1e-6;
}

// The text of a file of /proc, whole; empty once the process is gone.
std::string read_proc(const std::string& path) {
  std::string text;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char chunk[4096];
  for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
  close(fd);
  return text;
}

std::string proc_path(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The names in a folder of /proc that are numbers (the threads of a process, its descriptors).
std::vector<long> numbered_entries(const std::string& folder) {
  std::vector<long> numbers;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return numbers;
  for (dirent* entry; (entry = readdir(listing));) {
    char* end = nullptr;
    long number = std::strtol(entry->d_name, &end, 10);
    if (*end == '\0' && end != entry->d_name) numbers.push_back(number);
  }
  closedir(listing);
  return numbers;
}

// The children of every thread of `pid`, as this namespace numbers them.
std::vector<pid_t> children_of(pid_t pid) {
  std::vector<pid_t> children;
  const std::string tasks = proc_path(pid, "task");
  for (long thread : numbered_entries(tasks)) {
    const std::string text = read_proc(tasks + "/" + std::to_string(thread) + "/children");
    const char* cursor = text.c_str();
    for (char* end = nullptr;; cursor = end) {
      long child = std::strtol(cursor, &end, 10);
      if (end == cursor) break;
      children.push_back(static_cast<pid_t>(child));
    }
  }
  return children;
}

// The CPU time of `pid` (/proc/PID/stat's fields 14 to 17, after the command name, which may hold
// spaces, in parentheses): its threads', dead ones included, and its reaped children's; only the
// latter when `own` is false.
double cpu_seconds_of(pid_t pid, bool own) {
  const std::string text = read_proc(proc_path(pid, "stat"));
  const std::size_t close = text.rfind(')');
  unsigned long long user = 0, system = 0, children_user = 0, children_system = 0;
  if (close == std::string::npos ||
      std::sscanf(text.c_str() + close + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %llu %llu",
                  &user, &system, &children_user, &children_system) != 4) {
    return 0;
  }
  const unsigned long long ticks = children_user + children_system + (own ? user + system : 0);
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long resident_kib_in(const std::string& statm) {
  long pages = 0;
  if (std::sscanf(read_proc(statm).c_str(), "%*s %ld", &pages) != 1) return 0;
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

// The resident set of `pid` in KiB. A process whose first thread has ended reads 0 in its own
// statm while its other threads hold the memory: then one of theirs is read.
long resident_kib_of(pid_t pid) {
  long kib = resident_kib_in(proc_path(pid, "statm"));
  if (kib > 0) return kib;
  const std::string tasks = proc_path(pid, "task");
  for (long thread : numbered_entries(tasks)) {
    kib = resident_kib_in(tasks + "/" + std::to_string(thread) + "/statm");
    if (kib > 0) return kib;
  }
  return 0;
}

// The memory of the memory files (memfd) `pid` holds open, each counted once in `seen`: their
// pages are in no process's resident set until mapped.
long memfd_kib_of(pid_t pid, std::set<ino_t>& seen) {
  long kib = 0;
  const std::string fds = proc_path(pid, "fd");
  for (long fd : numbered_entries(fds)) {
    const std::string link = fds + "/" + std::to_string(fd);
    char target[16];
    ssize_t got = readlink(link.c_str(), target, sizeof target);
    if (got < 7 || std::memcmp(target, "/memfd:", 7) != 0) continue;
    struct stat info {};
    if (stat(link.c_str(), &info) == 0 && seen.insert(info.st_ino).second) kib += static_cast<long>(info.st_blocks / 2);
  }
  return kib;
}

// Every process under `init`, the processes that left their parents included (they are given to
// init, the reaper of the namespace, or the subreaper of the run outside one).
std::vector<pid_t> processes_under(pid_t init) {
  std::vector<pid_t> found = children_of(init);
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (pid_t child : children_of(found[i])) found.push_back(child);
  }
  return found;
}

struct Use {
  double cpu_seconds = 0;
  long memory_kib = 0;
};

// The use of the run's processes now: run_init's own left out, the CPU time of what it reaped in.
Use use_under(pid_t init) {
  Use use{cpu_seconds_of(init, false), 0};
  std::set<ino_t> memory_files;
  for (pid_t pid : processes_under(init)) {
    use.cpu_seconds += cpu_seconds_of(pid, true);
    use.memory_kib += resident_kib_of(pid) + memfd_kib_of(pid, memory_files);
  }
  return use;
}

// Closes every descriptor above `fd` (close_range on Linux 5.9 and later, else one by one).
void close_descriptors_above(int fd) {
#ifdef SYS_close_range
  if (syscall(SYS_close_range, static_cast<unsigned>(fd) + 1, ~0U, 0U) == 0) return;
#endif
  long most = sysconf(_SC_OPEN_MAX);
  for (long other = fd + 1; other < (most > 0 ? most : 1024); ++other) close(static_cast<int>(other));
}

// In the child: tells the parent through `setup` why the run could not start, and ends.
[[noreturn]] void child_fails(int setup, const std::string& why) {
  const std::string text = why + ": " + std::strerror(errno);
  (void)!write(setup, text.data(), text.size());
  _exit(126);
}

// Sets the limits of `limits` on `pid` (0: this process); false when one cannot be set.
bool set_limits(pid_t pid, const Rlimits& limits) {
  // The resources' type is the C library's own (an enum in glibc's C++).
  auto set = [pid](decltype(RLIMIT_STACK) resource, rlim_t soft, rlim_t hard) {
    rlimit limit{soft, hard};
    return soft == RLIM_INFINITY || prlimit(pid, resource, &limit, nullptr) == 0;
  };
  return set(RLIMIT_STACK, limits.stack_soft, limits.stack_hard) &&
         set(RLIMIT_AS, limits.address_space, limits.address_space) &&
         set(RLIMIT_NOFILE, limits.open_files, limits.open_files) &&
         set(RLIMIT_FSIZE, limits.file_size, limits.file_size);
}

// `fd` moved above the standard descriptors and 3 and 4, closed on exec.
int moved_up(int fd) {
  if (fd < 0) return fd;
  int high = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return high;
}

// The standard descriptors of a run, opened by the parent: a file opened for writing in the
// child's own mount namespace would keep its mount from being made read-only.
struct Files {
  int in = -1, out = -1, err = -1;
};

// In the child: the files, the view, the folder, the limits and the environment of `job`, then
// run_init with `argv`. `setup` is a close-on-exec pipe: text on it tells the parent that the
// set-up failed. `go` (sandboxed only) says that the parent has written the child's maps.
[[noreturn]] void start_child(const Job& job, char** argv, Files files, int report, int setup, int go) {
  int in = files.in, out = files.out, err = files.err;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  report = moved_up(report);
  setup = moved_up(setup);
  if (!job.sandbox) setpgid(0, 0);
  char byte = 0;
  if (job.sandbox && read(go, &byte, 1) != 1) child_fails(setup, "waiting for the run's maps");
  in = moved_up(in);
  out = moved_up(out);
  err = moved_up(err);
  if (job.sandbox) {
    if (const char* step = enter_view(*job.sandbox)) child_fails(setup, step);
  }
  if (chdir(job.dir.c_str()) != 0) child_fails(setup, "entering the run folder");
  if (in >= 0) {
    dup2(in, 0);
  } else {
    close(0);
  }
  if (dup2(out, 1) < 0 || dup2(err, 2) < 0 || dup2(report, kReportFd) < 0 ||
      dup3(setup, kSetupFd, O_CLOEXEC) < 0) {
    child_fails(setup, "placing the run's descriptors");
  }
  setup = kSetupFd;
  close_descriptors_above(kSetupFd);
  // In a sandbox no hard limit can be raised any more (that takes a capability outside it): a
  // stack limit given without its hard limit then fails where the judge's own hard one is lower.
  if (!set_limits(0, job.rlimits)) child_fails(setup, "setting a resource limit");
  if (!job.preload.empty()) {
    // A sanitizer runtime wants to be loaded first; the preloaded library needs none.
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    asan += (asan.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execv(argv[0], argv);
  child_fails(setup, std::string("starting ") + argv[0]);
}

// A child in the namespaces of a sandbox, or a plain fork: as fork, it returns 0 in the child.
pid_t new_process(bool sandboxed) {
  if (!sandboxed) return fork();
  return static_cast<pid_t>(syscall(SYS_clone, sandbox_clone_flags() | SIGCHLD, nullptr, nullptr, nullptr, nullptr));
}

// Waits until the program ends (its record read into `report`) or a cap of `caps` passes, or
// the judge is told to stop; returns the cap passed, if any.
Cap watch(pid_t init, int report_fd, const Caps& caps, double start, RunReport& report, bool& reported,
          Use& seen) {
  const bool polls = caps.cpu_seconds > 0 || caps.memory_kib > 0;
  for (;;) {
    double elapsed = now_seconds() - start;
    if (caps.wall_seconds > 0 && elapsed > caps.wall_seconds) return Cap::kWall;
    if (polls) {
      Use use = use_under(init);
      seen.memory_kib = std::max(seen.memory_kib, use.memory_kib);
      seen.cpu_seconds = std::max(seen.cpu_seconds, use.cpu_seconds);
      if (caps.memory_kib > 0 && seen.memory_kib > caps.memory_kib) return Cap::kMemory;
      if (caps.cpu_seconds > 0 && seen.cpu_seconds > caps.cpu_seconds) return Cap::kCpu;
    }
    if (stop_signal) return Cap::kNone;
    int wait = polls ? kPollMilliseconds : -1;
    if (caps.wall_seconds > 0) {
      int left = static_cast<int>((caps.wall_seconds - elapsed) * 1000) + 1;
      wait = wait < 0 ? left : std::min(wait, left);
    }
    pollfd ready{report_fd, POLLIN, 0};
    if (poll(&ready, 1, wait) > 0) {
      ssize_t got = read(report_fd, &report, sizeof report);
      reported = got == static_cast<ssize_t>(sizeof report);
      // A report, or run_init gone without one (it cannot be, but must not spin the watch).
      if (reported ? report.ended || report.exec_error : got <= 0) return Cap::kNone;
    }
  }
}

// Kills every process of the run: in a sandbox, process 1 of its namespace takes them all with
// it; else every process under run_init, round after round until run_init has reaped the last
// (one may fork as it is killed), and then run_init's process group. run_init goes last: the
// processes it holds would go to another reaper with it.
void kill_run(pid_t init, bool sandboxed) {
  if (!sandboxed) {
    for (std::vector<pid_t> left = processes_under(init); !left.empty(); left = processes_under(init)) {
      for (pid_t pid : left) kill(pid, SIGKILL);
      sched_yield();
    }
    kill(-init, SIGKILL);
  }
  kill(init, SIGKILL);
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

// The descriptors of one run on the judge's side, closed when it goes.
struct RunDescriptors {
  Files files;
  int report[2] = {-1, -1}, setup[2] = {-1, -1}, go[2] = {-1, -1};

  RunDescriptors() = default;
  RunDescriptors(const RunDescriptors&) = delete;
  RunDescriptors& operator=(const RunDescriptors&) = delete;
  ~RunDescriptors() {
    for (int* fd : {&report[0], &report[1], &setup[0], &setup[1], &go[0], &go[1]}) close_once(*fd);
    for (int* fd : {&files.in, &files.out, &files.err}) close_once(*fd);
  }
  static void close_once(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  // Once the child has its copies.
  void close_child_ends() {
    for (int* fd : {&report[1], &setup[1], &go[0], &files.in, &files.out, &files.err}) close_once(*fd);
  }
};

// The run's files and pipes; why they cannot be had, or empty.
std::string open_descriptors(const Job& job, RunDescriptors& d) {
  if (!job.stdin_path.empty()) d.files.in = open(job.stdin_path.c_str(), O_RDONLY | O_CLOEXEC);
  d.files.out = open(job.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  d.files.err = open(job.stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if ((!job.stdin_path.empty() && d.files.in < 0) || d.files.out < 0 || d.files.err < 0) {
    return std::string("cannot open the run's files: ") + std::strerror(errno);
  }
  if (pipe2(d.report, O_CLOEXEC) != 0 || pipe2(d.setup, O_CLOEXEC) != 0 || (job.sandbox && pipe2(d.go, O_CLOEXEC) != 0)) {
    return std::string("no pipe: ") + std::strerror(errno);
  }
  return "";
}

// Makes the run's first process, `init`, and waits until it runs run_init or says why it cannot:
// then returns why (`init` stays -1 when no process was made).
std::string start_run(const Job& job, char** argv, RunDescriptors& d, pid_t& init) {
  const bool sandboxed = job.sandbox.has_value();
  init = new_process(sandboxed);
  if (init == 0) start_child(job, argv, d.files, d.report[1], d.setup[1], d.go[0]);
  d.close_child_ends();
  if (init < 0) return std::string("no process: ") + std::strerror(errno);
  if (!sandboxed) setpgid(init, init);
  std::string why;
  if (sandboxed && write_id_maps(init, why)) (void)!write(d.go[1], "g", 1);
  RunDescriptors::close_once(d.go[1]);
  // The set-up's pipe closes at run_init's exec, or carries why the set-up failed.
  char text[512];
  ssize_t got = 0;
  while ((got = read(d.setup[0], text, sizeof text)) < 0 && errno == EINTR) {
  }
  if (got > 0 && why.empty()) why = std::string(text, static_cast<std::size_t>(got));
  return why;
}

// run_init beside this tool, found once.
const std::string& run_init_path() {
  static const std::string path = [] {
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    return ((ec ? fs::path() : self.parent_path()) / "run_init").string();
  }();
  return path;
}

// run_init's command line for `job`: run_init [--preload LIB] PROGRAM ARGS...
std::vector<std::string> run_init_words(const Job& job) {
  std::vector<std::string> words{run_init_path()};
  if (!job.preload.empty()) words.insert(words.end(), {"--preload", job.preload});
  words.insert(words.end(), job.argv.begin(), job.argv.end());
  return words;
}

}  // namespace

double now_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool Outcome::exited_zero() const { return started && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string Outcome::death() const {
  if (!started) return "could not start: " + not_started;
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "";
}

void stop_on_termination_signals() {
  struct sigaction action {};
  action.sa_handler = on_termination;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

Outcome run_job(const Job& job) {
  if (stop_signal) throw Stopped{stop_signal};
  std::vector<std::string> words = run_init_words(job);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Outcome outcome;
  RunDescriptors descriptors;
  const bool sandboxed = job.sandbox.has_value();
  const double start = now_seconds();
  pid_t init = -1;
  std::string why = open_descriptors(job, descriptors);
  if (why.empty()) why = start_run(job, argv.data(), descriptors, init);
  if (init < 0) {
    outcome.not_started = why;
    return outcome;
  }
  outcome.set_up = why.empty();
  RunReport record{};
  bool reported = false;
  Use seen;  // the most the watch saw
  if (outcome.set_up) outcome.cap = watch(init, descriptors.report[0], job.caps, start, record, reported, seen);
  outcome.peak_kib = seen.memory_kib;
  outcome.wall_seconds = now_seconds() - start;
  kill_run(init, sandboxed);
  int init_status = 0;
  rusage usage{};
  while (wait4(init, &init_status, 0, &usage) < 0 && errno == EINTR) {
  }
  outcome.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  if (reported && record.ended) {
    outcome.wall_seconds = record.wall_seconds;
    outcome.cpu_seconds = std::max(0.0, outcome.cpu_seconds - record.own_cpu_seconds);
  }
  // The processes killed with a sandbox's process 1 add nothing to what wait4 gives: the sum last
  // seen counts them.
  outcome.cpu_seconds = std::max(outcome.cpu_seconds, seen.cpu_seconds);
  if (reported && record.exec_error != 0) {
    why = "cannot execute " + job.argv.front() + ": " + std::strerror(record.exec_error);
  }
  // No record, no cap and no stop: the watch saw the report pipe close.
  if (!reported && why.empty() && outcome.cap == Cap::kNone && !stop_signal) {
    outcome.set_up = false;
    why = "the run's first process ended before it could start the program";
  }
  outcome.started = why.empty();
  outcome.not_started = why;
  // Killed at a cap, or by a stop, the program ended by the judge's SIGKILL.
  outcome.status = reported && record.ended ? record.status : SIGKILL;
  if (reported && record.ended) outcome.peak_kib = std::max(outcome.peak_kib, record.peak_kib);
  if (stop_signal) throw Stopped{stop_signal};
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

namespace {

// Copies the input file to file, so that the runner holds none of it in memory. Only a regular
// file is an input: a FIFO or a device could block the copy or never end.
void copy_input(const fs::path& input, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(input, ec)) throw std::runtime_error("the input " + input.string() + " is not a file");
  if (!fs::copy_file(input, to, ec)) {
    throw std::runtime_error("cannot copy the input " + input.string() + ": " + ec.message());
  }
}

std::string canonical_or_empty(const fs::path& path) {
  std::error_code ec;
  fs::path found = fs::canonical(path, ec);
  return ec ? std::string() : found.string();
}

// What a sandboxed run sees: the temporary folder and `setup.hidden` hidden, the run folder
// writable, and its command's files, its preload and run_init where they lie in those folders.
View view_of(const Setup& setup, const fs::path& work, const std::string& run_init) {
  View view;
  std::error_code ec;
  std::string temp = canonical_or_empty(fs::temp_directory_path(ec));
  if (!temp.empty() && temp != "/") view.hidden.push_back(temp);
  for (const fs::path& folder : setup.hidden) {
    std::string path = canonical_or_empty(folder);
    if (!path.empty()) view.hidden.push_back(path);
  }
  // A folder inside a hidden one is hidden with it (and gone once it is).
  std::vector<std::string> outermost;
  for (const std::string& folder : view.hidden) {
    auto inside = [&folder](const std::string& other) { return folder.compare(0, other.size() + 1, other + "/") == 0; };
    if (std::none_of(view.hidden.begin(), view.hidden.end(), inside)) outermost.push_back(folder);
  }
  view.hidden = outermost;
  std::vector<std::string> words = setup.command;
  words.insert(words.end(), {setup.loader, setup.preload, run_init});
  for (const std::string& word : words) {
    if (word.empty() || word[0] != '/') continue;
    std::string path = canonical_or_empty(word);
    if (!path.empty()) view.visible.push_back(path);
  }
  view.writable = canonical_or_empty(work);
  return view;
}

// What TASK.out is when it is not a regular file, as a reason says it.
std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The run's output at `path`, into `run`: moved to the setup's output_file, or read (at most the
// setup's output_read_bytes; whole, it is within the output limit). Opened without following a
// link or blocking on a FIFO.
void take_output(const fs::path& path, JudgedRun& run) {
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP) run.output_not_regular = "a symbolic link";
    if (errno != ENOENT && errno != ELOOP) run.output_not_regular = std::string("unreadable: ") + std::strerror(errno);
    return;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    run.output_not_regular = kind_of(info.st_mode);
    close(fd);
    return;
  }
  run.wrote_output = true;
  const std::uintmax_t limit = run.setup.output_limit_bytes;
  if (limit > 0 && static_cast<std::uintmax_t>(info.st_size) >= limit) run.output_limit_reached = true;
  if (!run.setup.output_file.empty()) {
    close(fd);
    std::error_code ec;
    fs::rename(path, run.setup.output_file, ec);
    if (ec) fs::copy_file(path, run.setup.output_file, fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("cannot keep the output in " + run.setup.output_file.string() + ": " + ec.message());
    return;
  }
  const std::uintmax_t most = run.setup.output_read_bytes > 0 ? run.setup.output_read_bytes : UINTMAX_MAX;
  std::string bytes;
  char chunk[1 << 16];
  for (ssize_t got; bytes.size() < most && (got = read(fd, chunk, sizeof chunk)) > 0;) {
    bytes.append(chunk, static_cast<std::size_t>(std::min<std::uintmax_t>(static_cast<std::uintmax_t>(got), most - bytes.size())));
  }
  close(fd);
  run.output = std::move(bytes);
}

}  // namespace

JudgedRun run_judged(const Setup& setup, const fs::path* input) {
  tools::TempDir root;
  fs::path work = root.path() / "work";
  fs::create_directory(work);
  const std::string in_name = setup.task + ".in", out_name = setup.task + ".out";
  if (input) copy_input(*input, work / in_name);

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
  if (setup.output_limit_bytes > 0 && job.rlimits.file_size == RLIM_INFINITY) {
    job.rlimits.file_size = static_cast<rlim_t>(setup.output_limit_bytes);
  }
  job.caps = setup.caps;
  if (setup.sandboxed) job.sandbox = view_of(setup, work, run_init_path());

  JudgedRun run;
  run.setup = setup;
  run.outcome = run_job(job);
  run.stderr_text = read_prefix(job.stderr_path, kPrintedKeptBytes);
  std::error_code ec;
  for (const fs::path& capture : {job.stdout_path, job.stderr_path}) {
    const std::uintmax_t size = fs::file_size(capture, ec);
    if (!ec && setup.output_limit_bytes > 0 && size >= setup.output_limit_bytes) run.output_limit_reached = true;
  }
  if (setup.stdio) {
    take_output(job.stdout_path, run);
  } else {
    run.stdout_text = read_prefix(job.stdout_path, kPrintedKeptBytes);
    take_output(work / out_name, run);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(work, ec)) {
    std::string name = entry.path().filename().string();
    if ((name == out_name && !setup.stdio) || (name == in_name && input)) continue;
    run.stray_files.push_back(name);
  }
  std::sort(run.stray_files.begin(), run.stray_files.end());
  return run;
}

const std::string& sandbox_unavailable() {
  // A sandboxed run of a program that cannot be executed: its set-up, up to run_init, is all
  // that is tried.
  static const std::string why = [] {
    tools::TempDir scratch("sandbox");
    Job job;
    job.argv = {"/"};
    job.dir = scratch.path();
    job.stdout_path = job.stderr_path = scratch.path() / "printed";
    job.caps.wall_seconds = kSandboxProbeSeconds;
    job.sandbox = View{{canonical_or_empty(scratch.path().parent_path())}, {canonical_or_empty(run_init_path())},
                       canonical_or_empty(scratch.path())};
    Outcome outcome = run_job(job);
    return outcome.set_up ? std::string() : outcome.not_started;
  }();
  return why;
}

}  // namespace judge
