// files.h: the file helpers of the tools (judge, check, validate): a whole file read or written
// in one go, a line split at its tabs, and a temporary folder removed with its contents.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>  // mkdtemp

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

// A fresh folder under the system's temporary folder, removed with all it holds when the object
// goes. Exits with status 2 when none can be made.
class TempDir {
 public:
  explicit TempDir(const char* prefix = "judge") {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::exit(2);
    }
    path_ = pattern;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace tools
