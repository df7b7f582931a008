// judging.h: the checker's one flow over its three files, for a program's data model and answer
// rule: read the input, check it against the model, open the jury's answer and the output, and
// apply the rule, which reads their tokens as it goes. The checker tool (main.cpp, which looks
// both up by the program's name) and a program's package checker (package_main.cpp, both fixed)
// end with its Result.
// Time: the three files' bytes and the rule's own. Memory: the input, a buffer per other file
// and the rule's own, whatever the output's size.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "answer.h"
#include "model.h"

namespace answer {

// A file opened to be read, or why not.
struct OpenedFile {
  std::FILE* file;  // null when not opened
  // The path names a FIFO, a device, a folder...: not read, as it may never end.
  bool not_regular;
};

// How a main opens a file, each with what its platform offers.
using OpenFile = OpenedFile (*)(const char* path);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path`, `what` in a message; a path that names no regular file is exit 3, and one that
// cannot be opened is `unopened`'s verdict.
inline bool open_to_read(OpenFile open, const char* path, const std::string& what,
                         CheckerExit unopened, FileHandle& handle, Result& fault) {
  const OpenedFile opened = open(path);
  handle.reset(opened.file);
  if (opened.not_regular) {
    fault = {kCannotJudge, what + " " + path + " is not a regular file"};
  } else if (!opened.file) {
    fault = {unopened, "cannot read " + what + " " + path};
  }
  return opened.file != nullptr;
}

inline bool read_whole(std::FILE* file, std::string& bytes) {
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  return std::ferror(file) == 0;
}

// The input, read whole, inside `model`; else exit 3 with the validator's line, the input named
// by its absolute path as the validate tool names a file it is given.
inline bool read_valid_input(const std::string& program, validate::Model model, OpenFile open,
                             const char* path, std::string& input, Result& fault) {
  FileHandle file;
  if (!open_to_read(open, path, "the input", kCannotJudge, file, fault)) return false;
  if (!read_whole(file.get(), input)) {
    fault = {kCannotJudge, "cannot read the input " + std::string(path)};
    return false;
  }
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) {
    fault = {kCannotJudge, "cannot name the input " + std::string(path) + ": " + error.message()};
    return false;
  }
  const validate::Finding inside = validate::run_model(model, absolute.string(), input);
  if (!inside.inside) {
    fault = {kCannotJudge, "input outside the data model of " + program + ": " + inside.line};
  }
  return inside.inside;
}

// An input outside `model`, or one that cannot be read, is exit 3, and so is a jury's answer
// that cannot be read; an output that cannot be is a presentation error. A file that is not a
// regular one is exit 3, whichever of the three it is.
inline Result judge_files(const std::string& program, validate::Model model, Rule rule,
                          const char* input_path, const char* output_path,
                          const char* answer_path, OpenFile open) {
  Result fault{kAccepted, ""};
  std::string input;
  if (!read_valid_input(program, model, open, input_path, input, fault)) return fault;
  FileHandle answer_file, output_file;
  if (!open_to_read(open, answer_path, "the jury's answer", kCannotJudge, answer_file, fault) ||
      !open_to_read(open, output_path, "the output", kPresentation, output_file, fault)) {
    return fault;
  }
  TokenReader output(output_file.get()), answer(answer_file.get());
  const Result result = rule(input, output, answer);
  if (answer.failed()) return {kCannotJudge, "cannot read the jury's answer " + std::string(answer_path)};
  if (output.failed()) return {kPresentation, "cannot read the output " + std::string(output_path)};
  return result;
}

// A main's whole flow, `judge(argc, argv)`, which ends by `finish`: running out of memory or a
// failure of the library is the checker's own failure (exit 3), reported by `finish` with a text
// that needs no memory, never an abort.
using Finish = void (*)(CheckerExit exit, const char* why);
[[noreturn]] inline void judge_guarded(void (*judge)(int, char**), int argc, char** argv, Finish finish) {
  try {
    judge(argc, argv);
  } catch (const std::bad_alloc&) {
    finish(kCannotJudge, "out of memory");
  } catch (const std::exception& error) {
    finish(kCannotJudge, error.what());
  }
  std::abort();  // `judge` and `finish` never return
}

}  // namespace answer
