// checker_exit.h: the checker's exit statuses, in testlib's convention. check/ ends with them and
// judge/ reads them back as verdicts; no other tool gives these numbers a meaning.
#pragma once

namespace tools {

enum CheckerExit { kAccepted = 0, kWrongAnswer = 1, kPresentation = 2, kCannotJudge = 3 };

// The word the checker prints before its reason: "ok", "wrong answer", "presentation error" or
// "fail".
inline const char* checker_exit_word(CheckerExit exit) {
  switch (exit) {
    case kAccepted: return "ok";
    case kWrongAnswer: return "wrong answer";
    case kPresentation: return "presentation error";
    case kCannotJudge: return "fail";
  }
  return "fail";
}

}  // namespace tools
