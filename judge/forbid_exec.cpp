// forbid_exec: a library to preload (LD_PRELOAD) into a program so that it runs as under a
// strict judge's sandbox: a seccomp filter, installed before main, kills the process the moment
// it calls execve or execveat. Linux only (x86-64 and AArch64), like the sandboxes it stands for.
#include <cstddef>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__x86_64__)
#define FORBID_EXEC_ARCH AUDIT_ARCH_X86_64
#elif defined(__aarch64__)
#define FORBID_EXEC_ARCH AUDIT_ARCH_AARCH64
#else
#error "forbid_exec knows the system call numbers of x86-64 and AArch64 only"
#endif

namespace {

constexpr unsigned kArchOffset = offsetof(seccomp_data, arch);
constexpr unsigned kNumberOffset = offsetof(seccomp_data, nr);

__attribute__((constructor)) void forbid_exec() {
  // Another architecture's calls would carry other numbers: those are killed too.
  static sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kArchOffset),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, FORBID_EXEC_ARCH, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumberOffset),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_execve, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_execveat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
  };
  static sock_fprog program = {sizeof filter / sizeof filter[0], filter};
  // Without the filter the test would prove nothing: a failure here kills the process as well.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    _exit(126);
  }
}

}  // namespace
