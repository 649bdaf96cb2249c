#include "eval/guarded.h"

#include <cmath>
#include <numbers>

#include "eval/eval_error.h"
#include "platform/heap.h"

namespace rivevare::eval {
namespace {

using text::RealWord;

// Built-in function numbers, in the order of the built-in name table.
enum Builtin { kAbs = 1, kArctan, kCos, kExp, kLn, kPiFunction, kSin, kSqr, kSqrt };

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

long double LnMagnitude(RealWord value) { return std::log(std::fabs(ToLongDouble(text::RealOf(value)))); }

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

constexpr RealWord kSumLimitWord = text::WordOf(kSumLimit);

Value Raise(std::string_view detail, std::int16_t code) {
    RaiseEvalError(detail, code);
    return kZeroValue;
}

Value Rounded(double value) { return ValueOf(text::WordFromDouble(value)); }

// Below 2^6 the exponential's estimate a / ln 10 is surely inside the range.
constexpr int kSmallExponentArgument = 134;

// The rules of the one-argument functions, a being the argument.
Value Exp(RealWord a, std::string_view name) {
    if (ExponentByte(a) < kSmallExponentArgument) return Rounded(std::exp(ToDouble(a)));
    switch (JudgeEstimate(ToLongDouble(text::RealOf(a)) / kLnTen)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return Rounded(std::exp(ToDouble(a)));
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

Value Sqr(RealWord a, std::string_view name) {
    if (IsZero(a)) return kZeroValue;
    switch (ProductMagnitude(a, a)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return ValueOf(Multiply(a, a));
        case Magnitude::kOverflow: break;
    }
    return Raise(name, kErrorOverflow);
}

Value Ln(RealWord a, std::string_view name) {
    if (IsPositive(a)) return Rounded(std::log(ToDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

Value Sqrt(RealWord a, std::string_view name) {
    if (!IsNegative(a)) return Rounded(std::sqrt(ToDouble(a)));
    return Raise(name, kErrorInvalidParameter);
}

Value ApplyOneArgument(int number, RealWord a, std::string_view name) {
    switch (number) {
        case kAbs: return ValueOf(IsNegative(a) ? Negate(a) : a);
        case kArctan: return Rounded(std::atan(ToDouble(a)));
        case kCos: return Rounded(std::cos(ToDouble(a)));
        case kExp: return Exp(a, name);
        case kLn: return Ln(a, name);
        case kSin: return Rounded(std::sin(ToDouble(a)));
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

Value PopArgument(ArgumentCell*& stack) noexcept {
    ArgumentCell* top = stack;
    Value value = Loaded(top->value);
    stack = top->next;
    platform::HeapFree(top, sizeof(ArgumentCell));
    return value;
}

void ReleaseArguments(ArgumentCell*& stack) noexcept {
    while (stack != nullptr) PopArgument(stack);
}

Value GuardedAdd(Value left, Value right) noexcept {
    RealWord a = WordOf(left);
    RealWord b = WordOf(right);
    if (!BothSmall(a, b)) {
        if (IsPositive(a) && IsPositive(b) && Compare(a, Subtract(kSumLimitWord, b)) > 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsNegative(a) && IsNegative(b) && Compare(a, Subtract(Negate(kSumLimitWord), b)) < 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return ValueOf(Add(a, b));
}

Value GuardedSubtract(Value left, Value right) noexcept {
    RealWord a = WordOf(left);
    RealWord b = WordOf(right);
    if (!BothSmall(a, b)) {
        if (IsNegative(a) && IsPositive(b) && Compare(a, Subtract(b, kSumLimitWord)) < 0) {
            return Raise({}, kErrorOverflow);
        }
        if (IsPositive(a) && IsNegative(b) && Compare(a, Add(b, kSumLimitWord)) > 0) {
            return Raise({}, kErrorOverflow);
        }
    }
    return ValueOf(Subtract(a, b));
}

Value GuardedMultiply(Value left, Value right) noexcept {
    RealWord a = WordOf(left);
    RealWord b = WordOf(right);
    if (IsZero(a) || IsZero(b)) return kZeroValue;
    switch (ProductMagnitude(a, b)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return ValueOf(Multiply(a, b));
        case Magnitude::kOverflow: break;
    }
    return Raise({}, kErrorOverflow);
}

Value GuardedDivide(Value left, Value right) noexcept {
    RealWord a = WordOf(left);
    RealWord b = WordOf(right);
    if (IsZero(b)) return Raise({}, kErrorDivideByZero);
    if (IsZero(a)) return kZeroValue;
    switch (QuotientMagnitude(a, b)) {
        case Magnitude::kFlushed: return kZeroValue;
        case Magnitude::kComputed: return ValueOf(Divide(a, b));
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
    Value a = PopArgument(stack);
    if (stack != nullptr) return Raise(name, kErrorParameterCount);
    return ApplyOneArgument(number, WordOf(a), name);
}

}  // namespace rivevare::eval
