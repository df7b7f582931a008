// generate.cpp: a generator's input, made through the runner (see commands.h).
#include "commands.h"

namespace judge {

std::optional<std::filesystem::path> generate(const std::string& generator,
                                              const std::vector<std::string>& args,
                                              const std::filesystem::path& dir) {
  // Made absolute against the judge's own working directory, so a relative generator path does not
  // depend on `dir`.
  std::vector<std::string> argv = {std::filesystem::absolute(generator).string()};
  argv.insert(argv.end(), args.begin(), args.end());
  Outcome outcome = run_tool(argv, dir, dir / "input", kGeneratorWallSeconds);
  // A run stopped at a cap fails too, so its partial input is not returned.
  if (outcome.cap != Cap::kNone || !outcome.exited_zero()) return std::nullopt;
  // The same path for every call with this `dir`.
  return dir / "input";
}

}  // namespace judge
