// The main of a program's package validator, validator.cpp of its problem package, which a judge
// compiles alone: cmake/package_sources.cmake writes the program's task's validate.cpp and this
// file into one, and defines at the top PACKAGE_MODEL, the function of the program's data model.
//
//   validator < INPUT
//     exit 0 when INPUT lies inside the model; else exit 1 and the validate tool's line for it,
//     the file named stdin ("stdin:2:1: the list value 0 of position 1 is outside 1..100009"),
//     on standard error. An input that cannot be read is exit 2.
//
// Tested: cmake/package_sources_test.sh, against the validate tool.
#include <cstddef>
#include <cstdio>
#include <string>

#include "model.h"

int main() {
  std::string bytes;
  char chunk[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0) bytes.append(chunk, got);
  if (std::ferror(stdin)) {
    std::fprintf(stderr, "stdin: cannot be read\n");
    return 2;
  }
  const validate::Finding finding = validate::run_model(PACKAGE_MODEL, "stdin", bytes);
  if (finding.inside) return 0;
  std::fprintf(stderr, "%s\n", finding.line.c_str());
  return 1;
}
