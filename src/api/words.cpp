// Exported word utilities.  A NULL pos counts as -1 (no word left) and is not
// written; a NULL dest or *dest is a buffer of size 0.
#include <span>

#include "api/export_call.h"
#include "base/short_text.h"
#include "words/scanner.h"
#include "words/word_utils.h"

using namespace rivevare;
using namespace rivevare::api;

namespace {

std::span<char> DestBuffer(char** dest, uint16_t size) noexcept {
    if (dest == nullptr || *dest == nullptr) return {};
    return std::span<char>(*dest, size);
}

// Runs a call on a copy of the host's position and writes it back.
template <typename Call>
int16_t WithPosition(int16_t* pos, Call call) noexcept {
    int16_t position = pos != nullptr ? *pos : -1;
    int16_t result = call(position);
    if (pos != nullptr) *pos = position;
    return result;
}

}  // namespace

extern "C" {

int16_t PARSESTR(int16_t* pos, const char* line, const char* delimiters, char** dest, uint16_t size) noexcept {
    SelectingCall call;
    return WithPosition(pos, [&](int16_t& position) {
        return words::ParseString(call.script(), position, words::BoundedLine(line), base::CText(delimiters),
                                  DestBuffer(dest, size));
    });
}

int16_t PARSEUNTIL(int16_t* pos, const char* line, const char* stop_chars, char** dest, uint16_t size) noexcept {
    SelectingCall call;
    return WithPosition(pos, [&](int16_t& position) {
        return words::ParseUntil(position, words::BoundedLine(line), base::CText(stop_chars), DestBuffer(dest, size));
    });
}

int16_t WORDCOUNT(const char* line, const char* delimiters) noexcept {
    SelectingCall call;
    return words::CountWords(call.script(), base::CText(line), base::CText(delimiters));
}

int16_t GETWORDAT(int16_t index, const char* line, const char* delimiters, char** dest, uint16_t size) noexcept {
    SelectingCall call;
    return words::WordAt(call.script(), index, base::CText(line), base::CText(delimiters), DestBuffer(dest, size));
}

int16_t LOCATEWORD(int16_t index, const char* line, const char* delimiters) noexcept {
    SelectingCall call;
    return words::LocateWord(call.script(), index, base::CText(line), base::CText(delimiters));
}

void PACKSPACES(char** text) noexcept {
    ExportCall call;
    if (text != nullptr && *text != nullptr) words::PackSpaces(*text);
}

}  // extern "C"
