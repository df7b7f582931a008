// manifest.cpp: the reader of the build's manifests (see manifest.h).
#include "manifest.h"

#include <cstdio>
#include <cstdlib>

#include "cli.h"
#include "files.h"

namespace judge {

namespace {

// Exit code 2 matches what main returns for a bad subcommand. Since it never returns, get can end
// on this call with no value to return.
[[noreturn]] void bad_manifest(const std::string& why) {
  std::fprintf(stderr, "judge: %s\n", why.c_str());
  std::exit(2);
}

}  // namespace

// Scans in file order, so the first of two equal keys wins. The pointer aims into this record's
// fields and dies when they change or the record goes.
const std::string* Record::find(const std::string& key) const {
  for (const auto& field : fields) {
    if (field.first == key) return &field.second;
  }
  return nullptr;
}

const std::string& Record::get(const std::string& key) const {
  if (const std::string* value = find(key)) return *value;
  bad_manifest(where + ": a " + kind + " record without " + key);
}

unsigned long Record::count(const std::string& key) const {
  const std::string& text = get(key);
  // Checked first because strtoul gives 0 for text without digits, which would pass for a real
  // count.
  if (!cli::is_count(text)) bad_manifest(where + ": " + key + "=" + text + " is not a count");
  return std::strtoul(text.c_str(), nullptr, 10);
}

std::optional<std::vector<Record>> parse_manifest(const std::filesystem::path& path, std::string& why) {
  std::optional<std::string> text = tools::read_file(path);
  if (!text) {
    why = "cannot read the manifest " + path.string();
    return std::nullopt;
  }
  std::vector<Record> records;
  std::size_t start = 0;
  // The number advances on skipped empty lines too, so `where` matches the line in the file.
  for (int line_number = 1; start < text->size(); ++line_number) {
    std::size_t stop = text->find('\n', start);
    // A last line without a newline runs to the end of the text; start then passes the size and
    // ends the loop.
    if (stop == std::string::npos) stop = text->size();
    std::string line = text->substr(start, stop - start);
    start = stop + 1;
    if (line.empty()) continue;
    std::vector<std::string> fields = tools::split_tabs(line);
    Record record{fields[0], {}, path.string() + ":" + std::to_string(line_number)};
    for (std::size_t i = 1; i < fields.size(); ++i) {
      std::size_t equals = fields[i].find('=');
      // Splitting at the first '=' lets a value hold more of them: "a=b=c" gives key a and value
      // b=c. "a=" is an empty value, while "=c" is refused.
      if (equals == std::string::npos || equals == 0) {
        why = record.where + ": field \"" + fields[i] + "\" is not KEY=VALUE";
        return std::nullopt;
      }
      record.fields.push_back({fields[i].substr(0, equals), fields[i].substr(equals + 1)});
    }
    records.push_back(record);
  }
  return records;
}

std::vector<Record> read_manifest(const std::filesystem::path& path) {
  std::string why;
  std::optional<std::vector<Record>> records = parse_manifest(path, why);
  if (!records) bad_manifest(why);
  return *records;
}

std::filesystem::path try_manifest_folder() {
  std::error_code ec;
  // The link resolves to the real binary, so build/tools/judge gives build/try from any working
  // directory. If that fails, the path is empty and the result is the relative "try".
  return std::filesystem::canonical("/proc/self/exe", ec).parent_path().parent_path() / "try";
}

std::vector<Record> records_of(const std::vector<Record>& records, const std::string& kind) {
  std::vector<Record> chosen;
  for (const Record& record : records) {
    if (record.kind == kind) chosen.push_back(record);
  }
  return chosen;
}

}  // namespace judge
