// position_sets_misuse: breaks one precondition of position_sets.h on purpose, so that the
// sanitizer build, whose asserts are live, shows that the broken call aborts.
// `position_sets_misuse CASE` sets up a set holding 5 (a single position) and one holding
// 10, 20, 30 (an array), then makes the call CASE names: erase-absent-single, erase-absent-array,
// insert-present, insert-other-value or position-outside. It prints "not caught" and exits 0 when
// the call returns.
// Time: O(1). Memory: a few KiB of sets over 4096 positions.
// Outside the data model: an unknown CASE prints the usage and exits 2.
// Tested: by CTest in the sanitizer build, which expects each case to fail an assert.
#include <cstdio>
#include <cstring>

#include "position_sets.h"

namespace {

constexpr int kPositions = 4096;
constexpr int kNoValue = -1;

PositionSets<kPositions, 4, 2, false> sets;
alignas(64) int values[kPositions];

void set_up() {
  for (int& v : values) v = kNoValue;
  sets.use_values(values);
  values[5] = 0;
  sets.insert(0, 5);
  for (int p : {10, 20, 30}) {
    values[p] = 1;
    sets.insert(1, p);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* call = argc == 2 ? argv[1] : "";
  set_up();
  if (std::strcmp(call, "erase-absent-single") == 0) {
    sets.erase(0, 6);
  } else if (std::strcmp(call, "erase-absent-array") == 0) {
    sets.erase(1, 15);
  } else if (std::strcmp(call, "insert-present") == 0) {
    sets.insert(1, 20);
  } else if (std::strcmp(call, "insert-other-value") == 0) {
    sets.insert(1, 40);  // values[40] is not 1
  } else if (std::strcmp(call, "position-outside") == 0) {
    std::printf("%d\n", sets.successor(1, kPositions));
  } else {
    std::fputs("usage: position_sets_misuse erase-absent-single|erase-absent-array|insert-present|"
               "insert-other-value|position-outside\n", stderr);
    return 2;
  }
  std::puts("not caught");
  return 0;
}
