#include "eval/guarded_value.h"

#include <cmath>

namespace rivevare::eval {
namespace {

using real::RoundedValue;
using tokens::Builtin;

// Below 2^5 in magnitude the exponential's estimate is well inside the range.
constexpr double kSmallExponentMagnitude = 0x1p5;

// What the function on words gives for the argument.
[[gnu::cold, gnu::noinline]] double ApplyOnWord(Builtin function, std::string_view name, double argument) {
    return real::ToDouble(ApplyBuiltinTo(function, name, 1, real::WordOfValue(argument)));
}

}  // namespace

// The standard functions' results are rounded once from the double, as the
// functions on words round them; every one of them here is far below 2^127.
double ApplyBuiltinToValue(Builtin function, std::string_view name, double argument) noexcept {
    switch (function) {
        case Builtin::kAbs: return std::fabs(argument);
        case Builtin::kArctan: return RoundedValue(std::atan(argument));
        case Builtin::kCos: return RoundedValue(std::cos(argument));
        case Builtin::kSin: return RoundedValue(std::sin(argument));
        case Builtin::kExp:
            if (std::fabs(argument) < kSmallExponentMagnitude) return RoundedValue(std::exp(argument));
            break;
        case Builtin::kLn:
            if (argument > 0) return RoundedValue(std::log(argument));
            break;
        case Builtin::kSqrt:
            if (argument >= 0) return RoundedValue(std::sqrt(argument));
            break;
        case Builtin::kSqr: {
            double square = argument * argument;
            if (FarInside(square)) return real::RoundedProduct(argument, argument, square);
            break;
        }
        default: break;
    }
    return ApplyOnWord(function, name, argument);
}

}  // namespace rivevare::eval
