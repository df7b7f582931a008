// generate.cpp: a generator's input, made through the runner (see commands.h).
#include "commands.h"

namespace judge {

std::optional<std::filesystem::path> generate(const std::string& generator,
                                              const std::vector<std::string>& args,
                                              const std::filesystem::path& dir) {
  Job job;
  job.argv = {std::filesystem::absolute(generator).string()};
  job.argv.insert(job.argv.end(), args.begin(), args.end());
  job.dir = dir;
  job.stdout_path = dir / "input";
  job.stderr_path = dir / "generator.stderr";
  job.caps.wall_seconds = kGeneratorWallSeconds;
  Outcome outcome = run_job(job);
  if (outcome.cap != Cap::kNone || !outcome.exited_zero()) return std::nullopt;
  return job.stdout_path;
}

}  // namespace judge
