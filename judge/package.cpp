// judge package: a program's problem package in the Polygon format (see kPackageUsage), written
// from its package manifest, build/packages/manifests/PROGRAM.tsv:
//   package   name (the package's short name), program, task, path, source (the source root),
//             time_ms, memory_mib: the program, its jury and main solution, and its limits
//   cases     dir: a case folder of the program's groups
//   stress, bench  generator, profile: a generator profile the program takes part in
//   file      from, to: a file of the package (the checker, validator, generator sources, the
//             statements, the main solution's source), copied to `to`
//   solution  name, path, source: another solution, run on every test for its tag
// The tests: the statement's samples the program runs, then every other case of its groups, then
// seeds 1 to kStressSeeds of each stress profile and seed 1 of each bench profile; an input outside
// the program's data model (by the validator) or already taken is left out. Each answer is the
// jury's (jury.h). A solution's tag is what its runs on the tests, under the program's limits and
// judged by the checker, earned. Writes FOLDER/problem.xml beside the files, and one summary line.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "jury.h"
#include "manifest.h"
#include "solution.h"

namespace judge {

namespace fs = std::filesystem;

const std::string kPackageUsage =
    "usage: judge package MANIFEST FOLDER\n"
    "  Writes the problem package of MANIFEST's program (build/packages/manifests/PROGRAM.tsv)\n"
    "  into FOLDER, emptied first: its tests and the jury's answers, its files, each solution's\n"
    "  tag as its runs earn it, and problem.xml.\n";

namespace {

// Seeds of each stress profile taken as tests.
constexpr unsigned long kStressSeeds = 3;

struct Test {
  std::string description;
  bool sample = false;
  std::string cmd;  // "gen PROFILE SEED" for a generated test, empty for a manual one
};

struct Solution {
  std::string name, path, source;
  std::string tag;
};

struct Package {
  std::string name, program, task, path, root;
  Caps limits;
  std::vector<fs::path> case_dirs;
  std::vector<Record> stress, bench, files;
  std::vector<Solution> solutions;
  std::string statement;  // TASK/statement.md: its title and its samples
};

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "judge package: %s\n", why.c_str());
  std::exit(1);
}

Package read_package(const fs::path& manifest) {
  std::vector<Record> records = read_manifest(manifest);
  std::vector<Record> heads = records_of(records, "package");
  if (heads.size() != 1) fail(manifest.string() + " holds no one package record");
  const Record& head = heads[0];
  Package p{head.get("name"), head.get("program"), head.get("task"), head.get("path"),
            head.get("source"), {}, {}, records_of(records, "stress"), records_of(records, "bench"),
            records_of(records, "file"), {}, ""};
  p.limits.cpu_seconds = static_cast<double>(head.count("time_ms")) / 1000;
  // The limit is CPU time, as a judge's is; the wall cap only stops a run that sleeps, and is wide
  // so that packages made side by side on a loaded machine measure the same tags.
  p.limits.wall_seconds = kToolWallSeconds;
  p.limits.memory_kib = static_cast<long>(head.count("memory_mib")) * 1024;
  for (const Record& r : records_of(records, "cases")) p.case_dirs.push_back(fs::path(r.get("dir")).lexically_normal());
  for (const Record& r : records_of(records, "solution")) {
    p.solutions.push_back({r.get("name"), r.get("path"), r.get("source"), ""});
  }
  p.statement = tools::read_file_or_empty(fs::path(p.root) / p.task / "statement.md");
  return p;
}

// The statement's first line, "# TASK: title", without its "# ".
std::string title_of(const Package& p) {
  std::string first = p.statement.substr(0, p.statement.find('\n'));
  return first.rfind("# ", 0) == 0 ? first.substr(2) : p.task;
}

// The inputs of the statement's samples ("### Sample N: `PATH`") that the program's groups hold.
std::vector<fs::path> sample_inputs(const Package& p) {
  const fs::path task_dir = fs::path(p.root) / p.task;
  const std::string& text = p.statement;
  std::vector<fs::path> samples;
  const std::string head = "### Sample ";
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
    std::size_t open = text.find('`', at), close = open == std::string::npos ? open : text.find('`', open + 1);
    std::size_t end = text.find('\n', at);
    if (close == std::string::npos || close > end) continue;
    fs::path input = (task_dir / text.substr(open + 1, close - open - 1)).lexically_normal();
    input += ".in";
    if (std::find(p.case_dirs.begin(), p.case_dirs.end(), input.parent_path()) != p.case_dirs.end()) {
      samples.push_back(input);
    }
  }
  return samples;
}

// The case files of the program's groups, by folder and name.
std::vector<fs::path> case_inputs(const Package& p) {
  std::vector<fs::path> inputs;
  for (const fs::path& dir : p.case_dirs) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
      if (entry.path().extension() == ".in") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
  }
  return inputs;
}

// Writes the package's tests: each candidate input inside the program's data model and not yet
// taken becomes tests/NN, with the jury's answer tests/NN.a.
class TestWriter {
 public:
  TestWriter(const Package& p, const fs::path& folder, const fs::path& scratch)
      : p_(p), tests_(folder / "tests"), scratch_(scratch) {
    fs::create_directories(tests_);
  }

  void add(const fs::path& input, Test test) {
    std::string bytes = tools::read_file_or_empty(input);
    if (!taken_.insert({bytes.size(), std::hash<std::string>()(bytes)}).second) return;
    std::string said;
    int inside = tool_status({validate_tool().string(), p_.program, input.string()}, scratch_, said);
    if (inside == 1) return;
    if (inside != 0) fail("the validator cannot read " + input.string() + ": " + said);
    fs::path file = test_path(tests_written() + 1);
    std::error_code ec;
    fs::copy_file(input, file, fs::copy_options::overwrite_existing, ec);
    if (ec) fail("cannot write " + file.string() + ": " + ec.message());
    std::string answer;
    Judgement jury = jury_answer(Jury{p_.program, p_.task, p_.path}, file, answer);
    if (!jury.ok()) fail(test.description + ": " + jury.reason);
    fs::path answer_file = file;
    answer_file += ".a";
    if (!tools::write_file(answer_file, answer)) fail("cannot write " + answer_file.string());
    tests.push_back(test);
  }

  std::size_t tests_written() const { return tests.size(); }
  fs::path test_path(std::size_t number) const {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu", number);
    return tests_ / name;
  }

  std::vector<Test> tests;

 private:
  fs::path validate_tool() const { return tools_folder() / "validate"; }

  const Package& p_;
  fs::path tests_, scratch_;
  std::set<std::pair<std::size_t, std::size_t>> taken_;  // the inputs' sizes and hashes
};

void write_tests(const Package& p, TestWriter& writer, const fs::path& scratch) {
  std::vector<fs::path> samples = sample_inputs(p);
  const fs::path task_dir = fs::path(p.root) / p.task;
  auto name_of = [&](const fs::path& input) {
    return fs::path(input).replace_extension("").lexically_relative(task_dir).string();
  };
  for (const fs::path& input : samples) writer.add(input, {name_of(input), true, ""});
  for (const fs::path& input : case_inputs(p)) {
    if (std::find(samples.begin(), samples.end(), input) == samples.end()) {
      writer.add(input, {name_of(input), false, ""});
    }
  }
  auto add_generated = [&](const std::vector<Record>& rows, const char* kind, unsigned long seeds) {
    std::set<std::string> seen;
    for (const Record& row : rows) {
      if (!seen.insert(row.get("generator") + " " + row.get("profile")).second) continue;
      for (unsigned long seed = 1; seed <= seeds; ++seed) {
        std::string args = row.get("profile") + " " + std::to_string(seed);
        std::optional<fs::path> input = generate(row.get("generator"), {row.get("profile"), std::to_string(seed)}, scratch);
        if (!input) fail("the generator failed: " + row.get("generator") + " " + args);
        writer.add(*input, {std::string(kind) + " profile " + args, false, "gen " + args});
      }
    }
  };
  add_generated(p.stress, "stress", kStressSeeds);
  add_generated(p.bench, "bench", 1);
}

// The tag a solution's verdicts earn: accepted when all are OK; where every run that is not OK
// failed one way (or, for time and memory, two), that way's tag; rejected otherwise.
std::string tag_of(const std::set<Verdict>& verdicts) {
  std::set<Verdict> failed = verdicts;
  failed.erase(Verdict::kOk);
  const bool some_ok = verdicts.count(Verdict::kOk) > 0;
  if (failed.empty()) return "accepted";
  const std::set<Verdict> time_and_memory{Verdict::kTimeLimit, Verdict::kMemoryLimit};
  if (failed == std::set<Verdict>{Verdict::kTimeLimit}) {
    return some_ok ? "time-limit-exceeded-or-accepted" : "time-limit-exceeded";
  }
  if (failed == time_and_memory) return "time-limit-exceeded-or-memory-limit-exceeded";
  if (failed.size() > 1) return "rejected";
  switch (*failed.begin()) {
    case Verdict::kWrongAnswer: return "wrong-answer";
    case Verdict::kPresentation: return "presentation-error";
    case Verdict::kMemoryLimit: return "memory-limit-exceeded";
    case Verdict::kFail: return "failed";
    default: return "rejected";
  }
}

// Runs `solution` on every test under the package's limits; its tag, and the verdict of each.
std::string measure_tag(const Package& p, const std::string& path, const TestWriter& writer,
                        const fs::path& scratch, std::map<Verdict, int>& counts) {
  Setup setup;
  setup.task = p.task;
  setup.command = {path};
  setup.caps = p.limits;
  std::set<Verdict> verdicts;
  const Checker checker{tools_folder() / "check", p.program};
  for (std::size_t number = 1; number <= writer.tests_written(); ++number) {
    fs::path input = writer.test_path(number), answer = input;
    answer += ".a";
    Outcome outcome;
    Judgement judgement = judge_solution(setup, input, answer, checker, scratch, outcome);
    verdicts.insert(judgement.verdict);
    ++counts[judgement.verdict];
  }
  return tag_of(verdicts);
}

std::string xml_text(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string problem_xml(const Package& p, const std::vector<Test>& tests, const std::string& title) {
  const long long time_ms = static_cast<long long>(p.limits.cpu_seconds * 1000 + 0.5);
  const long long memory_bytes = static_cast<long long>(p.limits.memory_kib) * 1024;
  std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n";
  x += "<problem revision=\"1\" short-name=\"" + xml_text(p.name) + "\">\n";
  x += "  <names><name language=\"english\" value=\"" + xml_text(title) + "\"/></names>\n";
  x += "  <statements>\n"
       "    <statement charset=\"UTF-8\" language=\"english\" mathjax=\"true\" "
       "path=\"statements/english/problem.tex\" type=\"application/x-tex\"/>\n"
       "    <statement charset=\"UTF-8\" language=\"english\" mathjax=\"true\" "
       "path=\"statements/.html/english/problem.html\" type=\"text/html\"/>\n"
       "    <statement language=\"english\" path=\"statements/.pdf/english/problem.pdf\" "
       "type=\"application/pdf\"/>\n"
       "  </statements>\n";
  x += "  <judging input-file=\"" + p.task + ".in\" output-file=\"" + p.task + ".out\">\n";
  x += "    <testset name=\"tests\">\n";
  x += "      <time-limit>" + std::to_string(time_ms) + "</time-limit>\n";
  x += "      <memory-limit>" + std::to_string(memory_bytes) + "</memory-limit>\n";
  x += "      <test-count>" + std::to_string(tests.size()) + "</test-count>\n";
  x += "      <input-path-pattern>tests/%02d</input-path-pattern>\n";
  x += "      <answer-path-pattern>tests/%02d.a</answer-path-pattern>\n";
  x += "      <tests>\n";
  for (const Test& t : tests) {
    x += "        <test method=\"" + std::string(t.cmd.empty() ? "manual" : "generated") + "\"";
    if (!t.cmd.empty()) x += " cmd=\"" + xml_text(t.cmd) + "\"";
    if (t.sample) x += " sample=\"true\"";
    x += " description=\"" + xml_text(t.description) + "\"/>\n";
  }
  x += "      </tests>\n    </testset>\n  </judging>\n";
  x += "  <files>\n    <executables>\n"
       "      <executable><source path=\"files/gen.cpp\" type=\"cpp.g++17\"/></executable>\n"
       "      <executable><source path=\"files/validator.cpp\" type=\"cpp.g++17\"/></executable>\n"
       "    </executables>\n  </files>\n";
  x += "  <assets>\n"
       "    <checker type=\"testlib\">\n"
       "      <source path=\"files/check.cpp\" type=\"cpp.g++17\"/>\n"
       "      <copy path=\"check.cpp\"/>\n"
       "    </checker>\n"
       "    <validators><validator><source path=\"files/validator.cpp\" type=\"cpp.g++17\"/>"
       "</validator></validators>\n"
       "    <solutions>\n";
  x += "      <solution tag=\"main\"><source path=\"solutions/" + p.program +
       ".cpp\" type=\"cpp.g++17\"/></solution>\n";
  for (const Solution& s : p.solutions) {
    x += "      <solution tag=\"" + s.tag + "\"><source path=\"solutions/" + s.name +
         ".cpp\" type=\"cpp.g++17\"/></solution>\n";
  }
  x += "    </solutions>\n  </assets>\n</problem>\n";
  return x;
}

void copy_into(const fs::path& folder, const std::string& from, const std::string& to) {
  fs::path target = folder / to;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  fs::copy_file(from, target, fs::copy_options::overwrite_existing, ec);
  if (ec) fail("cannot copy " + from + " to " + target.string() + ": " + ec.message());
}

}  // namespace

int command_package(int argc, char** argv) {
  cli::Args args(argc, argv, kPackageUsage);
  std::vector<std::string> rest = args.rest(2);
  if (rest.size() > 2) cli::usage_error("too many arguments", kPackageUsage);
  Package p = read_package(rest[0]);
  const fs::path folder = rest[1];
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  if (ec) fail("cannot make " + folder.string() + ": " + ec.message());

  tools::TempDir scratch("package");
  TestWriter writer(p, folder, scratch.path());
  write_tests(p, writer, scratch.path());
  for (const Record& file : p.files) copy_into(folder, file.get("from"), file.get("to"));

  std::map<Verdict, int> main_counts;
  if (measure_tag(p, p.path, writer, scratch.path(), main_counts) != "accepted") {
    fail(p.program + ", the main solution, is not accepted on every test of its package");
  }
  std::string tags;
  for (Solution& s : p.solutions) {
    std::map<Verdict, int> counts;
    s.tag = measure_tag(p, s.path, writer, scratch.path(), counts);
    copy_into(folder, s.source, "solutions/" + s.name + ".cpp");
    tags += ", " + s.name + " " + s.tag + " (";
    for (auto [verdict, count] : counts) {
      tags += (tags.back() == '(' ? "" : " ") + std::to_string(count) + " " + verdict_name(verdict);
    }
    tags += ")";
  }
  if (!tools::write_file(folder / "problem.xml", problem_xml(p, writer.tests, title_of(p)))) {
    fail("cannot write " + (folder / "problem.xml").string());
  }
  std::size_t samples = 0, generated = 0;
  for (const Test& t : writer.tests) {
    samples += t.sample;
    generated += !t.cmd.empty();
  }
  std::printf("%s: %zu tests (%zu samples, %zu cases, %zu generated); %s main%s\n", p.name.c_str(),
              writer.tests.size(), samples, writer.tests.size() - samples - generated, generated,
              p.program.c_str(), tags.c_str());
  return 0;
}

}  // namespace judge
