// judge bench and judge scaling: whole-process wall times of our programs beside their IO
// floors, from the manifests the build writes (see kBenchUsage, kScalingUsage and
// bench/README.md). A floor run comes right before each run of the program, so both see the same
// machine load; ratios and differences are taken run by run and their median given, which keeps a
// drift of the machine's speed out of them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cli.h"
#include "commands.h"
#include "files.h"
#include "manifest.h"
#include "verdict.h"

namespace judge {

namespace {

constexpr unsigned long kBenchRuns = 11;

}  // namespace

const std::string kBenchUsage =
    "usage: judge bench MANIFEST [RUNS]\n"
    "  Times every bench row of MANIFEST (build/bench/manifest.tsv), the median of RUNS runs\n"
    "  (default " + std::to_string(kBenchRuns) + ") beside its IO floor, and prints a Markdown table.\n";
const std::string kScalingUsage =
    "usage: judge scaling MANIFEST OUTPUT\n"
    "  Times every scaling row of MANIFEST (build/bench/scaling_manifest.tsv) at n = 2^10, 2^11,\n"
    "  ... up to the row's limit and writes the series to OUTPUT as a TSV. SCALING_QUICK=1 in the\n"
    "  environment runs fewer points and fewer runs.\n";

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Timing {
  std::vector<double> seconds;
  long peak_kib = 0;
};

// Times one run, without caps; false (after saying why) when the run is not clean.
bool time_run(const std::string& program, const std::string& task, const std::filesystem::path& input,
              Timing& timing) {
  Setup setup;
  setup.task = task;
  setup.command = {program};
  JudgedRun run = run_judged(setup, &input);
  Judgement judgement = clean_run_verdict(run, nullptr);
  if (!judgement.ok()) {
    std::printf("%s %s: %s\n", verdict_name(judgement.verdict), program.c_str(), judgement.reason.c_str());
    return false;
  }
  timing.seconds.push_back(run.outcome.wall_seconds);
  timing.peak_kib = std::max(timing.peak_kib, run.outcome.peak_kib);
  return true;
}

// Alternates floor and program runs, at least `min_runs`, then more while they have taken less
// than `min_seconds`, never more than `max_runs`.
bool time_pair(const Record& row, const std::filesystem::path& input, unsigned long min_runs,
               unsigned long max_runs, double min_seconds, Timing& floor_time, Timing& program_time) {
  const std::string& task = row.get("task");
  double spent = 0;
  for (unsigned long r = 0; r < max_runs && (r < min_runs || spent < min_seconds); ++r) {
    if (!time_run(row.get("floor"), task, input, floor_time) ||
        !time_run(row.get("program"), task, input, program_time)) {
      return false;
    }
    spent += floor_time.seconds.back() + program_time.seconds.back();
  }
  return true;
}

std::string base_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// Each bench row: task, generator, profile, floor, program, units and unit (the work in the input
// and its word, units=0 for none) and runs (the most runs for the row, 0 for no cap).
// Nanoseconds per unit are the medians' difference over the units.
int command_bench(int argc, char** argv) {
  cli::Args args(argc, argv, kBenchUsage);
  std::vector<std::string> rest = args.rest(1);
  unsigned long runs = rest.size() > 1 ? std::max(1UL, cli::parse_count(rest[1], "RUNS", kBenchUsage)) : kBenchRuns;
  std::vector<Record> rows = records_of(read_manifest(rest[0]), "bench");
  std::printf("| program | input | median ms | IO floor ms | ratio | peak MiB | ns per unit |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|\n");
  tools::TempDir scratch;
  std::string cached_key;
  std::filesystem::path input;
  for (const Record& row : rows) {
    unsigned long cap = row.count("runs");
    unsigned long row_runs = cap > 0 ? std::min(runs, cap) : runs;
    std::string key = row.get("generator") + " " + row.get("profile");
    if (key != cached_key) {
      std::optional<std::filesystem::path> made = generate(row.get("generator"), {row.get("profile"), "1"}, scratch.path());
      if (!made) {
        std::printf("FAIL generator %s\n", key.c_str());
        return 1;
      }
      input = *made;
      cached_key = key;
    }
    Timing program_time, floor_time;
    if (!time_pair(row, input, row_runs, row_runs, 0, floor_time, program_time)) return 1;
    std::vector<double> ratios;
    for (std::size_t r = 0; r < program_time.seconds.size(); ++r) {
      ratios.push_back(program_time.seconds[r] / floor_time.seconds[r]);
    }
    double t = median(program_time.seconds), t_floor = median(floor_time.seconds);
    std::string per_unit;
    if (double units = static_cast<double>(row.count("units")); units > 0) {
      char text[64];
      std::snprintf(text, sizeof text, "%.2f per %s", (t - t_floor) * 1e9 / units, row.get("unit").c_str());
      per_unit = text;
    }
    std::string input_name = row.get("profile");
    if (row_runs != runs) input_name += " (" + std::to_string(row_runs) + " runs)";
    std::printf("| %s | %s | %.1f | %.1f | %.2f | %.1f | %s |\n", base_name(row.get("program")).c_str(),
                input_name.c_str(), t * 1e3, t_floor * 1e3, median(ratios),
                static_cast<double>(program_time.peak_kib) / 1024, per_unit.c_str());
    std::fflush(stdout);
  }
  return 0;
}

// The scaling series: each row's program and floor on the input that `GENERATOR PROFILE 1 N`
// prints, for n = 2^10, 2^11, ... up to the row's limit, and at the limit itself when it is not a
// power of two. A point takes at least the plan's minimum of runs, then more while it has taken
// less than the minimum time (so that the small inputs, whose difference from the floor is a
// fraction of a millisecond, get a steadier median), never more than the maximum.
namespace {

struct ScalingPlan {
  int first_exponent, exponent_step, last_exponent;
  unsigned long min_runs, max_runs;
  double min_seconds;
};

// The quick plan stops at 2^22, which leaves out anagrams' two largest inputs, the most costly
// points of the series.
constexpr ScalingPlan kScalingFull = {10, 1, 62, 11, 301, 1.0};
constexpr ScalingPlan kScalingQuick = {10, 2, 22, 5, 25, 0.1};

struct ScalingPoint {
  unsigned long n = 0;
  double seconds = 0, floor_seconds = 0, above_floor_seconds = 0;  // medians
};

// The plan's powers of two up to the limit, and the limit itself when the plan reaches it.
std::vector<unsigned long> scaling_sizes(unsigned long limit, const ScalingPlan& plan) {
  std::vector<unsigned long> sizes;
  int e = plan.first_exponent;
  for (; e <= plan.last_exponent && (1UL << e) <= limit; e += plan.exponent_step) sizes.push_back(1UL << e);
  bool reaches = plan.last_exponent >= 62 || limit <= (1UL << plan.last_exponent);
  if (reaches && (sizes.empty() || sizes.back() != limit)) sizes.push_back(limit);
  return sizes;
}

bool time_scaling_point(const Record& row, const std::filesystem::path& input, const ScalingPlan& plan,
                        ScalingPoint& point) {
  Timing program_time, floor_time;
  if (!time_pair(row, input, plan.min_runs, plan.max_runs, plan.min_seconds, floor_time, program_time)) {
    return false;
  }
  std::vector<double> differences;
  for (std::size_t r = 0; r < program_time.seconds.size(); ++r) {
    differences.push_back(program_time.seconds[r] - floor_time.seconds[r]);
  }
  point.seconds = median(program_time.seconds);
  point.floor_seconds = median(floor_time.seconds);
  point.above_floor_seconds = median(differences);
  return true;
}

bool write_series(const std::string& output, const std::vector<Record>& rows,
                  const std::vector<std::vector<ScalingPoint>>& points) {
  std::string partial = output + ".partial";
  FILE* out = std::fopen(partial.c_str(), "w");
  if (!out) return false;
  std::fprintf(out, "program\tprofile\tn\toperations\tmedian ms\tfloor ms\tns per operation above the floor\n");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const ScalingPoint& p : points[i]) {
      // Every profile of the series has n operations (see add_scaling).
      std::fprintf(out, "%s\t%s\t%lu\t%lu\t%.3f\t%.3f\t%.2f\n", base_name(rows[i].get("program")).c_str(),
                   rows[i].get("profile").c_str(), p.n, p.n, p.seconds * 1e3, p.floor_seconds * 1e3,
                   p.above_floor_seconds * 1e9 / static_cast<double>(p.n));
    }
  }
  return std::fclose(out) == 0 && std::rename(partial.c_str(), output.c_str()) == 0;
}

}  // namespace

// Rows in manifest order and n ascending; OUTPUT is replaced only when every point ran cleanly.
// Rows on the same generator and profile share each input, made once per size.
int command_scaling(int argc, char** argv) {
  cli::Args args(argc, argv, kScalingUsage);
  std::vector<std::string> rest = args.rest(2);
  if (rest.size() != 2) cli::usage_error("too many arguments", kScalingUsage);
  unsigned long quick = cli::env_count("SCALING_QUICK", 0, kScalingUsage);
  if (quick > 1) cli::usage_error("SCALING_QUICK is 1 or 0, not " + std::to_string(quick), kScalingUsage);
  const ScalingPlan& plan = quick ? kScalingQuick : kScalingFull;
  std::vector<Record> rows = records_of(read_manifest(rest[0]), "scaling");

  std::map<std::string, std::vector<std::size_t>> rows_by_input;  // "generator profile"
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows_by_input[rows[i].get("generator") + " " + rows[i].get("profile")].push_back(i);
  }
  std::vector<std::vector<ScalingPoint>> points(rows.size());
  tools::TempDir scratch;
  double start = now_seconds();
  for (const auto& [key, members] : rows_by_input) {
    unsigned long limit = 0;
    for (std::size_t i : members) limit = std::max(limit, rows[i].count("limit"));
    for (unsigned long n : scaling_sizes(limit, plan)) {
      const Record& first = rows[members.front()];
      std::optional<std::filesystem::path> input =
          generate(first.get("generator"), {first.get("profile"), "1", std::to_string(n)}, scratch.path());
      if (!input) {
        std::printf("FAIL generator %s %lu\n", key.c_str(), n);
        return 1;
      }
      for (std::size_t i : members) {
        if (n > rows[i].count("limit")) continue;
        ScalingPoint point;
        point.n = n;
        if (!time_scaling_point(rows[i], *input, plan, point)) return 1;
        points[i].push_back(point);
        std::printf("%s %s n=%lu: %.3f ms, floor %.3f ms, %.2f ns per %s above the floor\n",
                    base_name(rows[i].get("program")).c_str(), rows[i].get("profile").c_str(), n,
                    point.seconds * 1e3, point.floor_seconds * 1e3,
                    point.above_floor_seconds * 1e9 / static_cast<double>(n), rows[i].get("unit").c_str());
        std::fflush(stdout);
      }
    }
  }
  if (!write_series(rest[1], rows, points)) {
    std::printf("FAIL: cannot write %s\n", rest[1].c_str());
    return 1;
  }
  std::printf("wrote %s in %.0f s\n", rest[1].c_str(), now_seconds() - start);
  return 0;
}

}  // namespace judge
