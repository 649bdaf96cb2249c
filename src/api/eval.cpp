// Exported evaluation calls.
#include "api/export_call.h"
#include "base/short_text.h"
#include "eval/eval_error.h"
#include "eval/evaluation.h"

using namespace rivevare;
using namespace rivevare::api;

extern "C" {

// A null result is replaced by a local ShortText, so the expression is still evaluated and its
// text dropped. The outcome goes to code only when the host gave a place for it.
void EVALEXPRESSION(ShortText* result, const char* expression, int16_t* code) noexcept {
    SelectingCall call;
    ShortText unused;
    int16_t outcome =
        eval::EvaluateExpression(call.script(), base::CText(expression), result != nullptr ? *result : unused);
    if (code != nullptr) *code = outcome;
}

int16_t TESTNUMEXPR(const char* left, const char* op, const char* right, int16_t* tested) noexcept {
    SelectingCall call;
    // Starts at 0, so tested receives 0 if TestNumericExpression leaves it alone. It is copied out
    // whatever the outcome, which the host gets as the return value.
    int16_t made = 0;
    int16_t outcome =
        eval::TestNumericExpression(call.script(), base::CText(left), base::CText(op), base::CText(right), made);
    if (tested != nullptr) *tested = made;
    return outcome;
}

void EVALERRORSTRING(ShortText* result, int16_t* code) noexcept {
    SelectingCall call;
    ShortText unused_message;
    int16_t unused_code = 0;
    // Runs even when both pointers are null; its outputs then land in the two locals and are lost.
    eval::TakeEvalError(result != nullptr ? *result : unused_message,
                        code != nullptr ? *code : unused_code);
}

int16_t rv_eval_error_position(void) noexcept {
    ExportCall call;
    // The record is the library's and not an object's, so the caller's object need not be
    // selected. The value is copied before call releases the lock.
    return eval::eval_error_state.position;
}

int16_t rv_eval_error_input(void) noexcept {
    ExportCall call;
    return eval::eval_error_state.input;
}

int16_t rv_eval_text(ShortText* result, const char* expression, int16_t decimals) noexcept {
    SelectingCall call;
    ShortText unused;
    return eval::EvaluateToText(call.script(), base::CText(expression), decimals, result != nullptr ? *result : unused);
}

int16_t rv_eval_assign(ShortText* result, const char* name, const char* expression) noexcept {
    SelectingCall call;
    ShortText unused;
    return eval::AssignExpression(call.script(), base::CText(name), base::CText(expression),
                                  result != nullptr ? *result : unused);
}

}  // extern "C"
