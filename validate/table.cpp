// table.cpp: the table of programs written by validate/CMakeLists.txt (programs.inc) and its
// lookup (see table.h). Tested by validate/tool_test.sh, the validate tests of every task and the
// checker's table (check/cases.tsv).
#include "table.h"

namespace {

struct Entry {
  const char* program;
  validate::Model model;
};

}  // namespace

// The declarations of the tasks' models and the table kPrograms of each program's model, ended
// by a null entry, as the tasks' add_data_model lines give them.
#include "programs.inc"

namespace validate {

Model find_model(const std::string& program) {
  for (const Entry* entry = kPrograms; entry->program; ++entry)
    if (program == entry->program) return entry->model;
  return nullptr;
}

}  // namespace validate
