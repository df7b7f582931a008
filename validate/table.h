// table.h: the validator's table of programs, each with its task's check (TASK/validate.cpp), as
// the tasks' add_checks lines name them. The validate tool and the checker (check/) both link it
// (library validate_table, validate/CMakeLists.txt), so a program's data model is decided by the
// one table and the one lookup. Time: a lookup walks the table; a check is its task's.
#pragma once

#include <string>

#include "reader.h"

namespace validate {

using Check = std::string (*)(Reader&, const std::string&);

// The check of `program`, or null when no program has that name.
Check find_check(const std::string& program);

struct Verdict {
  bool inside;
  std::string line;  // "NAME: summary" or "NAME:LINE:COLUMN: message"
};

// `check` on `bytes` for `program`, the file called `name` in the verdict's line.
Verdict run_check(Check check, const std::string& program, const std::string& name,
                  std::string bytes);

}  // namespace validate
