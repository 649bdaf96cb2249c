// Exported evaluation calls.
#include "eval/eval_error.h"
#include "eval/evaluation.h"
#include "exports/export_call.h"
#include "text/short_text.h"

using namespace rivevare;

extern "C" {

// The selection runs in the constructor, before the evaluation, and the lock is held until return.
// A null result does not skip the evaluation: the text goes to a local and is dropped, while the
// outcome still reaches code.
void EVALEXPRESSION(ShortText* result, const char* expression, int16_t* code) noexcept {
    SelectingCall call;
    ShortText unused;
    int16_t outcome = eval::EvaluateExpression(CText(expression), result != nullptr ? *result : unused);
    if (code != nullptr) *code = outcome;
}

// Two answers come back: the return value is the evaluator's outcome, and tested receives what the
// test made. made starts at 0, so tested gets 0 if the evaluator leaves it alone.
int16_t TESTNUMEXPR(const char* left, const char* op, const char* right, int16_t* tested) noexcept {
    SelectingCall call;
    int16_t made = 0;
    int16_t outcome = eval::TestNumericExpression(CText(left), CText(op), CText(right), made);
    if (tested != nullptr) *tested = made;
    return outcome;
}

// Locals stand in for null pointers, so the error is taken even when the caller wants neither
// part.
void EVALERRORSTRING(ShortText* result, int16_t* code) noexcept {
    SelectingCall call;
    ShortText unused_message;
    int16_t unused_code = 0;
    eval::TakeEvalError(result != nullptr ? *result : unused_message,
                        code != nullptr ? *code : unused_code);
}

// Plain ExportCall: the error record belongs to the library, not to an object, so no selection is
// needed, only the lock.
int16_t rv_eval_error_position(void) noexcept {
    ExportCall call;
    return eval::eval_error_state.position;
}

int16_t rv_eval_error_input(void) noexcept {
    ExportCall call;
    return eval::eval_error_state.input;
}

// decimals is the last parameter here but the second argument of EvaluateToText.
int16_t rv_eval_text(ShortText* result, const char* expression, int16_t decimals) noexcept {
    SelectingCall call;
    ShortText unused;
    return eval::EvaluateToText(CText(expression), decimals, result != nullptr ? *result : unused);
}

int16_t rv_eval_assign(ShortText* result, const char* name, const char* expression) noexcept {
    SelectingCall call;
    ShortText unused;
    return eval::AssignExpression(CText(name), CText(expression), result != nullptr ? *result : unused);
}

}  // extern "C"
