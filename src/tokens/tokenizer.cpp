#include "tokens/tokenizer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "frame/lifecycle.h"
#include "frame/limits.h"
#include "frame/object_state.h"
#include "frame/script_database.h"
#include "platform/charset.h"
#include "text/scanner.h"
#include "text/short_text.h"
#include "tokens/keywords.h"
#include "vars/variables.h"

namespace rivevare::tokens {
namespace {

constexpr auto kLastBuiltinToken = static_cast<std::int16_t>(kFirstBuiltinToken + kBuiltinNames.size() - 1);

bool IsNumberWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        if ((c < '0' || c > '9') && c != '.') return false;
    }
    return true;
}

// The content of a quoted string whose opening quote ends just before pos,
// up to the closing quote; pos moves past that quote, or becomes -1 at the
// end of the line.  A string left open runs to the end of the line.
std::string_view QuotedContent(std::int16_t& pos, std::string_view line, char quote) {
    char* buffer = frame::ResultBuffer();
    std::size_t start = static_cast<std::size_t>(pos);
    std::size_t end = line.find(quote, start);
    bool closed = end != std::string_view::npos;
    if (!closed) end = line.size();
    std::size_t length = end - start;
    if (length != 0) std::memcpy(buffer, line.data() + start, length);
    buffer[length] = '\0';
    std::size_t after = closed ? end + 1 : end;
    pos = after >= line.size() ? std::int16_t{-1} : static_cast<std::int16_t>(after);
    return std::string_view(buffer, length);
}

std::int16_t VariableCode(std::int16_t found) {
    if (found == kInSymbolStore) return NT_VARIABLE;
    switch (Working().Variables[found].VarType) {
        case vars::kTypeLabel: return NT_LABEL;
        case vars::kTypeFunction: return NT_FUNCTION;
        case vars::kTypeProcedure: return NT_PROCEDURE;
        default: return NT_VARIABLE;
    }
}

// The object's token delimiters.  They change only with the working state,
// so their length is measured once for each.
std::string_view TokenDelimiters() {
    static constinit struct {
        std::uint64_t generation;
        std::size_t length;
    } measured{~std::uint64_t{0}, 0};
    const char* delimiters = Working().Delimiters;
    if (measured.generation != frame::WorkingGeneration()) {
        measured.length = strnlen(delimiters, kDelimitersSize - 1);
        measured.generation = frame::WorkingGeneration();
    }
    return std::string_view(delimiters, measured.length);
}

// A one-character word's token: its place in the operator string, or kNoToken.
// The string changes only with the working state, so the places are kept in
// a table for each.
std::int16_t OperatorTokenOf(char c) {
    static constinit struct {
        std::uint64_t generation;
        std::int16_t tokens[256];
    } places{~std::uint64_t{0}, {}};
    if (places.generation != frame::WorkingGeneration()) {
        std::fill(std::begin(places.tokens), std::end(places.tokens), kNoToken);
        std::string_view operators = View(Working().Operators);
        for (std::size_t i = operators.size(); i-- > 0;) {
            places.tokens[static_cast<unsigned char>(operators[i])] = static_cast<std::int16_t>(i + 1);
        }
        places.generation = frame::WorkingGeneration();
    }
    return places.tokens[static_cast<unsigned char>(c)];
}

// The name as the lookups see it: its first 16 characters, upper-cased.
Name16 LookupName(std::string_view word) {
    Name16 name;
    Assign(name, word);
    platform::AnsiUpperBuff(name.chars, name.length);
    return name;
}

}  // namespace

void NextToken(std::int16_t& pos, std::string_view line, ShortText& text,
               std::int16_t& code) noexcept {
    Assign(text, {});
    const ScrObjectState& state = Working();
    if (KeywordCount() == 0) {
        code = NT_NO_KEYWORDS;
        return;
    }
    if (pos > 0 && static_cast<std::size_t>(pos) > line.size()) {
        code = NT_PAST_EOF;
        return;
    }
    std::string_view word = text::ScanWord(pos, line, TokenDelimiters(), true);
    if (pos == -1) {
        code = NT_PAST_EOF;
        return;
    }
    Name16 name = LookupName(word);
    std::int16_t token = name.length == 1 ? OperatorTokenOf(name.chars[0]) : LookupKeywordName(View(name));
    if (token == kDoubleQuoteToken || token == kApostropheToken) {
        code = NT_STRING;
        word = QuotedContent(pos, line, state.Operators.chars[token - 1]);
    } else if (token >= kFirstBuiltinToken && token <= kLastBuiltinToken) {
        code = NT_BUILTIN;
    } else if (token != kNoToken) {
        // A keyword file may give a keyword a negative token: the word then
        // classifies as that code.
        code = token;
    } else if (std::int16_t found = vars::FindStoredVariable(View(name)); found != -1) {
        code = VariableCode(found);
    } else if (IsNumberWord(word)) {
        code = NT_NUMBER;
    } else {
        code = NT_NOT_A_TOKEN;
    }
    Assign(text, word);
}

std::string_view CodeName(std::int16_t code) noexcept {
    if (code >= kLowestKeywordToken) return "TOKEN";
    if (code >= 0) return "OPERATOR";
    switch (code) {
        case NT_PAST_EOF: return "PAST EOF";
        case NT_NO_KEYWORDS: return "NO KEYWORDS";
        case NT_NOT_A_TOKEN: return "NOT A TOKEN";
        case NT_NO_MEMORY: return "NO MEMORY";
        case NT_VARIABLE: return "VARIABLE";
        case NT_LABEL: return "LABEL";
        case NT_FUNCTION: return "FUNCTION";
        case NT_PROCEDURE: return "PROCEDURE";
        case NT_NUMBER: return "NUMBER";
        case NT_STRING: return "STRING";
        case NT_BUILTIN: return "BUILTIN";
        default: return {};
    }
}

void SetAlphaMode(std::int16_t mode) noexcept { Working().AlphaMode = mode == -1 ? 1 : 0; }

}  // namespace rivevare::tokens
