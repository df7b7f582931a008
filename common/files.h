// files.h: the file helpers of the tools (judge, check, validate): a whole file read or written
// in one go, a line split at its tabs, and a temporary folder removed with its contents, however
// deep.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>  // mkdtemp
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace fs = std::filesystem;

// The file's bytes, or nothing when it cannot be opened or read (errno then says why).
inline std::optional<std::string> read_file(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  errno = error;
  if (failed) return std::nullopt;
  return bytes;
}

// Writes `bytes` as the whole file; false when it cannot be written.
inline bool write_file(const fs::path& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

// The file's bytes, empty when it cannot be read.
inline std::string read_file_or_empty(const fs::path& path) {
  return read_file(path).value_or(std::string());
}

// "a\tb\t\tc" -> {"a", "b", "", "c"}; a line without a tab is one field.
inline std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == '\t')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// Removes `path` and all it holds, however deep: it walks the tree with one open folder at a
// time, climbing back by "..", where std::filesystem::remove_all opens one descriptor a level and
// stops at the process's limit. Links are removed, never followed; a folder without rights is
// given them first. False when something could not be removed.
inline bool remove_tree(const fs::path& path) {
  int here = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (here < 0) return unlink(path.c_str()) == 0 || errno == ENOENT;
  std::vector<std::string> below;  // the folders entered, from `path` down
  bool removed_all = true;
  for (;;) {
    DIR* listing = fdopendir(dup(here));
    std::string name;
    bool is_folder = false;
    for (dirent* entry; listing && (entry = readdir(listing));) {
      if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
      struct stat info {};
      if (fstatat(here, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (!S_ISDIR(info.st_mode) && unlinkat(here, entry->d_name, 0) == 0) continue;
      name = entry->d_name;
      is_folder = S_ISDIR(info.st_mode);
      break;
    }
    if (listing) closedir(listing);
    if (!name.empty() && is_folder) {
      fchmodat(here, name.c_str(), 0700, 0);
      int next = openat(here, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next >= 0) {
        close(here);
        here = next;
        below.push_back(name);
        continue;
      }
    }
    // Here holds nothing more that can go: climb, removing it, or stop at the top.
    if (!name.empty()) removed_all = false;
    if (below.empty()) break;
    int up = openat(here, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(here);
    if (up < 0) return false;
    here = up;
    if (unlinkat(here, below.back().c_str(), AT_REMOVEDIR) != 0) removed_all = false;
    below.pop_back();
    if (!removed_all) break;
  }
  close(here);
  return rmdir(path.c_str()) == 0 && removed_all;
}

// A fresh folder under the system's temporary folder, removed with all it holds when the object
// goes. Throws std::runtime_error (or filesystem_error, when there is no temporary folder) when
// none can be made.
class TempDir {
 public:
  explicit TempDir(const char* prefix = "judge") {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
    }
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() { remove_tree(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace tools
