// road_model: the data model of road_solver for a "road.in" (test tooling for validate).
//
// - every number is a decimal integer of 32 bits (the reads are int extraction);
// - m is any 32-bit integer: m <= 0 reads no operation and writes nothing;
// - m operations follow, all present; each is any 32-bit value: v > 0 adds v, v < 0 removes -v
//   (-2147483648 removes 2147483648, which no addition makes present), 0 removes the latest;
// - nothing after the m-th operation is read, so whatever follows it is not checked.
#include <string>

#include "model.h"

std::string road_model(validate::Reader& in) {
  const long long m = in.int32("m");
  long long additions = 0;
  long long removals = 0;
  for (long long i = 1; i <= m; ++i) {
    const long long v = in.int32("value of operation", i);
    if (v > 0) ++additions;
    if (v < 0) ++removals;
  }
  std::string text = "m " + std::to_string(m);
  if (m > 0)
    text += ": " + std::to_string(additions) + " additions, " + std::to_string(removals) +
            " removals by value, " + std::to_string(m - additions - removals) + " zeros";
  else
    text += ", no operation";
  return text + (in.at_end() ? "" : ", then text that is not read");
}
