// The expression parser: a recursive descent that computes while it reads,
// over numbers, the numeric variables of a script, parentheses, the
// four guarded operations and calls of the built-in functions.  Every failure
// is raised into the error record and stops the evaluation at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/limits.h"
#include "real/real6_word.h"
#include "state/script.h"

namespace rivevare::eval {

struct ArgumentCell;

// The text being evaluated, read where the caller holds it, and the place
// of the next character; its contents mean nothing between evaluations.
// An identifier whose text is wanted (to search the variables, or as an
// error's detail) is upper-cased into names, at the place it has in the
// text.  (Reading the text where it is spares a copy, and the wide stores
// of a copy would hold up the loads of the characters that follow at once.)
struct EvalScanState {
    const char* text;
    const char* next;  // the next character
    const char* end;   // the text is exhausted when next reaches it
    char names[base::kMaxExpressionLength];
    ArgumentCell* arguments;  // the cells of the innermost call being read
};

// Evaluates text (at most 255 characters; more are never read).  Drops any
// pending error first.  True with the value, or false with zero and the
// error pending.
//
// The recursion goes one level deeper only past a "(", which the level
// consumes, so the 255 characters bound the nesting and no depth counter is
// kept: every text evaluates or fails with its error.  A level of nesting
// takes one frame of a few words past a parenthesis (about 110 bytes with
// GCC -O2) and two into an argument list (about 200), and no local on that
// path has its address taken, which keeps the frames of AddressSanitizer
// small too: the deepest text fits a 64 KiB thread stack with room to spare.
bool EvaluateText(state::Script& script, std::string_view text, real::RealWord& value) noexcept;

}  // namespace rivevare::eval
