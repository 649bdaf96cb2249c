#include "eval/guarded.h"

#include <cmath>
#include <numbers>

#include "eval/eval_error.h"
#include "platform/heap.h"

namespace rivevare::eval {
namespace {

// Built-in function numbers, in the order of the built-in name table.
enum Builtin { kAbs = 1, kArctan, kCos, kExp, kLn, kPi, kSin, kSqr, kSqrt };

// The guarded range of decimal exponents; both bounds are inside it.
constexpr long double kLowerExponent = -37;
constexpr long double kUpperExponent = 37;
constexpr long double kLnTen = std::numbers::ln10_v<long double>;

// The exponent byte: a nonzero value's magnitude lies in
// [2^(e - 129), 2^(e - 128)).
int ExponentByte(Real6 value) { return value.bytes[0]; }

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

Real6 RaiseOverflow(std::string_view detail) {
    RaiseEvalError(detail, kErrorOverflow);
    return kRealZero;
}

Real6 Rounded(long double value) { return FromLongDouble(value).value; }

// The rules of the one-argument functions, a being the argument.
Real6 Exp(Real6 a, std::string_view name) {
    long double x = ToLongDouble(a);
    switch (JudgeEstimate(x / kLnTen)) {
        case Magnitude::kFlushed: return kRealZero;
        case Magnitude::kComputed: return Rounded(std::exp(x));
        case Magnitude::kOverflow: break;
    }
    return RaiseOverflow(name);
}

Real6 Sqr(Real6 a, std::string_view name) {
    if (IsZero(a)) return kRealZero;
    switch (ProductMagnitude(a, a)) {
        case Magnitude::kFlushed: return kRealZero;
        case Magnitude::kComputed: return Multiply(a, a).value;
        case Magnitude::kOverflow: break;
    }
    return RaiseOverflow(name);
}

Real6 Ln(Real6 a, std::string_view name) {
    if (IsPositive(a)) return Rounded(std::log(ToLongDouble(a)));
    RaiseEvalError(name, kErrorInvalidParameter);
    return kRealZero;
}

Real6 Sqrt(Real6 a, std::string_view name) {
    if (!IsNegative(a)) return Rounded(std::sqrt(ToLongDouble(a)));
    RaiseEvalError(name, kErrorInvalidParameter);
    return kRealZero;
}

Real6 ApplyOneArgument(int number, Real6 a, std::string_view name) {
    switch (number) {
        case kAbs: return IsNegative(a) ? Negate(a) : a;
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

bool PushArgument(ArgumentCell*& stack, Real6 value) noexcept {
    auto* cell = static_cast<ArgumentCell*>(platform::HeapAlloc(sizeof(ArgumentCell)));
    if (cell == nullptr) {
        RaiseEvalError({}, kErrorOutOfMemory);
        return false;
    }
    cell->value = value;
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

Real6 GuardedAdd(Real6 a, Real6 b) noexcept {
    if (!BothSmall(a, b)) {
        if (IsPositive(a) && IsPositive(b) && Compare(a, Subtract(kSumLimit, b).value) > 0) {
            return RaiseOverflow({});
        }
        if (IsNegative(a) && IsNegative(b) &&
            Compare(a, Subtract(Negate(kSumLimit), b).value) < 0) {
            return RaiseOverflow({});
        }
    }
    return Add(a, b).value;
}

Real6 GuardedSubtract(Real6 a, Real6 b) noexcept {
    if (!BothSmall(a, b)) {
        if (IsNegative(a) && IsPositive(b) && Compare(a, Subtract(b, kSumLimit).value) < 0) {
            return RaiseOverflow({});
        }
        if (IsPositive(a) && IsNegative(b) && Compare(a, Add(b, kSumLimit).value) > 0) {
            return RaiseOverflow({});
        }
    }
    return Subtract(a, b).value;
}

Real6 GuardedMultiply(Real6 a, Real6 b) noexcept {
    if (IsZero(a) || IsZero(b)) return kRealZero;
    switch (ProductMagnitude(a, b)) {
        case Magnitude::kFlushed: return kRealZero;
        case Magnitude::kComputed: return Multiply(a, b).value;
        case Magnitude::kOverflow: break;
    }
    return RaiseOverflow({});
}

Real6 GuardedDivide(Real6 a, Real6 b) noexcept {
    if (IsZero(b)) {
        RaiseEvalError({}, kErrorDivideByZero);
        return kRealZero;
    }
    if (IsZero(a)) return kRealZero;
    switch (QuotientMagnitude(a, b)) {
        case Magnitude::kFlushed: return kRealZero;
        case Magnitude::kComputed: return Divide(a, b).value;
        case Magnitude::kOverflow: break;
    }
    return RaiseOverflow({});
}

Real6 CallBuiltin(int number, ArgumentCell*& stack, std::string_view name) noexcept {
    if (number == kPi) {
        if (stack == nullptr) return Rounded(std::numbers::pi_v<long double>);  // 4 arctan 1
        RaiseEvalError(name, kErrorParameterCount);
        return kRealZero;
    }
    if (stack == nullptr) {
        RaiseEvalError(name, kErrorParameterMissing);
        return kRealZero;
    }
    Real6 a = PopArgument(stack);
    if (stack != nullptr) {
        RaiseEvalError(name, kErrorParameterCount);
        return kRealZero;
    }
    return ApplyOneArgument(number, a, name);
}

}  // namespace rivevare::eval
