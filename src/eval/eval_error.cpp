/*
 * Composes evaluator errors into one global record and hands them out once. Raising overwrites
 * whatever the record held, sets the pending flag and resets the place, so a caller that knows the
 * place must give it after raising. Taking copies the message and code out and clears the flag.
 * Nothing here takes a lock, so calls must not overlap.
 */
#include "eval/eval_error.h"

#include <cstring>
#include <iterator>

#include "base/short_text.h"

namespace rivevare::eval {

constinit EvalErrorState eval_error_state{};

namespace {

// Indexed by error code, so the order matters; the assertions below catch a missing or shifted
// entry.
constexpr std::string_view kMessages[] = {
    "External Expression Evaluator Error",  // any code without a message of its own
    "Syntax Error",
    "Parameter missing",
    "Parameter count error",
    "Invalid Parameter",
    "Arithmetic Overflow",
    "Expected \",\"",
    "Missing \")\"",
    "Type Mismatch",
    "Invalid Identifier",
    "Parameters not allowed",
    "Expected a Factor",
    "Expected a Term",
    "Expected an expression",
    "Divide by Zero",
    "Out of Memory",
    "Invalid characters after expression",
    "Variable equate failure",
    "Identifier is invalid for Variable or Function",
    "Variable equates not supported",
};
static_assert(std::size(kMessages) == 20);
static_assert(kMessages[kErrorExpectedComma].size() == 12);
static_assert(kMessages[kErrorMissingParenthesis].size() == 11);

constexpr std::string_view kNoError = "No Error";

std::string_view BaseMessage(std::int16_t code) {
    // Codes outside 1 to 19, negative ones included, get the general message at index 0.
    bool has_own = code >= 1 && code < static_cast<std::int16_t>(std::size(kMessages));
    return kMessages[has_own ? code : 0];
}

// Appends part to text as far as 255 characters allow.
void Append(ShortText& text, std::string_view part) {
    // Cannot wrap below zero, since a length byte is at most 255.
    std::size_t room = base::kMaxShortText - text.length;
    std::size_t length = part.size() < room ? part.size() : room;
    std::memcpy(text.chars + text.length, part.data(), length);
    text.length = static_cast<std::uint8_t>(text.length + length);
}

}  // namespace

void RaiseEvalError(std::string_view detail, std::int16_t code) noexcept {
    EvalErrorState& state = eval_error_state;
    state.code = code;
    state.pending = 1;
    PlaceEvalError(0, RV_INPUT_NONE);
    if (code == kErrorComposed && !detail.empty()) {
        base::Assign(state.message, detail);
        return;
    }
    base::Assign(state.message, BaseMessage(code));
    if (code == kErrorComposed || detail.empty()) return;
    // A long detail loses its end and the closing bracket: with an 11-character base message, 11 +
    // 2 + 242 already fills all 255.
    Append(state.message, " [");
    Append(state.message, detail);
    Append(state.message, "]");
    // Append writes no NUL and has overwritten the one from Assign; a full text has no room for
    // one.
    if (state.message.length < base::kMaxShortText) state.message.chars[state.message.length] = '\0';
}

void RaiseComposedEvalError(std::int16_t code, const ShortText& message) noexcept {
    EvalErrorState& state = eval_error_state;
    state.code = code;
    state.pending = 1;
    state.message = message;
    PlaceEvalError(0, RV_INPUT_NONE);
}

void TakeEvalError(ShortText& message, std::int16_t& code) noexcept {
    EvalErrorState& state = eval_error_state;
    if (state.pending == 0) {
        base::Assign(message, kNoError);
        return;
    }
    base::Assign(message, base::View(state.message));
    code = state.code;
    state.pending = 0;
    state.message.length = 0;
}

}  // namespace rivevare::eval
