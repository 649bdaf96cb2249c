// The guarded operations on the values of Real6 operands, for a run that
// keeps its values as doubles (real/real6_value.h).  Each gives what the
// operation on words gives, error included: where the operands or the
// result lie well inside the guarded range, the processor's operation
// rounded to the nearest Real6; everywhere else the operation on words
// itself.
#pragma once

#include <cmath>
#include <string_view>

#include "eval/guarded.h"
#include "real/real6_value.h"
#include "tokens/builtins.h"

namespace rivevare::eval {

namespace value_range {
// Below 2^121 in magnitude two operands cannot bring a sum near 1E37.
constexpr double kSmallSum = 0x1p121;
// A product or quotient in [2^-121, 2^121) is inside the range of 1E-37 to
// 1E37 by a margin no estimate of its exponent can miss.
constexpr double kLowResult = 0x1p-121;
constexpr double kHighResult = 0x1p121;
}  // namespace value_range

// The operation on the words of a and b, its result as a value.  The
// operation comes as a lambda, so that it is called directly, never through
// a pointer.
template <class Operation>
[[gnu::cold, gnu::noinline]] double OperateOnWords(Operation operation, double a, double b) noexcept {
    return real::ToDouble(operation(real::WordOfValue(a), real::WordOfValue(b)));
}

// Both operands of a sum or difference small.
inline bool SmallSumOperands(double a, double b) noexcept {
    return std::fabs(a) < value_range::kSmallSum && std::fabs(b) < value_range::kSmallSum;
}

// A product or quotient, rounded once, far inside the range.
inline bool FarInside(double rounded_once) noexcept {
    double magnitude = std::fabs(rounded_once);
    return magnitude >= value_range::kLowResult && magnitude < value_range::kHighResult;
}

inline double GuardedAdd(double a, double b) noexcept {
    if (SmallSumOperands(a, b)) return real::SumOfValues(a, b);
    return OperateOnWords([](RealWord x, RealWord y) noexcept { return GuardedAdd(x, y); }, a, b);
}

inline double GuardedSubtract(double a, double b) noexcept {
    if (SmallSumOperands(a, b)) return real::SumOfValues(a, -b);
    return OperateOnWords([](RealWord x, RealWord y) noexcept { return GuardedSubtract(x, y); }, a, b);
}

// A zero operand is left to the words, which give zero.
inline double GuardedMultiply(double a, double b) noexcept {
    double product = a * b;
    if (FarInside(product)) return real::RoundedProduct(a, b, product);
    return OperateOnWords([](RealWord x, RealWord y) noexcept { return GuardedMultiply(x, y); }, a, b);
}

// A zero operand, and a zero divisor's error, are left to the words.
inline double GuardedDivide(double a, double b) noexcept {
    double quotient = a / b;
    if (FarInside(quotient)) return real::RoundedQuotient(a, b, quotient);
    return OperateOnWords([](RealWord x, RealWord y) noexcept { return GuardedDivide(x, y); }, a, b);
}

// A built-in function on its one argument, as ApplyBuiltinTo with a count
// of 1 gives it.
double ApplyBuiltinToValue(tokens::Builtin function, std::string_view name, double argument) noexcept;

}  // namespace rivevare::eval
