// Exported calls of the tokenizer.
#include "api/export_call.h"
#include "base/short_text.h"
#include "state/object_state.h"
#include "tokens/tokenizer.h"

using namespace rivevare;
using namespace rivevare::api;

namespace {

// In line in both doors, which are all a host's loop calls.
[[gnu::always_inline]] inline void NextTokenFrom(state::Script& script, ShortText* result, int16_t& pos, const char* line, int16_t* code) {
    ShortText unwanted;
    int16_t token_code;
    // pos is a reference, so the position NextToken reaches is seen by the caller of this
    // function. token_code has no starting value, so NextToken has to set it on every path.
    tokens::NextToken(script, pos, line, result != nullptr ? *result : unwanted, token_code);
    if (code != nullptr) *code = token_code;
}

}  // namespace

extern "C" {

void NEXTTOKEN(ShortText* result, int16_t* pos, const char* line, int16_t* code) noexcept {
    SelectingCall call;
    // The scan works on a copy: a null pos starts at 0, and the position reached is written back
    // only when there is a place for it.
    int16_t position = pos != nullptr ? *pos : int16_t{0};
    NextTokenFrom(call.script(), result, position, line, code);
    if (pos != nullptr) *pos = position;
}

// pos comes by value, so the position reached stays in this parameter and the host's own does not
// move. A later NEXTTOKEN with the same position and line starts at the same character.
void PEEKNEXTTOKEN(ShortText* result, int16_t pos, const char* line, int16_t* code) noexcept {
    SelectingCall call;
    NextTokenFrom(call.script(), result, pos, line, code);
}

void NT_CODESTRING(ShortText* result, int16_t code) noexcept {
    SelectingCall call;
    base::SetResult(result, tokens::CodeName(code));
}

void NT_OPERATORS(ShortText* result) noexcept {
    SelectingCall call;
    base::SetResult(result, base::View(call.state().Operators));
}

void DEFTOKENDELIMS(ShortText* result) noexcept {
    SelectingCall call;
    base::SetResult(result, call.state().Delimiters);
}

// Acts on the loaded object, without selecting the caller's.
void SETALPHAMODE(int16_t mode) noexcept {
    ExportCall call;
    tokens::SetAlphaMode(call.script(), mode);
}

}  // extern "C"
