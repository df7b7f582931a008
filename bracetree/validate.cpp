// bracetree_a_model, bracetree_b_model: the data models of the bracetree programs for a
// "bracetree.in", one number n (test tooling, not part of any program).
//
//   - the file holds a number: white space alone, or no file content, is outside;
//   - n is a decimal integer; bracetree_a: 0..536870912 (4n - 2 stays a 32-bit int);
//     bracetree_b: 0..100005 (the entries 0..2n - 1 fit its table of 200010);
//   - nothing after n is read, so whatever follows it, text included, is ignored.
#include <string>

#include "model.h"

namespace {

constexpr long long kMaxNClosedForm = 536870912;
constexpr long long kMaxNTable = 100005;

std::string read_n(validate::Reader& in, long long limit) {
  return "n " + std::to_string(in.number(0, limit, "n"));
}

}  // namespace

std::string bracetree_a_model(validate::Reader& in) { return read_n(in, kMaxNClosedForm); }

std::string bracetree_b_model(validate::Reader& in) { return read_n(in, kMaxNTable); }
