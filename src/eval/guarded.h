// The evaluator's arithmetic: four operations on two Real6 operands and the
// nine built-in functions, each of which tests its operands first and raises
// an evaluation error where the result would leave the guarded range or the
// function's domain.  Magnitudes below about 1E-37 are flushed to zero.
//
// The four operations round through the Real6 arithmetic.  The estimates of a
// result's decimal exponent that decide between zero, a result and an
// overflow are read off the exponent bytes where those alone settle them,
// and are otherwise logarithms taken in long double from the exact operands.
// The standard functions (arctangent, cosine, exponential, logarithm, sine,
// square root) are computed in double from the exact argument (every Real6
// is a double) and rounded once to the nearest Real6.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "real/real6.h"
#include "real/real6_word.h"
#include "tokens/builtins.h"

namespace rivevare::eval {

using real::RealWord;

// The six bytes of a Real6 in memory as a word, read (on a little-endian
// machine) in two loads as wide as the four-byte and two-byte stores that
// write one, so that neither load waits for them.
inline RealWord Loaded(const std::uint8_t* bytes) noexcept {
    if constexpr (std::endian::native != std::endian::little) {
        real::Real6 real;
        std::memcpy(real.bytes, bytes, sizeof real.bytes);
        return real::WordOf(real);
    }
    std::uint32_t low;
    std::uint16_t high;
    std::memcpy(&low, bytes, sizeof low);
    std::memcpy(&high, bytes + sizeof low, sizeof high);
    return RealWord{low | static_cast<std::uint64_t>(high) << 32};
}

// One argument of a built-in function call.  The cells of one call form a
// stack whose top is the argument pushed last.  They come from a fixed store
// of the evaluator, as many as a text of 255 characters can hold at once;
// the library heap accounts for each one as for a block it gave, so that a
// cell can be had exactly when the heap could give its block.
struct ArgumentCell {
    real::Real6 value;
    ArgumentCell* next;  // the cell pushed before this one
};
constexpr std::size_t kMaxArgumentCells = 128;

// Pushes value as a new cell.  When no cell can be had, raises error 15
// "Out of Memory" and gives false; the stack is then as it was, and the
// caller releases it like any other.
bool PushArgument(ArgumentCell*& stack, RealWord value) noexcept;
// Takes the top cell's value and releases the cell; the stack is not empty.
RealWord PopArgument(ArgumentCell*& stack) noexcept;
// Releases every cell still on the stack.
void ReleaseArguments(ArgumentCell*& stack) noexcept;
// What pushing a cell and popping it straight after does, without the cell:
// the heap accounts for its block as taken and given back, and error 15 is
// raised (false given) exactly when PushArgument would raise it.
bool CellPassesThrough() noexcept;
// A built-in function called on its one argument, a value
// (real/real6_value.h), whose cell passes through: error 15 when it cannot
// be had, else the function's value or error (ApplyBuiltinToValue).  The
// error is not placed.
double CallOnOneArgument(const tokens::BuiltinEntry& builtin, double argument) noexcept;

// a is the left operand.  Each gives the rounded result, or raises error 5
// "Arithmetic Overflow" (14 "Divide by Zero" for a zero divisor) and gives a
// value the caller does not use.  The guards keep every result inside the
// range, so none is kOverflowWord.
RealWord GuardedAdd(RealWord a, RealWord b) noexcept;
RealWord GuardedSubtract(RealWord a, RealWord b) noexcept;
RealWord GuardedMultiply(RealWord a, RealWord b) noexcept;
RealWord GuardedDivide(RealWord a, RealWord b) noexcept;

// A built-in function on the argument stack.  name, the built-in's, is the
// detail of every error it raises: 2 without an argument, 3 with more
// than one (the rightmost is consumed, the others stay), 4 outside LN's or
// SQRT's domain, 5 when EXP or SQR would overflow.  Gives zero after an error.
RealWord ApplyBuiltin(tokens::Builtin function, std::string_view name, ArgumentCell*& stack) noexcept;
// The same on the count of arguments and the rightmost one's value (unused
// without arguments), for a call whose arguments are known without cells.
RealWord ApplyBuiltinTo(tokens::Builtin function, std::string_view name, std::size_t count, RealWord rightmost) noexcept;

// The bound of sums and differences: 1E37 as the nearest Real6.
constexpr real::Real6 kSumLimit{{0xFB, 0xBB, 0x1A, 0xC2, 0xBD, 0x70}};
// PI's value, 4 arctan 1, as the nearest Real6.
constexpr real::Real6 kPi{{0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49}};

}  // namespace rivevare::eval
