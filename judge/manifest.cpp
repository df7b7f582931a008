// manifest.cpp: the reader of the build's manifests (see manifest.h).
#include "manifest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "cli.h"
#include "files.h"

namespace judge {

namespace {

// Turns tab-separated manifest text into records and looks up fields and whole manifests for the
// subcommands. parse_manifest does the reading and reports trouble through its return value;
// read_manifest and the lookups that need a value end the process through bad_manifest instead.
// That exit goes through std::exit, which does not unwind the stack, so destructors of the
// callers' local objects do not run. The folders are derived from the running executable's own
// location, not from the working directory.
[[noreturn]] void bad_manifest(const std::string& why) {
  std::fprintf(stderr, "judge: %s\n", why.c_str());
  std::exit(2);
}

}  // namespace

// Scans in file order, so the first of two fields with the same key wins. The pointer leads into
// `fields` and lasts only as long as that vector is unchanged.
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
  // Checked before converting, since strtoul alone would turn "abc" into 0 and "12x" into 12.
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
  for (int line_number = 1; start < text->size(); ++line_number) {
    std::size_t stop = text->find('\n', start);
    // A last line without a newline ends at the text's end; `start` then passes the size and the
    // loop stops.
    if (stop == std::string::npos) stop = text->size();
    std::string line = text->substr(start, stop - start);
    start = stop + 1;
    if (line.empty()) continue;
    std::vector<std::string> fields = tools::split_tabs(line);
    Record record{fields[0], {}, path.string() + ":" + std::to_string(line_number)};
    for (std::size_t i = 1; i < fields.size(); ++i) {
      // Splits at the first '=', so "k=a=b" gives key k and value "a=b". An empty value is
      // accepted, an empty key is not.
      std::size_t equals = fields[i].find('=');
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
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) bad_manifest("cannot find this tool's own path, beside which the manifests lie: " + ec.message());
  // Two steps up from the executable: build/tools/judge gives build, then build/try.
  return self.parent_path().parent_path() / "try";
}

std::filesystem::path tools_folder() { return try_manifest_folder().parent_path() / "tools"; }

namespace {

// The programs of every manifest, by task, for a usage error.
std::string programs_by_task() {
  std::map<std::string, std::vector<std::string>> by_task;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives an empty list, not an exception.
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(try_manifest_folder(), ec)) {
    if (entry.path().extension() != ".tsv") continue;
    // One malformed manifest here stops the tool before the usage error is printed.
    for (const Record& r : records_of(read_manifest(entry.path()), "program")) {
      by_task[r.get("task")].push_back(r.get("name"));
    }
  }
  std::string list = "the programs, by task:\n";
  for (auto& [task, names] : by_task) {
    // Directory order is unspecified; sorting keeps the message stable, as the map does for tasks.
    std::sort(names.begin(), names.end());
    list += "  " + task + ":";
    for (const std::string& name : names) list += " " + name;
    list += "\n";
  }
  return list +
         "The programs of one task differ in their data models and in which answers they give\n"
         "(README's first paragraph, TASK/statement.md's Limits): name the one whose inputs your\n"
         "solution is for.\n";
}

}  // namespace

ProgramManifest read_program_manifest(const std::string& program, const std::string& usage) {
  std::filesystem::path path = try_manifest_folder() / (program + ".tsv");
  std::error_code ec;
  // Tested before reading, so a mistyped name gets the list of programs and not a message about an
  // unreadable file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    cli::usage_error("no program named " + program + "; " + programs_by_task(), usage);
  }
  std::vector<Record> records = read_manifest(path);
  std::vector<Record> heads = records_of(records, "program");
  if (heads.size() != 1) bad_manifest(path.string() + " holds no one program record");
  return {heads[0], records};
}

// Returns copies, so the result outlives a temporary `records`; no match gives an empty vector.
std::vector<Record> records_of(const std::vector<Record>& records, const std::string& kind) {
  std::vector<Record> chosen;
  for (const Record& record : records) {
    if (record.kind == kind) chosen.push_back(record);
  }
  return chosen;
}

}  // namespace judge
