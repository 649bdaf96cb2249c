// Expressions through EVALEXPRESSION and TESTNUMEXPR, with integer, real
// and table variables defined.  Input: the expression up to a NUL or the
// end; an input that begins with byte 1 gives in its second byte the heap
// allocation that fails during the evaluation.  Checks: the code is one the
// evaluator can give, the message belongs to it, the error's place lies in
// the text, a value reads back as the same value, its shortest text too,
// TESTNUMEXPR agrees with EVALEXPRESSION, nothing leaks and no variable
// changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/number_text.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;

struct Variable {
    const char* name;
    int16_t type;
    const char* value;
};
constexpr Variable kVariables[] = {
    {"X", 2, "40000"},   {"N", 2, "-70000"}, {"R", 3, "2.5"},     {"BIG", 3, "1e37"},
    {"TINY", 3, "1e-30"}, {"SIN", 2, "5"},    {"T", 0, "text"},    {"HERE", 6, "label"},
};

// The message of each code the evaluator raises; codes 9 and 17 it never
// raises, and 15 only when memory fails.
std::string_view MessageOf(int16_t code) {
    switch (code) {
        case 1: return "Syntax Error";
        case 2: return "Parameter missing";
        case 3: return "Parameter count error";
        case 4: return "Invalid Parameter";
        case 5: return "Arithmetic Overflow";
        case 6: return "Expected \",\"";
        case 7: return "Missing \")\"";
        case 8: return "Type Mismatch";
        case 10: return "Parameters not allowed";
        case 11: return "Expected a Factor";
        case 12: return "Expected a Term";
        case 13: return "Expected an expression";
        case 14: return "Divide by Zero";
        case 15: return "Out of Memory";
        case 16: return "Invalid characters after expression";
        case 18: return "Identifier is invalid for Variable or Function";
        case 19: return "Variable equates not supported";
        default: return {};
    }
}

struct Evaluation {
    std::string text;
    int16_t code;
};

Evaluation Evaluate(const char* expression) {
    ShortText result;
    int16_t code = 99;
    EVALEXPRESSION(&result, expression, &code);
    return {std::string(rivevare::View(result)), code};
}

Evaluation Shortest(const char* expression) {
    ShortText result;
    int16_t code = rv_eval_text(&result, expression, RV_DECIMALS_SHORTEST);
    return {std::string(rivevare::View(result)), code};
}

Evaluation TakePending() {
    ShortText message;
    int16_t code = 99;
    EVALERRORSTRING(&message, &code);
    return {std::string(rivevare::View(message)), code};
}

void CheckEvaluation(std::string_view expression, const Evaluation& e) {
    if (expression.size() > 255) {
        FUZZ_CHECK(e.code == -1);
        return;
    }
    if (e.code == 0) {
        rivevare::Real6 value;
        FUZZ_CHECK(rivevare::TextToReal(e.text, value) == 0);
        // The value as text reads back as the same value (a zero is never
        // negative once evaluated).
        Evaluation again = Evaluate(e.text.c_str());
        FUZZ_CHECK(again.code == 0);
        FUZZ_CHECK(again.text == e.text || (e.text == "-0" && again.text == "0"));
        // The shortest text is the same value: it reads back to itself and
        // displays as the value does.
        Evaluation shortest = Shortest(std::string(expression).c_str());
        FUZZ_CHECK(shortest.code == 0);
        FUZZ_CHECK(Shortest(shortest.text.c_str()).text == shortest.text);
        FUZZ_CHECK(Evaluate(shortest.text.c_str()).text == e.text);
        return;
    }
    FUZZ_CHECK(rv_eval_error_input() == RV_INPUT_EXPRESSION);
    FUZZ_CHECK(rv_eval_error_position() >= 1 &&
               static_cast<std::size_t>(rv_eval_error_position()) <= expression.size() + 1);
    std::string_view message = MessageOf(e.code);
    FUZZ_CHECK(!message.empty() && e.code != 15);
    FUZZ_CHECK(std::string_view(e.text).substr(0, message.size()) == message);
    FUZZ_CHECK(e.text.size() == message.size() || e.text.compare(message.size(), 2, " [") == 0);
    FUZZ_CHECK(TakePending().text == "No Error");  // EVALEXPRESSION took its own error
}

// TESTNUMEXPR of the expression with itself: it holds exactly when the
// expression evaluates, and otherwise leaves the same error pending.
void CheckTest(std::string_view expression, const char* text, const Evaluation& e) {
    int16_t tested = 99;
    int16_t held = TESTNUMEXPR(text, "=", text, &tested);
    Evaluation pending = TakePending();
    if (expression.empty()) {
        FUZZ_CHECK(held == 0 && tested == 0);
        FUZZ_CHECK(pending.code == -1 && pending.text == "Invalid test expression length");
    } else if (expression.size() > 255) {
        FUZZ_CHECK(held == 0 && tested == 0 && pending.text == "No Error");
    } else if (e.code == 0) {
        FUZZ_CHECK(held == -1 && tested == -1 && pending.text == "No Error");
        FUZZ_CHECK(TESTNUMEXPR(text, "<>", text, &tested) == 0 && tested == -1);
    } else {
        FUZZ_CHECK(held == 0 && tested == 0);
        FUZZ_CHECK(pending.code == e.code && pending.text == e.text);
    }
}

void CheckVariablesUnchanged() {
    FUZZ_CHECK(VARIABLECOUNT() == static_cast<int16_t>(std::size(kVariables)));
    ShortText value;
    int16_t type = 0;
    GETVARIABLE(&value, "X", &type);
    FUZZ_CHECK(rivevare::View(value) == "40000" && type == 2);
    GETVARIABLE(&value, "R", &type);
    FUZZ_CHECK(rivevare::View(value) == "2.5" && type == 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GuardedBuffer expression_memory;
    Input in(data, size);
    uint8_t failing = 0;
    if (size >= 2 && data[0] == 1) {
        in.Byte();
        failing = in.Byte();
    }
    std::string expression = in.Until(0);
    const char* text = expression_memory.PlaceText(expression);

    FUZZ_CHECK(CREATESCROBJECT() == 0);
    for (const Variable& v : kVariables) FUZZ_CHECK(ADDVARIABLE(v.name, v.type, v.value) >= 0);
    TakePending();
    std::size_t live = rivevare::platform::HeapLiveBlocks();

    Evaluation plain = Evaluate(text);
    CheckEvaluation(expression, plain);
    CheckTest(expression, text, plain);
    FUZZ_CHECK(rivevare::platform::HeapLiveBlocks() == live);
    if (failing != 0) {
        rivevare::platform::HeapFailNth(failing);
        Evaluation starved = Evaluate(text);
        rivevare::platform::HeapResetKnobs();
        FUZZ_CHECK((starved.code == 15 && starved.text == "Out of Memory") ||
                   (starved.code == plain.code && starved.text == plain.text));
        FUZZ_CHECK(rivevare::platform::HeapLiveBlocks() == live);
    }
    CheckVariablesUnchanged();
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
