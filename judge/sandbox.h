// sandbox.h: the namespaces a sandboxed run lives in (runner.cpp makes its process in them).
//
// The run's first process is cloned into new user, PID, mount, network and IPC namespaces. It
// maps the judge's user and group to root inside (the judge writes the maps, write_id_maps) and
// then, in the child, enter_view builds its mount view: every mount read-only and without
// set-user-ID files, a fresh /proc of its own PID namespace, the hidden folders (the system's
// temporary folder, where the judge keeps its files, and any the run names) each under an empty
// read-only tmpfs, with the paths the run must see bound back into them read-only and its run
// folder bound back writable. Then it drops every capability for good, so that nothing the run
// starts can undo the view, and no network but an unconfigured loopback is there.
//
// Linux namespaces called directly rather than bubblewrap: the runner needs the run's first
// process to be its own run_init (to know how the program ended, signal and all, and to count
// its processes), which bubblewrap would stand between; and a clone costs less than an exec of
// bwrap (bench/README.md).
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace judge {

// The clone flags of a sandboxed run.
int sandbox_clone_flags();

// What a sandboxed run sees, as absolute, canonical paths; made before the clone.
struct View {
  std::vector<std::string> hidden;   // folders replaced by an empty read-only tmpfs
  std::vector<std::string> visible;  // files and folders under a hidden one, bound back read-only
  std::string writable;              // the run folder, bound back writable
};

// In the parent, after the clone: the child's user and group maps. False, with `why`, on failure.
bool write_id_maps(pid_t child, std::string& why);

// In the child, once its maps are written: builds `view` and drops all privileges. Returns the
// step that failed (errno says why), or nullptr.
const char* enter_view(const View& view);

}  // namespace judge
