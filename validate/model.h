// model.h: the form of a data model: a function of a task's validate.cpp, named with the
// programs it serves in an add_data_model line of the task (TASK/CMakeLists.txt), one per
// distinct model. A model reads the whole input with the task's format and returns a one-line
// summary of it (printed after "FILE: "), or stops at the first place the file leaves it by
// throwing validate::Outside (through the reader):
//   std::string NAME(validate::Reader& in);
#pragma once

#include <string>

#include "reader.h"
