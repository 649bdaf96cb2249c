#include "eval/evaluation.h"

#include "base/limits.h"
#include "base/short_text.h"
#include "eval/eval_error.h"
#include "eval/parser.h"
#include "real/number_text.h"

namespace rivevare::eval {
namespace {

constexpr std::size_t kMaxOperatorLength = 2;
constexpr std::string_view kInvalidLength = "Invalid test expression length";
constexpr std::string_view kInvalidOperator = "Invalid numeric expression operator \"";
static_assert(kInvalidOperator.size() == 37);

// The comparison op names between Compare's -1, 0 or 1 and 0; -1 for none.
int Holds(std::string_view op, int order) {
    if (op == "=") return order == 0;
    if (op == "<") return order < 0;
    if (op == ">") return order > 0;
    if (op == "<=") return order <= 0;
    if (op == ">=") return order >= 0;
    if (op == "<>") return order != 0;
    return -1;
}

void RaiseInvalidOperator(std::string_view op) {
    char message[kInvalidOperator.size() + kMaxOperatorLength + 1];
    std::size_t length = kInvalidOperator.copy(message, kInvalidOperator.size());
    length += op.copy(message + length, kMaxOperatorLength);
    message[length++] = '"';
    RaiseEvalError(std::string_view(message, length), kErrorComposed);
}

}  // namespace

std::int16_t EvaluateExpression(state::Script& script, std::string_view expression, ShortText& result) noexcept {
    if (expression.size() > base::kMaxExpressionLength) {
        base::Assign(result, kExpressionTooLong);
        return kNotEvaluated;
    }
    real::RealWord value;
    if (EvaluateText(script, expression, value)) {
        real::RealToDisplayText(value, result);
        return 0;
    }
    std::int16_t code = kNotEvaluated;
    TakeEvalError(result, code);
    return code;
}

std::int16_t TestNumericExpression(state::Script& script, std::string_view left, std::string_view op,
                                   std::string_view right, std::int16_t& tested) noexcept {
    tested = 0;
    if (left.empty() || op.empty() || right.empty()) {
        RaiseEvalError(kInvalidLength, kErrorComposed);
        return 0;
    }
    if (left.size() > base::kMaxExpressionLength || right.size() > base::kMaxExpressionLength ||
        op.size() > kMaxOperatorLength) {
        return 0;
    }
    real::RealWord left_value;
    real::RealWord right_value;
    if (!EvaluateText(script, left, left_value) || !EvaluateText(script, right, right_value)) return 0;
    int holds = Holds(op, Compare(left_value, right_value));
    if (holds < 0) {
        RaiseInvalidOperator(op);
        return 0;
    }
    tested = -1;
    return holds != 0 ? -1 : 0;
}

}  // namespace rivevare::eval
