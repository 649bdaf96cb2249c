// The evaluation calls behind the exports: an expression's value as text, the
// comparison of two expressions, and the message of the pending error.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"

namespace rivevare::eval {

// Code of an expression that was not evaluated: longer than 255 characters.
constexpr std::int16_t kNotEvaluated = RV_EVAL_NOT_EVALUATED;
// The result text given with it; the error record is not touched.
constexpr std::string_view kExpressionTooLong = "Expression longer than 255 characters";

// The value as display text with code 0; or the error's message with its
// code, the error being taken; or kExpressionTooLong with kNotEvaluated.
std::int16_t EvaluateExpression(std::string_view expression, ShortText& result) noexcept;

// The value written with decimals digits after the point (0 to 11), or as
// the shortest text that reads back exactly (RV_DECIMALS_SHORTEST), with
// code 0; otherwise as EvaluateExpression.  Decimals out of range give
// RV_BAD_DECIMALS with its message, nothing evaluated.
std::int16_t EvaluateToText(std::string_view expression, int decimals, ShortText& result) noexcept;

// Evaluates expression into the integer or real variable name: 0 with an
// empty text; the refusals of vars::FindNumericVariable before evaluating,
// the evaluation's as EvaluateExpression gives them, or those of
// vars::AssignNumber after it, each with its message.
std::int16_t AssignExpression(std::string_view name, std::string_view expression, ShortText& result) noexcept;

// -1 when "left op right" holds, else 0.  tested becomes -1 only when both
// sides were evaluated and op is one of = < > <= >= <>; otherwise it is 0
// and the reason is pending, except for over-long texts (256 characters or
// more, an operator of 3 or more), which raise nothing.
std::int16_t TestNumericExpression(std::string_view left, std::string_view op,
                                   std::string_view right, std::int16_t& tested) noexcept;

}  // namespace rivevare::eval
