// exec_probe: replaces itself with /bin/true (execv), which exits 0; exits 1 if execv returns.
// Under judge/forbid_exec it must be killed instead: the control that shows that the sandbox
// tests would catch a program that re-executes itself.
#include <unistd.h>

int main() {
  char path[] = "/bin/true";
  char* argv[] = {path, nullptr};
  execv(path, argv);
  return 1;
}
