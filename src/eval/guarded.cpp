#include "eval/guarded.h"

#include <cmath>
#include <numbers>

#include "eval/eval_error.h"
#include "platform/heap.h"

namespace rivevare::eval {
namespace {

// Built-in function numbers, in the order of the built-in name table.
enum Builtin { kAbs = 1, kArctan, kCos, kExp, kLn, kPiFunction, kSin, kSqr, kSqrt };

// The guarded range of decimal exponents; both bounds are inside it.
constexpr long double kLowerExponent = -37;
constexpr long double kUpperExponent = 37;
constexpr long double kLnTen = std::numbers::ln10_v<long double>;

// The exponent byte: 0 for zero; a nonzero value's magnitude lies in
// [2^(e - 129), 2^(e - 128)).  Read here, in line, on the hot paths.
int ExponentByte(Real6 value) { return value.bytes[0]; }
bool HoldsZero(Real6 value) { return value.bytes[0] == 0; }

// Binary exponents well inside the guarded range: 2^122 is below 1E37 and
// 2^-122 above 1E-37, each by a margin of 0.27 in the decimal exponent,
// far beyond what the logarithms can be off by.
constexpr int kSafeLowBinary = -122;
constexpr int kSafeHighBinary = 122;

enum class Magnitude { kFlushed, kComputed, kOverflow };

// t is the estimate of the decimal logarithm of a result's magnitude.
Magnitude JudgeEstimate(long double t) {
    if (t < kLowerExponent) return Magnitude::kFlushed;
    return t <= kUpperExponent ? Magnitude::kComputed : Magnitude::kOverflow;
}

long double LnMagnitude(Real6 value) { return std::log(std::fabs(ToLongDouble(value))); }

// The magnitude of a * b, neither zero.  t = (ln|a| + ln|b|) / ln 10, taken
// in long double from the exact operands; when the exponent bytes alone put
// the product inside the range (|ab| in [2^k, 2^(k+2))) the logarithms would
// say the same and are skipped.
Magnitude ProductMagnitude(Real6 a, Real6 b) {
    int k = ExponentByte(a) + ExponentByte(b) - 258;
    if (k >= kSafeLowBinary && k + 2 <= kSafeHighBinary) return Magnitude::kComputed;
    return JudgeEstimate((LnMagnitude(a) + LnMagnitude(b)) / kLnTen);
}

// The magnitude of a / b, neither zero: |a/b| in (2^(k-1), 2^(k+1)).
Magnitude QuotientMagnitude(Real6 a, Real6 b) {
    int k = ExponentByte(a) - ExponentByte(b);
    if (k - 1 >= kSafeLowBinary && k + 1 <= kSafeHighBinary) return Magnitude::kComputed;
    return JudgeEstimate((LnMagnitude(a) - LnMagnitude(b)) / kLnTen);
}

bool IsPositive(Real6 value) { return !IsZero(value) && !IsNegative(value); }

// Below 2^121 an operand cannot bring a sum of like signs near the limit.
constexpr int kSmallSumExponentByte = 249;
bool BothSmall(Real6 a, Real6 b) {
    return ExponentByte(a) <= kSmallSumExponentByte && ExponentByte(b) <= kSmallSumExponentByte;
}

Value Raise(std::string_view detail, std::int16_t code) {
    RaiseEvalError(detail, code);
    return kZeroValue;
}

Value Rounded(long double value) { return Held(FromLongDouble(value).value); }

// The rules of the one-argument functions, a being the argument.
Value Exp(Real6 a, std::string_view name) {
    long double x = ToLongDouble(a);
    switch (JudgeEstimate(x / kLnTen)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return Rounded(std::exp(x));
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

Value Sqr(Real6 a, std::string_view name) {
    if (HoldsZero(a)) return kZeroValue;
    switch (ProductMagnitude(a, a)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return Held(Multiply(a, a).value);
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

Value Ln(Real6 a, std::string_view name) {
    if (IsPositive(a)) return Rounded(std::log(ToLongDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

Value Sqrt(Real6 a, std::string_view name) {
    if (!IsNegative(a)) return Rounded(std::sqrt(ToLongDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

Value ApplyOneArgument(int number, Real6 a, std::string_view name) {
    switch (number) {
        case kAbs: return Held(IsNegative(a) ? Negate(a) : a);
        case kArctan: return Rounded(std::atan(ToLongDouble(a)));
        case kCos: return Rounded(std::cos(ToLongDouble(a)));
        case kExp: return Exp(a, name);
        case kLn: return Ln(a, name);
        case kSin: return Rounded(std::sin(ToLongDouble(a)));
        case kSqr: return Sqr(a, name);
        default: return Sqrt(a, name);
    }
}

}  // namespace

bool PushArgument(ArgumentCell*& stack, Value value) noexcept {
    auto* cell = static_cast<ArgumentCell*>(platform::HeapAlloc(sizeof(ArgumentCell)));
    if (cell == nullptr) {
        RaiseEvalError({}, kErrorOutOfMemory);
        return false;
    }
    cell->value = value.real;
    cell->next = stack;
    stack = cell;
    return true;
}

Real6 PopArgument(ArgumentCell*& stack) noexcept {
    ArgumentCell* top = stack;
    Real6 value = top->value;
    stack = top->next;
    platform::HeapFree(top, sizeof(ArgumentCell));
    return value;
}

void ReleaseArguments(ArgumentCell*& stack) noexcept {
    while (stack != nullptr) PopArgument(stack);
}

Value GuardedAdd(Value a, Value b) noexcept {
    if (!BothSmall(a.real, b.real)) {
        if (IsPositive(a.real) && IsPositive(b.real) &&
            Compare(a.real, Subtract(kSumLimit, b.real).value) > 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsNegative(a.real) && IsNegative(b.real) &&
            Compare(a.real, Subtract(Negate(kSumLimit), b.real).value) < 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return Held(Add(a.real, b.real).value);
}

Value GuardedSubtract(Value a, Value b) noexcept {
    if (!BothSmall(a.real, b.real)) {
        if (IsNegative(a.real) && IsPositive(b.real) &&
            Compare(a.real, Subtract(b.real, kSumLimit).value) < 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsPositive(a.real) && IsNegative(b.real) &&
            Compare(a.real, Add(b.real, kSumLimit).value) > 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return Held(Subtract(a.real, b.real).value);
}

Value GuardedMultiply(Value a, Value b) noexcept {
    if (HoldsZero(a.real) || HoldsZero(b.real)) return kZeroValue;
    switch (ProductMagnitude(a.real, b.real)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return Held(Multiply(a.real, b.real).value);
        case Magnitude::kOverflow: break;
    }
    return Raise({}, kErrorOverflow);
}

Value GuardedDivide(Value a, Value b) noexcept {
    if (HoldsZero(b.real)) return Raise({}, kErrorDivideByZero);
    if (HoldsZero(a.real)) return kZeroValue;
    switch (QuotientMagnitude(a.real, b.real)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return Held(Divide(a.real, b.real).value);
        case Magnitude::kOverflow: break;
    }
    return Raise({}, kErrorOverflow);
}

Value CallBuiltin(int number, ArgumentCell*& stack, std::string_view name) noexcept {
    if (number == kPiFunction) {
        if (stack == nullptr) return Held(kPi);
        return Raise(name, kErrorParameterCount);
    }
    if (stack == nullptr) return Raise(name, kErrorParameterMissing);
    Real6 a = PopArgument(stack);
    if (stack != nullptr) return Raise(name, kErrorParameterCount);
    return ApplyOneArgument(number, a, name);
}

}  // namespace rivevare::eval
