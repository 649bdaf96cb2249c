// The evaluator's arithmetic: four operations on two Real6 operands and the
// nine built-in functions, each of which tests its operands first and raises
// an evaluation error where the result would leave the guarded range or the
// function's domain.  Magnitudes below about 1E-37 are flushed to zero.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/real6.h"

namespace rivevare::eval {

// One argument of a built-in function call, on the library heap.  The cells
// of one call form a stack whose top is the argument pushed last.
struct ArgumentCell {
    Real6 value;
    ArgumentCell* next;  // the cell pushed before this one
};

// Pushes value as a new cell.  When no cell can be had, raises error 15
// "Out of Memory" and gives false; the stack is then as it was, and the
// caller releases it like any other.
bool PushArgument(ArgumentCell*& stack, Real6 value) noexcept;
// Takes the top cell's value and releases the cell; the stack is not empty.
Real6 PopArgument(ArgumentCell*& stack) noexcept;
// Releases every cell still on the stack.
void ReleaseArguments(ArgumentCell*& stack) noexcept;

// a is the left operand.  Each gives the rounded result, or raises error 5
// "Arithmetic Overflow" (14 "Divide by Zero" for a zero divisor) and gives a
// value the caller does not use.
Real6 GuardedAdd(Real6 a, Real6 b) noexcept;
Real6 GuardedSubtract(Real6 a, Real6 b) noexcept;
Real6 GuardedMultiply(Real6 a, Real6 b) noexcept;
Real6 GuardedDivide(Real6 a, Real6 b) noexcept;

// Built-in function number 1 to 9 (ABS, ARCTAN, COS, EXP, LN, PI, SIN, SQR,
// SQRT, the order of the built-in name table) on the argument stack.  name is
// the detail of every error it raises: 2 without an argument, 3 with more
// than one (the rightmost is consumed, the others stay), 4 outside LN's or
// SQRT's domain, 5 when EXP or SQR would overflow.  Gives zero after an error.
Real6 CallBuiltin(int number, ArgumentCell*& stack, std::string_view name) noexcept;

// The bound of sums and differences: 1E37 as the nearest Real6.
constexpr Real6 kSumLimit{{0xFB, 0xBB, 0x1A, 0xC2, 0xBD, 0x70}};

}  // namespace rivevare::eval
