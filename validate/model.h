// model.h: the form of a data model: a function of a task's validate.cpp, named with the
// programs it serves in an add_data_model line of the task (TASK/CMakeLists.txt), one per
// distinct model. A model reads the whole input with the task's format and returns a one-line
// summary of it (printed after "FILE: "), or stops at the first place the file leaves it by
// throwing validate::Outside (through the reader):
//   std::string NAME(validate::Reader& in);
// run_model runs one on a file's bytes: the validate tool and the checker through the table of
// programs (table.h), a problem package's validator and checker on their one program's model.
#pragma once

#include <string>
#include <utility>

#include "reader.h"

namespace validate {

using Model = std::string (*)(Reader&);

struct Finding {
  bool inside;
  std::string line;  // "NAME: summary" or "NAME:LINE:COLUMN: message"
};

// `model` on `bytes`, the file called `name` in the finding's line.
inline Finding run_model(Model model, const std::string& name, std::string bytes) {
  Reader in(name, std::move(bytes));
  try {
    return {true, name + ": " + model(in)};
  } catch (const Outside& outside) {
    return {false, outside.what()};
  }
}

}  // namespace validate
