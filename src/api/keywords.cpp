// Exported calls of the keyword table.
#include "api/export_call.h"
#include "base/short_text.h"
#include "tokens/keywords.h"

using namespace rivevare;
using namespace rivevare::api;

extern "C" {

int16_t ADDKEYWORD(const char* name, int16_t token) noexcept {
    SelectingCall call;
    return tokens::AddKeyword(call.script(), base::CText(name), token);
}

int16_t KEYWORDCOUNT(void) noexcept {
    SelectingCall call;
    return tokens::KeywordCount(call.state());
}

void GETKEYWORD(ShortText* result, int16_t n) noexcept {
    SelectingCall call;
    // The lock is held until call is destroyed, after SetResult has returned, so no other exported
    // call can change the table between the lookup and the hand-over of the text. n is passed on
    // without a range check here.
    base::SetResult(result, tokens::KeywordAt(call.state(), n));
}

int16_t GETKEYWORDTOKEN(const char* name) noexcept {
    SelectingCall call;
    return tokens::KeywordTokenOf(call.script(), base::CText(name));
}

void GETTOKENKEYWORD(ShortText* result, int16_t token) noexcept {
    SelectingCall call;
    // The reverse direction of GETKEYWORDTOKEN; this lookup needs the object's state alone, not
    // the whole script.
    base::SetResult(result, tokens::LookupKeywordToken(call.state(), token));
}

void ZAPKEYWORDS(void) noexcept {
    SelectingCall call;
    tokens::ZapKeywords(call.script());
}

}  // extern "C"
