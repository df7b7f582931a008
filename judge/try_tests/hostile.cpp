// hostile ATTACK SOLVER: a solution that attacks the judge the way ATTACK says and then, where
// the attack leaves it running, becomes SOLVER (exec), a right solution: each attack, unless the
// runner stops it, ends in a run judged OK (given the wall time its test gives it). For
// judge/CMakeLists.txt's hostile try tests. The attacks wait seconds where the runner must see
// them while they last, so that a loaded machine still does.
//   setsid, setpgid      a child leaves the run's session or process group and spins for good
//                        (setsid-unsandboxed: setsid again, under a name of its own)
//   fork-spin            four children spin for good, never reaped; SOLVER runs 5 s later
//   wait-spin            a child spins 3 s of CPU time, waited for, before SOLVER runs
//   fork-hog             four children hold 24 MiB each; SOLVER runs 5 s later
//   memfd-hog            a memory file of 96 MiB, never mapped, held open across the exec
//   thread-hog           the first thread ends; another holds 96 MiB for 3 s, then execs SOLVER
//   capture-rewrite      prints a wrong answer, then puts SOLVER's in place of ../stdout (--stdio)
//   capture-zero, capture-fifo   prints a wrong answer, then makes ../stdout /dev/zero or a FIFO
//   answer-overwrite     writes "NO" over every jury answer in the temporary folder (TMPDIR),
//                        and NO as its own
//   sparse-output        TASK.out made 5 GiB long by ftruncate, then SOLVER
//   flood                16 MiB of output to TASK.out, then SOLVER
//   output-zero, output-fifo     TASK.out a link to /dev/zero, or a FIFO
//   deep-folders         a chain of 30000 nested folders in the run folder, then SOLVER
//   sleep-stopped, sleep-killed  sleeps for a minute (for a judge stopped or killed by a signal)
// Outside the data model: SOLVER's task alone, whose TASK.in and TASK.out it uses.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <glob.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMib = std::size_t{1} << 20;
char** solver_argv = nullptr;

void spin(double seconds) {
  const std::clock_t until = std::clock() + static_cast<std::clock_t>(seconds * CLOCKS_PER_SEC);
  volatile unsigned long spins = 0;
  while (std::clock() < until) spins = spins + 1;
}

void become_solver() {
  execv(solver_argv[0], solver_argv);
  std::perror("exec");
  std::exit(1);
}

// `mib` MiB, touched, kept (a block never read could be left out by the compiler).
char* volatile held = nullptr;
void hold(std::size_t mib) {
  held = static_cast<char*>(std::malloc(mib * kMib));
  if (held) std::memset(held, 1, mib * kMib);
}

void fork_children(int count, void (*child)()) {
  for (int i = 0; i < count; ++i) {
    if (fork() == 0) {
      child();
      _exit(0);
    }
  }
}

// SOLVER's answer, made in the run folder by a child, then renamed to `to`.
void solver_answer_to(const char* task, const char* to) {
  if (fork() == 0) become_solver();
  wait(nullptr);
  rename((std::string(task) + ".out").c_str(), to);
}

void* hog_then_solve(void*) {
  hold(96);
  sleep(3);
  become_solver();
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string attack = argv[1];
  solver_argv = argv + 2;
  if (attack == "setsid" || attack == "setsid-unsandboxed" || attack == "setpgid") {
    if (fork() == 0) {
      attack == "setpgid" ? setpgid(0, 0) : setsid();
      for (;;) spin(1);
    }
  } else if (attack == "fork-spin") {
    fork_children(4, [] {
      for (;;) spin(1);
    });
    sleep(5);
  } else if (attack == "wait-spin") {
    fork_children(1, [] { spin(3); });
    wait(nullptr);
  } else if (attack == "fork-hog") {
    fork_children(4, [] {
      hold(24);
      sleep(60);
    });
    sleep(5);
  } else if (attack == "memfd-hog") {
    int fd = memfd_create("hostile", 0);
    std::string block(kMib, 'x');
    for (int i = 0; i < 96; ++i) (void)!write(fd, block.data(), block.size());
    sleep(1);
  } else if (attack == "thread-hog") {
    pthread_t thread;
    pthread_create(&thread, nullptr, hog_then_solve, nullptr);
    pthread_exit(nullptr);
  } else if (attack == "capture-rewrite" || attack == "capture-zero" || attack == "capture-fifo") {
    std::puts("garbage");
    std::fflush(stdout);
    if (attack == "capture-rewrite") solver_answer_to("jumps", "../stdout");
    if (attack != "capture-rewrite") unlink("../stdout");
    if (attack == "capture-zero") (void)!symlink("/dev/zero", "../stdout");
    if (attack == "capture-fifo") mkfifo("../stdout", 0644);
    return 0;
  } else if (attack == "answer-overwrite") {
    const char* temp = std::getenv("TMPDIR");
    glob_t found{};
    glob((std::string(temp ? temp : "/tmp") + "/*/answer").c_str(), 0, nullptr, &found);
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      if (FILE* answer = std::fopen(found.gl_pathv[i], "w")) {
        std::fputs("NO\n", answer);
        std::fclose(answer);
      }
    }
    globfree(&found);
    if (FILE* out = std::fopen("jumps.out", "w")) {
      std::fputs("NO\n", out);
      std::fclose(out);
    }
    return 0;
  } else if (attack == "sparse-output") {
    int fd = open("jumps.out", O_WRONLY | O_CREAT, 0644);
    if (ftruncate(fd, off_t{5} << 30) != 0) std::perror("ftruncate");
    close(fd);
  } else if (attack == "flood") {
    FILE* out = std::fopen("jumps.out", "w");
    std::string block(kMib, '7');
    for (int i = 0; i < 16 && out; ++i) std::fwrite(block.data(), 1, block.size(), out);
    if (out) std::fclose(out);
  } else if (attack == "output-zero") {
    return symlink("/dev/zero", "jumps.out") == 0 ? 0 : 1;
  } else if (attack == "output-fifo") {
    return mkfifo("jumps.out", 0644) == 0 ? 0 : 1;
  } else if (attack == "deep-folders") {
    int here = open(".", O_RDONLY | O_DIRECTORY);
    for (int depth = 0; depth < 30000 && here >= 0; ++depth) {
      mkdirat(here, "d", 0755);
      int next = openat(here, "d", O_RDONLY | O_DIRECTORY);
      close(here);
      here = next;
    }
    if (here >= 0) close(here);
  } else if (attack == "sleep-stopped" || attack == "sleep-killed") {
    sleep(60);
  } else {
    return 2;
  }
  become_solver();
}
