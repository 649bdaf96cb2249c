// The expression parser: a recursive descent over numbers, the numeric
// variables of a script, parentheses, the four guarded operations and calls
// of the built-in functions, which compiles a text into the program that
// evaluates it (eval/program.h), computing every part that needs no
// variable as it reads.  Every failure is raised into the error record and
// stops the descent at once.
#pragma once

#include <string_view>

#include "real/real6_word.h"
#include "state/script.h"

#include "eval/program.h"

namespace rivevare::eval {

// The compiled form of text (1 to 255 characters) into program.  An error
// that compiling meets ends the program; the record is left without it.
//
// The recursion goes one level deeper only past a "(", which the level
// consumes, so the 255 characters bound the nesting and no depth counter is
// kept: every text compiles or fails with its error.  A level of nesting
// takes one frame of a few words past a parenthesis and two into an
// argument list, and no local on that path has its address taken: in an
// optimised build the deepest text takes about 45 KiB, within a 64 KiB
// thread stack.
void CompileText(std::string_view text, Program& program) noexcept;

// Evaluates text (1 to 255 characters) on script by the same descent, each
// step run as soon as it is met instead of kept: true with the value, or
// false with the error pending and placed.
bool EvaluateWhileCompiling(state::Script& script, std::string_view text, real::RealWord& value) noexcept;

}  // namespace rivevare::eval
