// checks.h: one check per task, each in its task's validate.cpp. A check reads the whole input with
// the task's format and returns a one-line summary of it (printed after "FILE: "), or stops at the
// first place the file leaves the data model of `program` by throwing validate::Outside (through
// the reader). `program` tells apart the programs of one task whose data models differ.
#pragma once

#include <string>

#include "reader.h"

std::string check_nand(validate::Reader& in, const std::string& program);
std::string check_different(validate::Reader& in, const std::string& program);
std::string check_anagrams(validate::Reader& in, const std::string& program);
std::string check_road(validate::Reader& in, const std::string& program);
std::string check_tree(validate::Reader& in, const std::string& program);
std::string check_repair(validate::Reader& in, const std::string& program);
std::string check_jumps(validate::Reader& in, const std::string& program);
std::string check_bracetree(validate::Reader& in, const std::string& program);
std::string check_mushrooms(validate::Reader& in, const std::string& program);
