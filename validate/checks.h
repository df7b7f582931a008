// checks.h: the form of a task's check: one per task, in its validate.cpp, named with the
// programs it serves in the task's add_checks line (TASK/CMakeLists.txt). A check reads the
// whole input with the task's format and returns a one-line summary of it (printed after
// "FILE: "), or stops at the first place the file leaves the data model of `program` by throwing
// validate::Outside (through the reader). `program` tells apart the programs of one task whose
// data models differ.
#pragma once

#include <string>

#include "reader.h"
