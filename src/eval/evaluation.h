// The evaluation calls behind the exports: an expression's value as text, the
// comparison of two expressions, and the message of the pending error.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "state/script.h"

namespace rivevare::eval {

// Code of an expression that was not evaluated: longer than 255 characters.
constexpr std::int16_t kNotEvaluated = -1;
// The result text given with it; the error record is not touched.
constexpr std::string_view kExpressionTooLong = "Expression longer than 255 characters";

// The value as display text with code 0; or the error's message with its
// code, the error being taken; or kExpressionTooLong with kNotEvaluated.
std::int16_t EvaluateExpression(state::Script& script, std::string_view expression, ShortText& result) noexcept;

// -1 when "left op right" holds, else 0.  tested becomes -1 only when both
// sides were evaluated and op is one of = < > <= >= <>; otherwise it is 0
// and the reason is pending, except for over-long texts (256 characters or
// more, an operator of 3 or more), which raise nothing.
std::int16_t TestNumericExpression(state::Script& script, std::string_view left, std::string_view op,
                                   std::string_view right, std::int16_t& tested) noexcept;

}  // namespace rivevare::eval
