// blank.h: white space, as the programs' reads take it ("%d" and stream extraction skip exactly
// these in the C locale): space, \t, \n, \v, \f and \r. The validator's reader and the checker's
// token readers split on it, so that an input the validator accepts is read alike by both, and
// an output is split as the programs would read it.
#pragma once

namespace tools {

inline bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace tools
