// tables.h: the table sizes of the repair programs, as repair's test tools take them: the data
// models (validate.cpp), the answer rules (answer.cpp) and the scaling series
// (repair/CMakeLists.txt reads kMaxListLength from this file). repair_a.cpp and repair_bcd.cpp,
// each a deliverable of its own, state their sizes themselves.
#pragma once

namespace repair {

constexpr long long kMaxListLength = 100010;  // the list table of repair_b, repair_c, repair_d
constexpr long long kMaxValueBcd = 100009;    // their count table holds 0..100009
constexpr long long kMaxValueA = 100031;      // the count table of repair_a holds 0..100031

}  // namespace repair
