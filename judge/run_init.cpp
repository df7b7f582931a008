// run_init [--preload LIB] PROGRAM ARGS...: the first process of every run the runner makes
// (runner.cpp), which starts PROGRAM as its child and reports how it ended.
//
// It is a program of its own, exec'd by the runner's child, so that the run is forked from a
// small image: the peak resident set that the kernel keeps for a process (ru_maxrss) starts
// from the image it was forked from, and a fork of the judge would carry the judge's pages.
// In a sandbox it is process 1 of the run's PID namespace: when the judge kills it, the kernel
// kills every process of the run. Outside one it is their subreaper, so that a process whose
// parent ends stays under it, where the judge finds it. It reaps every process that is left to
// it, so that their CPU time adds to its children's, which the judge reads with its own wait4.
//
// Descriptor 3 is the report to the judge: one RunReport, written when PROGRAM ends (exec failing
// included). After it, run_init reaps what is left and then waits to be killed; it never exits
// by itself, so the judge alone decides when the run's processes go.
//
// It uses no C++ library and is built without sanitizers: it must stay small, and run under any
// limits the run is given (an address-space limit, a few descriptors).
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run_report.h"

namespace {

constexpr int kReportFd = 3;

void report(const judge::RunReport& r) {
  while (write(kReportFd, &r, sizeof r) < 0 && errno == EINTR) {
  }
}

// The errno of the program's exec, set by the child of vfork, which shares this memory until it
// execs: no pipe for it, so that a run limited to four descriptors still starts.
volatile int exec_error = 0;

// In the child of vfork: PROGRAM, or its exec's errno and exit status 127.
[[noreturn]] void start_program(char** argv, const sigset_t& mask) {
  close(kReportFd);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  execv(argv[0], argv);
  exec_error = errno;
  _exit(127);
}

// Starts PROGRAM, LD_PRELOAD set for it alone (in this process's environment, it takes effect
// only at the program's exec); its pid, or -1, and the errno of its fork or exec in `error`.
pid_t spawn(char** argv, const char* preload, const sigset_t& mask, int& error) {
  if (preload) setenv("LD_PRELOAD", preload, 1);
  const pid_t program = vfork();
  if (program == 0) start_program(argv, mask);
  error = program < 0 ? errno : exec_error;
  return program;
}

void on_child(int) {}

double now_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double own_cpu_seconds() {
  rusage own{};
  getrusage(RUSAGE_SELF, &own);
  return static_cast<double>(own.ru_utime.tv_sec + own.ru_stime.tv_sec) +
         static_cast<double>(own.ru_utime.tv_usec + own.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const char* preload = nullptr;
  if (argc > 2 && std::strcmp(argv[1], "--preload") == 0) {
    preload = argv[2];
    first = 3;
  }
  // SIGCHLD is taken only inside sigsuspend, so that no child's end is missed between a look
  // for ended children and the wait for the next one.
  sigset_t child_signal, old_mask;
  sigemptyset(&child_signal);
  sigaddset(&child_signal, SIGCHLD);
  sigprocmask(SIG_BLOCK, &child_signal, &old_mask);
  sigset_t waiting = old_mask;
  sigdelset(&waiting, SIGCHLD);
  struct sigaction action {};
  action.sa_handler = on_child;
  sigaction(SIGCHLD, &action, nullptr);

  prctl(PR_SET_CHILD_SUBREAPER, 1);

  judge::RunReport r{};
  double start = 0;
  pid_t program = -1;
  if (first >= argc) {
    r.exec_error = EINVAL;
  } else {
    start = now_seconds();
    program = spawn(argv + first, preload, old_mask, r.exec_error);
  }
  if (program < 0) report(r);
  for (;;) {
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(-1, &status, WNOHANG, &usage);
    if (ended == program) {
      r.wall_seconds = now_seconds() - start;
      r.ended = 1;
      r.status = status;
      r.peak_kib = usage.ru_maxrss;
      r.own_cpu_seconds = own_cpu_seconds();
      report(r);
    }
    if (ended <= 0) sigsuspend(&waiting);
  }
}
