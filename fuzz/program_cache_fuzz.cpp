// The cache of compiled expressions against evaluating afresh.  Input: a
// run of commands, each a byte and its operands: evaluate a text, assign
// one to a variable, add a variable, set one, clear the variables, or
// destroy the object (the texts then meet the tables it leaves behind) or
// create it anew.  Every text is evaluated with the cache off, then three times
// with it on (seen once, compiled and kept, run from what was kept), and
// every answer must be the same: the result text, the code, the error's
// place and the heap allocations asked for, which the cells of function
// calls take.
#include <cstdint>
#include <string>

#include "base/heap.h"
#include "eval/program_cache.h"
#include "fuzz_support.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;

// The names a text can meet, among them one longer than 16 characters and
// one named like a built-in function.
constexpr const char* kNames[] = {"X", "Y", "N", "R", "SIN", "t", "a_b", "LONGERTHANSIXTEEN_X"};
constexpr int16_t kTypes[] = {2, 3, 0, 6, -1};

struct Answer {
    std::string text;
    int16_t code;
    int16_t position;
    int16_t input;
    std::uint64_t allocations;

    bool operator==(const Answer&) const = default;
};

Answer Evaluate(const char* expression) {
    ShortText result;
    int16_t code = 99;
    std::uint64_t before = rivevare::base::HeapAllocationCount();
    EVALEXPRESSION(&result, expression, &code);
    std::uint64_t allocations = rivevare::base::HeapAllocationCount() - before;
    return {std::string(rivevare::base::View(result)), code, rv_eval_error_position(), rv_eval_error_input(),
            allocations};
}

void CheckCachedAgreesWithFresh(const char* text) {
    rivevare::eval::SetProgramCache(false);
    Answer fresh = Evaluate(text);
    rivevare::eval::SetProgramCache(true);
    for (int sight = 1; sight <= 3; ++sight) FUZZ_CHECK(Evaluate(text) == fresh);
}

// An assignment writes the variable that reading its name reads: when the
// name can be read afterwards, it reads the assigned value.
void CheckAssignmentIsRead(const char* name, const char* text) {
    ShortText value;
    int16_t code_of_text = rv_eval_text(&value, text, RV_DECIMALS_SHORTEST);
    ShortText result;
    if (rv_eval_assign(&result, name, text) != RV_EVAL_OK) return;
    FUZZ_CHECK(code_of_text == RV_EVAL_OK);
    ShortText read;
    if (rv_eval_text(&read, name, RV_DECIMALS_SHORTEST) != RV_EVAL_OK) return;
    FUZZ_CHECK(rivevare::base::View(read) == rivevare::base::View(value));
}

const char* NameOf(Input& in) { return kNames[in.Byte() % std::size(kNames)]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GuardedBuffer memory;
    Input in(data, size);
    FUZZ_CHECK(CREATESCROBJECT() == 0);
    bool has_object = true;
    while (!in.empty()) {
        switch (in.Byte() % 6) {
            case 0: CheckCachedAgreesWithFresh(memory.PlaceText(in.Text())); break;
            case 5: {
                const char* name = NameOf(in);
                CheckAssignmentIsRead(name, memory.PlaceText(in.Text()));
                break;
            }
            case 1: {
                const char* name = NameOf(in);
                int16_t type = kTypes[in.Byte() % std::size(kTypes)];
                ADDVARIABLE(name, type, in.Text(16).c_str());
                break;
            }
            case 2: {
                const char* name = NameOf(in);
                SETVARIABLE(name, in.Text(16).c_str());
                break;
            }
            case 3: ZAPVARIABLES(); break;
            default:
                if (has_object) {
                    DESTROYSCROBJECT(0);
                } else {
                    FUZZ_CHECK(CREATESCROBJECT() == 0);
                }
                has_object = !has_object;
                break;
        }
    }
    if (!has_object) FUZZ_CHECK(CREATESCROBJECT() == 0);
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
