// table.cpp: the table of programs written by validate/CMakeLists.txt (programs.inc) and its
// lookup (see table.h). Tested by validate/tool_test.sh, the validate tests of every task and the
// checker's table (check/cases.tsv).
#include "table.h"

#include <utility>

namespace {

struct Entry {
  const char* program;
  validate::Check check;
};

}  // namespace

// The declarations of the tasks' checks and the table kPrograms of each program's check, ended
// by a null entry, as the tasks' add_checks lines give them.
#include "programs.inc"

namespace validate {

Check find_check(const std::string& program) {
  for (const Entry* entry = kPrograms; entry->program; ++entry)
    if (program == entry->program) return entry->check;
  return nullptr;
}

Verdict run_check(Check check, const std::string& program, const std::string& name,
                  std::string bytes) {
  Reader in(name, std::move(bytes));
  try {
    return {true, name + ": " + check(in, program)};
  } catch (const Outside& outside) {
    return {false, outside.what()};
  }
}

}  // namespace validate
