// judging.h: the checker's one flow over its three files, for a program's data model and answer
// rule: read the input, check it against the model, read the jury's answer, read the output,
// apply the rule. The checker tool (main.cpp, which looks both up by the program's name) and a
// program's package checker (package_main.cpp, both fixed) end with its Result.
// Time and memory: the three files, their tokens and the rule's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "answer.h"
#include "model.h"

namespace answer {

// A whole file's bytes, or nothing when it cannot be read: each main reads with its own.
using ReadFile = std::optional<std::string> (*)(const std::filesystem::path& path);

// An input outside `model`, or one that cannot be read, is exit 3 with the validator's line, the
// input named by its absolute path as the validate tool names a file it is given; so is a jury's
// answer that cannot be read. An output that cannot be read is a presentation error.
inline Result judge_files(const std::string& program, validate::Model model, Rule rule,
                          const std::filesystem::path& input_path,
                          const std::filesystem::path& output_path,
                          const std::filesystem::path& answer_path, ReadFile read) {
  std::optional<std::string> input = read(input_path);
  if (!input) return {kCannotJudge, "cannot read the input " + input_path.string()};
  validate::Finding inside =
      validate::run_model(model, std::filesystem::absolute(input_path).string(), *input);
  if (!inside.inside) {
    return {kCannotJudge, "input outside the data model of " + program + ": " + inside.line};
  }
  std::optional<std::string> answer_bytes = read(answer_path);
  if (!answer_bytes) return {kCannotJudge, "cannot read the jury's answer " + answer_path.string()};
  std::optional<std::string> output_bytes = read(output_path);
  if (!output_bytes) return {kPresentation, "cannot read the output " + output_path.string()};

  Tokens output = split_tokens(*output_bytes);
  Tokens answer = split_tokens(*answer_bytes);
  return rule(*input, output, answer);
}

}  // namespace answer
