#include "eval/guarded.h"

#include <cmath>
#include <numbers>

#include "base/heap.h"
#include "eval/eval_error.h"
#include "eval/guarded_value.h"

namespace rivevare::eval {
namespace {

using tokens::Builtin;

// The guarded range of decimal exponents; both bounds are inside it.
constexpr long double kLowerExponent = -37;
constexpr long double kUpperExponent = 37;
constexpr long double kLnTen = std::numbers::ln10_v<long double>;

// A nonzero value's magnitude lies in [2^(e - 129), 2^(e - 128)) for its
// exponent byte e.  Binary exponents well inside the guarded range: 2^122 is
// below 1E37 and 2^-122 above 1E-37, each by a margin of 0.27 in the decimal
// exponent, far beyond what the logarithms can be off by.
constexpr int kSafeLowBinary = -122;
constexpr int kSafeHighBinary = 122;

enum class Magnitude { kFlushed, kComputed, kOverflow };

// t is the estimate of the decimal logarithm of a result's magnitude.
Magnitude JudgeEstimate(long double t) {
    if (t < kLowerExponent) return Magnitude::kFlushed;
    return t <= kUpperExponent ? Magnitude::kComputed : Magnitude::kOverflow;
}

long double LnMagnitude(RealWord value) { return std::log(std::fabs(ToLongDouble(value))); }

// The magnitude of a * b, neither zero.  t = (ln|a| + ln|b|) / ln 10, taken
// in long double from the exact operands; when the exponent bytes alone put
// the product inside the range (|ab| in [2^k, 2^(k+2))) the logarithms would
// say the same and are skipped.
Magnitude ProductMagnitude(RealWord a, RealWord b) {
    int k = ExponentByte(a) + ExponentByte(b) - 258;
    if (k >= kSafeLowBinary && k + 2 <= kSafeHighBinary) return Magnitude::kComputed;
    return JudgeEstimate((LnMagnitude(a) + LnMagnitude(b)) / kLnTen);
}

// The magnitude of a / b, neither zero: |a/b| in (2^(k-1), 2^(k+1)).
Magnitude QuotientMagnitude(RealWord a, RealWord b) {
    int k = ExponentByte(a) - ExponentByte(b);
    if (k - 1 >= kSafeLowBinary && k + 1 <= kSafeHighBinary) return Magnitude::kComputed;
    return JudgeEstimate((LnMagnitude(a) - LnMagnitude(b)) / kLnTen);
}

// Below 2^121 an operand cannot bring a sum of like signs near the limit.
constexpr int kSmallSumExponentByte = 249;
bool BothSmall(RealWord a, RealWord b) {
    return ExponentByte(a) <= kSmallSumExponentByte && ExponentByte(b) <= kSmallSumExponentByte;
}

constexpr RealWord kSumLimitWord = real::WordOf(kSumLimit);
constexpr RealWord kPiWord = real::WordOf(kPi);

RealWord Raise(std::string_view detail, std::int16_t code) {
    RaiseEvalError(detail, code);
    return real::kZeroWord;
}

RealWord Rounded(double value) { return real::WordFromDouble(value); }

// An argument below 2^5 in magnitude (an exponent byte below 134) puts the
// exponential's estimate a / ln 10 well inside the range.
constexpr int kSmallExponentArgument = 134;

// The rules of the one-argument functions, a being the argument.
RealWord Exp(RealWord a, std::string_view name) {
    if (ExponentByte(a) < kSmallExponentArgument) return Rounded(std::exp(ToDouble(a)));
    switch (JudgeEstimate(ToLongDouble(a) / kLnTen)) {
        case Magnitude::kFlushed: return real::kZeroWord;
        case Magnitude::kComputed: return Rounded(std::exp(ToDouble(a)));
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

RealWord Sqr(RealWord a, std::string_view name) {
    if (IsZero(a)) return real::kZeroWord;
    switch (ProductMagnitude(a, a)) {
        case Magnitude::kFlushed: return real::kZeroWord;
        case Magnitude::kComputed: return Multiply(a, a);
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

RealWord Ln(RealWord a, std::string_view name) {
    if (IsPositive(a)) return Rounded(std::log(ToDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

RealWord Sqrt(RealWord a, std::string_view name) {
    if (!IsNegative(a)) return Rounded(std::sqrt(ToDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

RealWord ApplyOneArgument(Builtin function, RealWord a, std::string_view name) {
    switch (function) {
        case Builtin::kAbs: return IsNegative(a) ? Negate(a) : a;
        case Builtin::kArctan: return Rounded(std::atan(ToDouble(a)));
        case Builtin::kCos: return Rounded(std::cos(ToDouble(a)));
        case Builtin::kExp: return Exp(a, name);
        case Builtin::kLn: return Ln(a, name);
        case Builtin::kSin: return Rounded(std::sin(ToDouble(a)));
        case Builtin::kSqr: return Sqr(a, name);
        default: return Sqrt(a, name);
    }
}

}  // namespace

namespace {

// The store of argument cells: those never used yet from used on, and those
// released since in a list.
struct CellStore {
    ArgumentCell cells[kMaxArgumentCells];
    std::size_t used;
    ArgumentCell* released;
};
constinit CellStore cell_store{};

ArgumentCell* TakeCell() {
    if (!base::HeapTake(sizeof(ArgumentCell))) return nullptr;
    if (ArgumentCell* cell = cell_store.released) {
        cell_store.released = cell->next;
        return cell;
    }
    if (cell_store.used < kMaxArgumentCells) return &cell_store.cells[cell_store.used++];
    base::HeapGiveBack(sizeof(ArgumentCell));
    return nullptr;
}

void GiveBackCell(ArgumentCell* cell) {
    cell->next = cell_store.released;
    cell_store.released = cell;
    base::HeapGiveBack(sizeof(ArgumentCell));
}

}  // namespace

bool PushArgument(ArgumentCell*& stack, RealWord value) noexcept {
    ArgumentCell* cell = TakeCell();
    if (cell == nullptr) {
        RaiseEvalError({}, kErrorOutOfMemory);
        return false;
    }
    cell->value = real::RealOf(value);
    cell->next = stack;
    stack = cell;
    return true;
}

RealWord PopArgument(ArgumentCell*& stack) noexcept {
    ArgumentCell* top = stack;
    RealWord value = Loaded(top->value.bytes);
    stack = top->next;
    GiveBackCell(top);
    return value;
}

void ReleaseArguments(ArgumentCell*& stack) noexcept {
    while (stack != nullptr) PopArgument(stack);
}

// The store can give a cell while any is free, released or never used.
bool CellPassesThrough() noexcept {
    bool granted = base::HeapTakeAndGiveBack(sizeof(ArgumentCell));
    if (granted && (cell_store.released != nullptr || cell_store.used < kMaxArgumentCells)) return true;
    RaiseEvalError({}, kErrorOutOfMemory);
    return false;
}

// The cell's accounting in line, so that the argument stays where it is for
// the function.
double CallOnOneArgument(const tokens::BuiltinEntry& builtin, double argument) noexcept {
    if (!CellPassesThrough()) return 0.0;
    return ApplyBuiltinToValue(builtin.function, builtin.name, argument);
}

RealWord GuardedAdd(RealWord a, RealWord b) noexcept {
    if (!BothSmall(a, b)) {
        if (IsPositive(a) && IsPositive(b) && Compare(a, Subtract(kSumLimitWord, b)) > 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsNegative(a) && IsNegative(b) && Compare(a, Subtract(Negate(kSumLimitWord), b)) < 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return Add(a, b);
}

RealWord GuardedSubtract(RealWord a, RealWord b) noexcept {
    if (!BothSmall(a, b)) {
        if (IsNegative(a) && IsPositive(b) && Compare(a, Subtract(b, kSumLimitWord)) < 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsPositive(a) && IsNegative(b) && Compare(a, Add(b, kSumLimitWord)) > 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return Subtract(a, b);
}

RealWord GuardedMultiply(RealWord a, RealWord b) noexcept {
    if (IsZero(a) || IsZero(b)) return real::kZeroWord;
    switch (ProductMagnitude(a, b)) {
        case Magnitude::kFlushed: return real::kZeroWord;
        case Magnitude::kComputed: return Multiply(a, b);
        case Magnitude::kOverflow: break;
    }
    return Raise({}, kErrorOverflow);
}

RealWord GuardedDivide(RealWord a, RealWord b) noexcept {
    if (IsZero(b)) return Raise({}, kErrorDivideByZero);
    if (IsZero(a)) return real::kZeroWord;
    switch (QuotientMagnitude(a, b)) {
        case Magnitude::kFlushed: return real::kZeroWord;
        case Magnitude::kComputed: return Divide(a, b);
        case Magnitude::kOverflow: break;
    }
    return Raise({}, kErrorOverflow);
}

RealWord ApplyBuiltinTo(Builtin function, std::string_view name, std::size_t count, RealWord rightmost) noexcept {
    if (function == Builtin::kPi) return count == 0 ? kPiWord : Raise(name, kErrorParameterCount);
    if (count == 0) return Raise(name, kErrorParameterMissing);
    if (count > 1) return Raise(name, kErrorParameterCount);
    return ApplyOneArgument(function, rightmost, name);
}

// PI pops nothing; another function pops the rightmost argument, and only it.
RealWord ApplyBuiltin(Builtin function, std::string_view name, ArgumentCell*& stack) noexcept {
    if (function == Builtin::kPi || stack == nullptr) return ApplyBuiltinTo(function, name, stack == nullptr ? 0 : 1, real::kZeroWord);
    RealWord a = PopArgument(stack);
    return ApplyBuiltinTo(function, name, stack == nullptr ? 1 : 2, a);
}

}  // namespace rivevare::eval
