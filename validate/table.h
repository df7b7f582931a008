// table.h: the validator's table of programs, each with its data model (TASK/validate.cpp), as
// the tasks' add_data_model lines name them. The validate tool and the checker (check/) both link
// it (library validate_table, validate/CMakeLists.txt), so a program's data model is decided by
// the one table and the one lookup. Time: a lookup walks the table; a model is its task's.
#pragma once

#include <string>

#include "model.h"

namespace validate {

// The data model of `program`, or null when no program has that name.
Model find_model(const std::string& program);

}  // namespace validate
