// sandbox.cpp: the namespaces of a sandboxed run (see sandbox.h).
#include "sandbox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// mount_setattr (Linux 5.12) has no wrapper in every C library; its structure and flags are the
// kernel's ABI.
#ifndef AT_RECURSIVE
#define AT_RECURSIVE 0x8000
#endif

namespace judge {

namespace {

struct MountAttributes {
  unsigned long long set, clear, propagation, userns_fd;
};
constexpr unsigned long long kReadOnly = 0x1, kNoSetuid = 0x2;

int mount_setattr(const char* path, unsigned flags, unsigned long long set, unsigned long long clear) {
#ifdef SYS_mount_setattr
  MountAttributes attributes{set, clear, 0, 0};
  return static_cast<int>(syscall(SYS_mount_setattr, AT_FDCWD, path, flags, &attributes, sizeof attributes));
#else
  (void)path, (void)flags, (void)set, (void)clear;
  errno = ENOSYS;
  return -1;
#endif
}

bool write_text(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(fd) == 0 && written;
}

bool is_under(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
         (folder.back() == '/' || path[folder.size()] == '/');
}

// A mount point at `path` inside a fresh tmpfs: its folders made, then a folder or an empty file.
bool make_mount_point(const std::string& path, bool folder) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  if (folder) return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  return fd >= 0 && close(fd) == 0;
}

// Binds what `fd` (opened before the hiding) names onto `path`, making the mount point first
// when `path` lies in a hidden folder.
bool bind_back(int fd, const std::string& path, const std::vector<std::string>& hidden) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  bool under_hidden = false;
  for (const std::string& folder : hidden) under_hidden = under_hidden || is_under(path, folder);
  if (under_hidden && !make_mount_point(path, S_ISDIR(info.st_mode))) return false;
  const std::string source = "/proc/self/fd/" + std::to_string(fd);
  return mount(source.c_str(), path.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0;
}

// Every capability gone, for this process and whatever it execs: root inside the namespace no
// longer gains them at exec, and none can be raised again.
bool drop_privileges() {
  const unsigned long locked = SECBIT_NOROOT | SECBIT_NOROOT_LOCKED | SECBIT_NO_SETUID_FIXUP |
                               SECBIT_NO_SETUID_FIXUP_LOCKED | SECBIT_KEEP_CAPS_LOCKED;
  if (prctl(PR_SET_SECUREBITS, locked, 0, 0, 0) != 0) return false;
  for (unsigned long cap = 0; prctl(PR_CAPBSET_READ, cap, 0, 0, 0) >= 0; ++cap) {
    if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
  }
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[2]{};
  if (syscall(SYS_capset, &header, none) != 0) return false;
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

}  // namespace

int sandbox_clone_flags() { return CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS | CLONE_NEWNET | CLONE_NEWIPC; }

bool write_id_maps(pid_t child, std::string& why) {
  const std::string proc = "/proc/" + std::to_string(child) + "/";
  if (!write_text(proc + "uid_map", "0 " + std::to_string(getuid()) + " 1\n")) {
    why = "cannot write the run's user map: " + std::string(std::strerror(errno));
    return false;
  }
  if (!write_text(proc + "setgroups", "deny") || !write_text(proc + "gid_map", "0 " + std::to_string(getgid()) + " 1\n")) {
    why = "cannot write the run's group map: " + std::string(std::strerror(errno));
    return false;
  }
  return true;
}

const char* enter_view(const View& view) {
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "making the mounts private";
  // The paths to bind back, opened while they can still be reached.
  std::vector<int> visible;
  for (const std::string& path : view.visible) {
    visible.push_back(open(path.c_str(), O_PATH | O_CLOEXEC));
    if (visible.back() < 0) return "opening a path the run sees";
  }
  int writable = open(view.writable.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (writable < 0) return "opening the run folder";
  for (const std::string& folder : view.hidden) {
    if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=755") != 0) {
      return "hiding a folder";
    }
  }
  for (std::size_t i = 0; i < visible.size(); ++i) {
    if (!bind_back(visible[i], view.visible[i], view.hidden)) return "binding back a path the run sees";
    close(visible[i]);
  }
  if (!bind_back(writable, view.writable, view.hidden)) return "binding back the run folder";
  close(writable);
  if (mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) return "mounting /proc";
  if (mount_setattr("/", AT_RECURSIVE, kReadOnly | kNoSetuid, 0) != 0) return "making the mounts read-only";
  if (mount_setattr(view.writable.c_str(), 0, 0, kReadOnly) != 0) return "making the run folder writable";
  if (!drop_privileges()) return "dropping the privileges";
  return nullptr;
}

}  // namespace judge
