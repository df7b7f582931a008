// manifest.h: the one format of the manifests the build writes for the test tools (bench rows,
// the scaling series, each program's try/PROGRAM.tsv), and its one reader.
//
// A manifest holds one record a line: a kind, then key=value fields, all separated by tabs:
//   bench<TAB>task=road<TAB>generator=/path/road_gen<TAB>profile=mixed<TAB>...
// Values hold no tab and no newline; empty lines are skipped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace judge {

struct Record {
  std::string kind;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string where;  // "FILE:LINE", for messages

  // The value of `key`, or null when the record has none.
  const std::string* find(const std::string& key) const;
  // The value of `key`; a record without it stops the tool (exit 2) with `where`.
  const std::string& get(const std::string& key) const;
  // The value of `key` as a whole non-negative count, stopping the tool as `get` does.
  unsigned long count(const std::string& key) const;
};

// Every record of the manifest at `path`, or nothing (with `why` said) when it cannot be read or
// a line is not of the form.
std::optional<std::vector<Record>> parse_manifest(const std::filesystem::path& path, std::string& why);
// The same, stopping the tool (exit 2) where parse_manifest gives nothing.
std::vector<Record> read_manifest(const std::filesystem::path& path);

// The folder of the build's try/PROGRAM.tsv, beside the tools' folder (build/tools, where the
// running tool lives). A tool that cannot find its own path stops (exit 2).
std::filesystem::path try_manifest_folder();

// The tools' folder (build/tools: the checker, the validator, judge itself), beside it.
std::filesystem::path tools_folder();

// The build's try/PROGRAM.tsv: its one record of kind "program" (name, task, path, source) and
// all its records.
struct ProgramManifest {
  Record program;
  std::vector<Record> records;
};

// PROGRAM's manifest. A name with no manifest is a usage error of `usage` that lists the
// programs by task; a manifest without one program record stops the tool (exit 2).
ProgramManifest read_program_manifest(const std::string& program, const std::string& usage);

// The records of `kind`, in order.
std::vector<Record> records_of(const std::vector<Record>& records, const std::string& kind);

}  // namespace judge
