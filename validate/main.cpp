// validate: is an input file inside a program's data model, and if not, where does it leave it?
//
//   validate PROGRAM FILE             exit 0 and "FILE: summary", or exit 1 and
//                                     "FILE:LINE:COLUMN: what is wrong" at the first place out
//   validate --accept PROGRAM FILE... exit 0 when every file is inside the model, else the first
//                                     failing file's message and exit 1
//   validate --reject PROGRAM FILE... exit 0 when every file is outside it, else names the first
//                                     file inside and exits 1
//   validate --table TSV              runs a table of near misses: each row is PROGRAM, the
//                                     expected "LINE:COLUMN: message" or "ok", and the input
//                                     text with \n, \t, \r, \\ and \xNN escapes; exit 1 if a
//                                     row differs, naming every such row
// A missing or unreadable file, an unknown program or bad usage is exit 2 with a message on
// stderr. Messages of the models go to stdout.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "files.h"
#include "table.h"

namespace {

[[noreturn]] void usage_error(const std::string& message) {
  std::fprintf(stderr, "validate: %s\n", message.c_str());
  std::fprintf(stderr,
               "usage: validate PROGRAM FILE | --accept PROGRAM FILE... | --reject PROGRAM FILE..."
               " | --table TSV\n");
  std::exit(2);
}

using validate::Finding;
using validate::Model;
using validate::run_model;

Model find_model(const std::string& program) {
  const Model model = validate::find_model(program);
  if (!model) usage_error("no program named '" + program + "'");
  return model;
}

// The whole file in one read: the models walk its bytes.
std::string read_input(const std::string& path) {
  std::optional<std::string> bytes = tools::read_file(path);
  if (!bytes) {
    std::fprintf(stderr, "validate: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
    std::exit(2);
  }
  return *bytes;
}

int validate_one(const std::string& program, const std::string& path) {
  const Model model = find_model(program);
  const Finding finding = run_model(model, path, read_input(path));
  std::printf("%s\n", finding.line.c_str());
  return finding.inside ? 0 : 1;
}

int expect_all(bool inside, const std::string& program, const std::vector<std::string>& paths) {
  const Model model = find_model(program);
  for (const std::string& path : paths) {
    const Finding finding = run_model(model, path, read_input(path));
    if (finding.inside == inside) continue;
    if (inside)
      std::printf("%s\n", finding.line.c_str());
    else
      std::printf("%s: inside the model of %s, expected outside\n", path.c_str(), program.c_str());
    return 1;
  }
  return 0;
}

std::string unescape(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    const char code = text[++i];
    if (code == 'n') bytes += '\n';
    else if (code == 't') bytes += '\t';
    else if (code == 'r') bytes += '\r';
    else if (code == 'x' && i + 2 < text.size()) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else bytes += code;
  }
  return bytes;
}

// Each row's input is checked under the name "case"; its message, with "case:" taken off, must
// equal the expected column (or the row must be accepted, for "ok").
int run_table(const std::string& path) {
  const std::string text = read_input(path);
  int rows = 0;
  int wrong = 0;
  std::size_t start = 0;
  for (int line_number = 1; start < text.size(); ++line_number) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    const std::string line = text.substr(start, stop - start);
    start = stop + 1;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = tools::split_tabs(line);
    const std::string where = path + ":" + std::to_string(line_number);
    if (fields.size() != 3) usage_error(where + ": a row needs program, expected and input");
    ++rows;
    const Model model = find_model(fields[0]);
    const Finding finding = run_model(model, "case", unescape(fields[2]));
    const std::string got = finding.inside ? "ok" : finding.line.substr(std::strlen("case:"));
    if (got == fields[1]) continue;
    ++wrong;
    std::printf("%s: %s: expected '%s', got '%s'\n", where.c_str(), fields[0].c_str(),
                fields[1].c_str(), got.c_str());
  }
  std::printf("%s: %d rows, %d not as expected\n", path.c_str(), rows, wrong);
  return wrong == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--table") return run_table(args[1]);
  if (args.size() >= 3 && (args[0] == "--accept" || args[0] == "--reject"))
    return expect_all(args[0] == "--accept", args[1],
                      std::vector<std::string>(args.begin() + 2, args.end()));
  if (args.size() == 2 && args[0].rfind("--", 0) != 0) return validate_one(args[0], args[1]);
  usage_error("bad arguments");
}
