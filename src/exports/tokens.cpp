// Exported calls of the tokenizer.
#include "exports/export_call.h"
#include "frame/object_state.h"
#include "text/scanner.h"
#include "text/short_text.h"
#include "tokens/tokenizer.h"

using namespace rivevare;

namespace {

// Shared by NEXTTOKEN and PEEKNEXTTOKEN, which must construct their call object first so that the
// lock is held and the selection done. pos is a reference that the tokenizer can move; the caller
// decides whether the new position is kept.
void NextTokenFrom(ShortText* result, int16_t& pos, const char* line, int16_t* code) {
    ShortText unwanted;
    int16_t token_code;
    tokens::NextToken(pos, text::BoundedLine(line), result != nullptr ? *result : unwanted, token_code);
    if (code != nullptr) *code = token_code;
}

}  // namespace

extern "C" {

// Works on a copy of the position and writes it back after the scan. With a null pos the scan
// starts at 0 and the new position is lost, so repeated calls start again at 0.
void NEXTTOKEN(ShortText* result, int16_t* pos, const char* line, int16_t* code) noexcept {
    SelectingCall call;
    int16_t position = pos != nullptr ? *pos : int16_t{0};
    NextTokenFrom(result, position, line, code);
    if (pos != nullptr) *pos = position;
}

// pos arrives by value, so any advance ends with this call.
void PEEKNEXTTOKEN(ShortText* result, int16_t pos, const char* line, int16_t* code) noexcept {
    SelectingCall call;
    NextTokenFrom(result, pos, line, code);
}

void NT_CODESTRING(ShortText* result, int16_t code) noexcept {
    SelectingCall call;
    SetResult(result, tokens::CodeName(code));
}

void NT_OPERATORS(ShortText* result) noexcept {
    SelectingCall call;
    SetResult(result, View(Working().Operators));
}

// Working() must be read after the selection, which may change the state it refers to.
void DEFTOKENDELIMS(ShortText* result) noexcept {
    SelectingCall call;
    SetResult(result, Working().Delimiters);
}

// Acts on the loaded object, without selecting the caller's.
void SETALPHAMODE(int16_t mode) noexcept {
    ExportCall call;
    tokens::SetAlphaMode(mode);
}

}  // extern "C"
