// The evaluator's one error record, shared by every script object and task:
// a pending flag, the code of the error raised last and its composed message.
// Nothing is thrown: an operation raises into the record and returns, and
// every level of the evaluator stops as soon as it sees the flag.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"

namespace rivevare::eval {

// Error codes; 9 and 17 have messages but nothing raises them.
constexpr std::int16_t kErrorSyntax = 1;
constexpr std::int16_t kErrorParameterMissing = 2;
constexpr std::int16_t kErrorParameterCount = 3;
constexpr std::int16_t kErrorInvalidParameter = 4;
constexpr std::int16_t kErrorOverflow = 5;
constexpr std::int16_t kErrorExpectedComma = 6;
constexpr std::int16_t kErrorMissingParenthesis = 7;
constexpr std::int16_t kErrorTypeMismatch = 8;
constexpr std::int16_t kErrorParametersNotAllowed = 10;
constexpr std::int16_t kErrorExpectedFactor = 11;
constexpr std::int16_t kErrorExpectedTerm = 12;
constexpr std::int16_t kErrorExpectedExpression = 13;
constexpr std::int16_t kErrorDivideByZero = 14;
constexpr std::int16_t kErrorOutOfMemory = 15;
constexpr std::int16_t kErrorTrailingCharacters = 16;
constexpr std::int16_t kErrorUnknownIdentifier = 18;
constexpr std::int16_t kErrorEquate = 19;
// The errors the evaluation calls compose themselves: the detail is the
// whole message.
constexpr std::int16_t kErrorComposed = -1;

struct EvalErrorState {
    std::uint8_t pending;  // 1 while an error waits to be read
    std::int16_t code;     // the code of the error raised last
    ShortText message;     // its composed message; empty once taken
};

// The record itself, zero at load; read it through EvalErrorPending, which
// the parser asks after every step and so is inline.
extern EvalErrorState eval_error_state;

inline bool EvalErrorPending() noexcept { return eval_error_state.pending != 0; }

// Records an error, replacing whatever the record held: the message for the
// code, then " [detail]" when the detail is not empty, cut to 255
// characters.  For kErrorComposed a non-empty detail is the whole message.
void RaiseEvalError(std::string_view detail, std::int16_t code) noexcept;

// Gives the pending error's message and code and clears it.  With nothing
// pending the message is "No Error" and code is left as the caller had it.
void TakeEvalError(ShortText& message, std::int16_t& code) noexcept;

// The record as it is at load, for a library that starts afresh.
inline void ResetEvalError() noexcept { eval_error_state = EvalErrorState{}; }

// Drops a pending error unread.
inline void DropEvalError() noexcept {
    eval_error_state.pending = 0;
    eval_error_state.message.length = 0;
}

}  // namespace rivevare::eval
