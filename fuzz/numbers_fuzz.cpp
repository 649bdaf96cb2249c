// Number texts through ADDVARIABLE, SETVARIABLE and GETVARIABLE of types 2
// and 3.  Input: a byte whose bit 0 chooses the type (0: integer, 1: real),
// then the text up to a NUL or the end.  A text is accepted exactly when the
// conversion reads it, and the value read back and written again gives the
// same text: the text form is a fixed point (but for "-0").
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/number_text.h"

namespace {

using rivevare::fuzz::GuardedBuffer;
using rivevare::fuzz::Input;

// What ADDVARIABLE and SETVARIABLE must answer for the text, and the text
// that GETVARIABLE must then give.
struct Expected {
    int16_t code;  // 0 accepted, -6 not a number, -7 too long
    std::string text;
};

Expected Convert(int16_t type, std::string_view text) {
    if (text.size() > 255) return {-7, {}};
    ShortText shown;
    if (type == 2) {
        int32_t value = 0;
        if (rivevare::TextToInteger(text, value) != 0) return {-6, {}};
        rivevare::IntegerToText(value, shown);
    } else {
        rivevare::Real6 value;
        if (rivevare::TextToReal(text, value) != 0) return {-6, {}};
        rivevare::RealToDisplayText(value, shown);
    }
    return {0, std::string(rivevare::View(shown))};
}

std::string Get(int16_t expected_type) {
    ShortText value;
    int16_t type = 99;
    GETVARIABLE(&value, "N", &type);
    FUZZ_CHECK(type == expected_type);
    return std::string(rivevare::View(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GuardedBuffer text_memory;
    Input in(data, size);
    int16_t type = (in.Byte() & 1) != 0 ? 3 : 2;
    std::string number = in.Until(0);
    const char* text = text_memory.PlaceText(number);
    Expected expected = Convert(type, number);

    FUZZ_CHECK(CREATESCROBJECT() == 0);
    FUZZ_CHECK(ADDVARIABLE("N", type, text) == expected.code);
    if (expected.code != 0) {
        FUZZ_CHECK(VARIABLECOUNT() == 0);
        Get(-1);
        // The same text refused by SETVARIABLE leaves the value alone.
        FUZZ_CHECK(ADDVARIABLE("N", type, "1") == 0);
        FUZZ_CHECK(SETVARIABLE("N", text) == expected.code);
        FUZZ_CHECK(Get(type) == "1");
    } else {
        std::string first = Get(type);
        FUZZ_CHECK(first == expected.text);
        FUZZ_CHECK(SETVARIABLE("N", first.c_str()) == type);
        // The one text that is not its own value's text: a negative value
        // too small to show is "-0", and "-0" reads as zero, shown as "0".
        std::string again = Get(type);
        FUZZ_CHECK(again == first || (first == "-0" && again == "0"));
        FUZZ_CHECK(SETVARIABLE("N", text) == type);
        FUZZ_CHECK(Get(type) == first);
    }
    rivevare::fuzz::DestroyAndCheckNothingLeft(0);
    return 0;
}
