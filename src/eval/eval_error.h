// The evaluator's one error record, shared by every script object and task:
// a pending flag, the code of the error raised last and its composed message.
// Nothing is thrown: an operation raises into the record and returns, and
// every level of the evaluator stops as soon as it sees the flag.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"

namespace rivevare::eval {

// Error codes, as the public header names them; 9 and 17 have messages but
// nothing raises them.
constexpr std::int16_t kErrorSyntax = RV_EVAL_SYNTAX;
constexpr std::int16_t kErrorParameterMissing = RV_EVAL_PARAMETER_MISSING;
constexpr std::int16_t kErrorParameterCount = RV_EVAL_PARAMETER_COUNT;
constexpr std::int16_t kErrorInvalidParameter = RV_EVAL_INVALID_PARAMETER;
constexpr std::int16_t kErrorOverflow = RV_EVAL_OVERFLOW;
constexpr std::int16_t kErrorExpectedComma = RV_EVAL_EXPECTED_COMMA;
constexpr std::int16_t kErrorMissingParenthesis = RV_EVAL_MISSING_PARENTHESIS;
constexpr std::int16_t kErrorTypeMismatch = RV_EVAL_TYPE_MISMATCH;
constexpr std::int16_t kErrorParametersNotAllowed = RV_EVAL_PARAMETERS_NOT_ALLOWED;
constexpr std::int16_t kErrorExpectedFactor = RV_EVAL_EXPECTED_FACTOR;
constexpr std::int16_t kErrorExpectedTerm = RV_EVAL_EXPECTED_TERM;
constexpr std::int16_t kErrorExpectedExpression = RV_EVAL_EXPECTED_EXPRESSION;
constexpr std::int16_t kErrorDivideByZero = RV_EVAL_DIVIDE_BY_ZERO;
constexpr std::int16_t kErrorOutOfMemory = RV_EVAL_OUT_OF_MEMORY;
constexpr std::int16_t kErrorTrailingCharacters = RV_EVAL_TRAILING_CHARACTERS;
constexpr std::int16_t kErrorUnknownIdentifier = RV_EVAL_UNKNOWN_IDENTIFIER;
constexpr std::int16_t kErrorEquate = RV_EVAL_EQUATE;
// The errors the evaluation calls compose themselves: the detail is the
// whole message.
constexpr std::int16_t kErrorComposed = RV_EVAL_COMPOSED;

struct EvalErrorState {
    std::uint8_t pending;  // 1 while an error waits to be read
    std::int16_t code;     // the code of the error raised last
    ShortText message;     // its composed message; empty once taken
    // Where the error raised last was found: a position from 1 in one of the
    // texts handed in (input, an RvEvalInput), or 0.  Taking the error leaves
    // it; only the start of an evaluation drops it, so that it can still be
    // asked after EVALEXPRESSION has taken its own error.
    std::int16_t position;
    std::int16_t input;
};

// The record itself, zero at load; read it through EvalErrorPending, which
// the parser asks after every step and so is inline.
extern EvalErrorState eval_error_state;

inline bool EvalErrorPending() noexcept { return eval_error_state.pending != 0; }

// Records an error, replacing whatever the record held: the message for the
// code, then " [detail]" when the detail is not empty, cut to 255
// characters.  For kErrorComposed a non-empty detail is the whole message.
// Its place is not known yet (0) until PlaceEvalError gives it.
void RaiseEvalError(std::string_view detail, std::int16_t code) noexcept;

// Records an error whose message is composed already, as RaiseEvalError
// recorded it before.
void RaiseComposedEvalError(std::int16_t code, const ShortText& message) noexcept;

// Gives the error raised last its place: position (from 1) in input.
inline void PlaceEvalError(std::int16_t position, std::int16_t input) noexcept {
    eval_error_state.position = position;
    eval_error_state.input = input;
}

// Gives the pending error's message and code and clears it.  With nothing
// pending the message is "No Error" and code is left as the caller had it.
void TakeEvalError(ShortText& message, std::int16_t& code) noexcept;

// The record as it is at load, for a library that starts afresh.
inline void ResetEvalError() noexcept { eval_error_state = EvalErrorState{}; }

// Drops a pending error unread, with the place of the last one: what an
// evaluation does when it starts.
inline void DropEvalError() noexcept {
    eval_error_state.pending = 0;
    eval_error_state.message.length = 0;
    PlaceEvalError(0, RV_INPUT_NONE);
}

}  // namespace rivevare::eval
