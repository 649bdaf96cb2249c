/*
 * Turns expression texts into results for callers: a value as text, a number stored in a variable,
 * or the truth of a comparison. The three calls that fill a result text share one evaluating step,
 * which leaves either a value or a code with its message already in that text. The comparison
 * instead leaves its error pending, marked with the input it came from. Arguments are checked
 * before evaluation, so a refused call evaluates nothing.
 */
#include "eval/evaluation.h"

#include "eval/eval_error.h"
#include "eval/program.h"
#include "eval/program_cache.h"
#include "base/limits.h"
#include "real/number_text.h"
#include "base/short_text.h"
#include "vars/variables.h"

namespace rivevare::eval {
namespace {

using real::RealWord;

constexpr std::size_t kMaxOperatorLength = 2;
constexpr std::string_view kInvalidLength = "Invalid test expression length";
constexpr std::string_view kInvalidOperator = "Invalid numeric expression operator \"";
static_assert(kInvalidOperator.size() == 37);

// The comparison op names between Compare's -1, 0 or 1 and 0; -1 for none.
int Holds(std::string_view op, int order) {
    // The bool becomes 1 or 0, which leaves -1 free to mean an unknown operator: "<=" with order
    // -1 gives 1, while "=<" matches nothing and gives -1.
    if (op == "=") return order == 0;
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    if (op == "<=") return order <= 0;
    if (op == ">=") return order >= 0;
    if (op == "<>") return order != 0;
    return -1;
}

void RaiseInvalidOperator(std::string_view op) {
    // Room for the 37 characters of the opening text, two of the operator and the closing quote,
    // 40 in all. No terminator is needed, as the text is passed on with its length.
    char message[kInvalidOperator.size() + kMaxOperatorLength + 1];
    std::size_t length = kInvalidOperator.copy(message, kInvalidOperator.size());
    // The copy stops at two characters and returns how many it took, so a one-character operator
    // makes a message of 39.
    length += op.copy(message + length, kMaxOperatorLength);
    message[length++] = '"';
    RaiseEvalError(std::string_view(message, length), kErrorComposed);
}

}  // namespace

namespace {

constexpr int kMaxDecimals = 11;

std::string_view RefusalMessage(std::int16_t refusal) {
    switch (refusal) {
        case RV_BAD_DECIMALS: return "Invalid number of decimals";
        case RV_ASSIGN_NAME_TOO_LONG: return "Variable name longer than 16 characters";
        case RV_ASSIGN_NOT_KNOWN: return "Variable not known";
        case RV_ASSIGN_NOT_NUMERIC: return "Not an integer or real variable";
        case RV_ASSIGN_NOT_WHOLE: return "Value is not a whole number";
        // Any code without its own case ends here, so a new refusal needs a case above to get its
        // own message.
        default: return "Value outside the integer range";
    }
}

std::int16_t Refuse(std::int16_t refusal, ShortText& result) {
    base::Assign(result, RefusalMessage(refusal));
    return refusal;
}

// Evaluates expression into value: 0, leaving result alone; or the code
// with the message in result, the error being taken.
std::int16_t EvaluateOrTake(state::Script& script, std::string_view expression, RealWord& value, ShortText& result) {
    // This test comes before the evaluator is called, so there is no error to take and the message
    // is written directly.
    if (expression.size() > base::kMaxExpressionLength) {
        base::Assign(result, kExpressionTooLong);
        return kNotEvaluated;
    }
    if (EvaluateText(script, expression, value)) return RV_EVAL_OK;
    std::int16_t code = kNotEvaluated;
    TakeEvalError(result, code);
    return code;
}

}  // namespace

std::int16_t EvaluateExpression(state::Script& script, std::string_view expression, ShortText& result) noexcept {
    RealWord value;
    std::int16_t code = EvaluateOrTake(script, expression, value, result);
    // On any other code the result already holds the message and value must not be read.
    if (code == RV_EVAL_OK) real::RealToDisplayText(value, result);
    return code;
}

std::int16_t EvaluateToText(state::Script& script, std::string_view expression, int decimals, ShortText& result) noexcept {
    // RV_DECIMALS_SHORTEST is the lower bound of the accepted range and selects the shortest form
    // below; 11 is still accepted, 12 is refused.
    if (decimals < RV_DECIMALS_SHORTEST || decimals > kMaxDecimals) return Refuse(RV_BAD_DECIMALS, result);
    RealWord value;
    std::int16_t code = EvaluateOrTake(script, expression, value, result);
    if (code != RV_EVAL_OK) return code;
    if (decimals == RV_DECIMALS_SHORTEST) {
        RealToShortestText(value, result);
    } else {
        real::RealToText(real::RealOf(value), decimals, result);
    }
    return code;
}

// The variable's node stays valid through the evaluation, which never adds
// or removes a variable.
std::int16_t AssignExpression(state::Script& script, std::string_view name, std::string_view expression,
                              ShortText& result) noexcept {
    std::int16_t refusal = 0;
    // Looking the variable up first means a bad name is refused without evaluating the expression.
    state::SymbolNode* node = FindAssignedVariable(script, name, refusal);
    if (node == nullptr) return Refuse(refusal, result);
    RealWord value;
    std::int16_t code = EvaluateOrTake(script, expression, value, result);
    if (code != RV_EVAL_OK) return code;
    refusal = vars::AssignNumber(*node, real::RealOf(value));
    if (refusal != 0) return Refuse(refusal, result);
    // A successful evaluation leaves result untouched, so it is emptied here to keep old text from
    // passing for a message.
    base::Assign(result, {});
    return code;
}

// An error of one side's evaluation is placed in that side.
std::int16_t TestNumericExpression(state::Script& script, std::string_view left, std::string_view op,
                                   std::string_view right, std::int16_t& tested) noexcept {
    // Set before any return, so that a false answer from a failed test can be told from a
    // comparison that was made and did not hold.
    tested = RV_TEST_NOT_MADE;
    if (left.empty() || op.empty() || right.empty()) {
        RaiseEvalError(kInvalidLength, kErrorComposed);
        // The first empty input from left to right is blamed: with left and op both empty, the
        // error is placed in left.
        PlaceEvalError(1, left.empty() ? RV_INPUT_LEFT : op.empty() ? RV_INPUT_OPERATOR : RV_INPUT_RIGHT);
        return RV_TEST_FALSE;
    }
    if (left.size() > base::kMaxExpressionLength || right.size() > base::kMaxExpressionLength ||
        op.size() > kMaxOperatorLength) {
        return RV_TEST_FALSE;
    }
    RealWord left_value;
    RealWord right_value;
    if (!EvaluateText(script, left, left_value)) {
        // The position found by the evaluation is kept and only the input is added. Returning here
        // leaves right unevaluated, so the left side's error stays the pending one.
        PlaceEvalError(eval_error_state.position, RV_INPUT_LEFT);
        return RV_TEST_FALSE;
    }
    if (!EvaluateText(script, right, right_value)) {
        PlaceEvalError(eval_error_state.position, RV_INPUT_RIGHT);
        return RV_TEST_FALSE;
    }
    // The operator is judged only after both sides have evaluated, so an error in either side is
    // reported ahead of an unknown operator.
    int holds = Holds(op, Compare(left_value, right_value));
    if (holds < 0) {
        RaiseInvalidOperator(op);
        PlaceEvalError(1, RV_INPUT_OPERATOR);
        return RV_TEST_FALSE;
    }
    tested = RV_TEST_MADE;
    return holds != 0 ? RV_TEST_TRUE : RV_TEST_FALSE;
}

}  // namespace rivevare::eval
