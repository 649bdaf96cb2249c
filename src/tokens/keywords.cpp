#include "tokens/keywords.h"

#include <algorithm>

#include "frame/object_state.h"
#include "platform/charset.h"
#include "text/short_text.h"
#include "tokens/keyword_index.h"

namespace rivevare::tokens {
namespace {

std::string_view Operators() { return View(Working().Operators); }

// A one-character token: its first place in the operator string, or kNoToken.
std::int16_t OperatorToken(char c) {
    std::size_t place = Operators().find(c);
    return place == std::string_view::npos ? kNoToken : static_cast<std::int16_t>(place + 1);
}

std::int16_t BuiltinToken(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltinNames.size(); ++i) {
        if (name == kBuiltinNames[i]) return static_cast<std::int16_t>(kFirstBuiltinToken + i);
    }
    return kNoToken;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void UpperShortText(std::string_view text, ShortText& upper) noexcept {
    Assign(upper, text.substr(0, text.find('\0')));
    platform::AnsiUpperBuff(upper.chars, upper.length);
}

std::int16_t LookupKeywordName(std::string_view name) noexcept {
    name = Cut(name, kMaxNameLength);
    if (name.size() == 1) return OperatorToken(name[0]);
    std::int16_t builtin = BuiltinToken(name);
    if (builtin != kNoToken) return builtin;
    int record = FindKeywordRecord(name);
    if (record < 0) return kNoToken;
    return Working().Keywords[record].Token;  // a copy: a packed field takes no reference
}

std::string_view LookupKeywordToken(std::int16_t token) noexcept {
    std::string_view operators = Operators();
    if (token >= 1 && static_cast<std::size_t>(token) <= operators.size()) {
        return operators.substr(static_cast<std::size_t>(token - 1), 1);
    }
    int builtin = token - kFirstBuiltinToken;
    if (builtin >= 0 && static_cast<std::size_t>(builtin) < kBuiltinNames.size()) {
        return kBuiltinNames[static_cast<std::size_t>(builtin)];
    }
    if (token >= 0 && token <= kLastReservedToken) return {};
    const ScrObjectState& state = Working();
    for (int record = 0, records = KeywordCount(); record < records; ++record) {
        if (state.Keywords[record].Token == token) return View(state.Keywords[record].Name);
    }
    return {};
}

bool IsValidKeywordName(std::string_view name) noexcept {
    name = Cut(name, kMaxNameLength);
    if (name.empty() || IsDecimalDigit(name[0])) return false;
    std::string_view operators = Operators();
    return std::all_of(name.begin(), name.end(), [operators](char c) {
        bool word_character = platform::IsCharAlphaNumeric(c) || c == '_';
        return word_character && operators.find(c) == std::string_view::npos;
    });
}

std::int16_t AddKeyword(std::string_view name, std::int16_t token) noexcept {
    if (name.size() > kMaxNameLength) return kKeywordNameTooLong;
    ShortText upper;
    UpperShortText(name, upper);
    std::string_view upper_name = View(upper);
    std::int16_t record = KeywordCount();
    if (record == kMaxKeywords) return kKeywordTableFull;
    if (token < kLowestKeywordToken) return kKeywordTokenTooLow;
    // An empty name is refused before the lookup, which could find an empty
    // name loaded from a file.
    if (upper_name.empty() || upper_name.find(' ') != std::string_view::npos) return kKeywordBadName;
    if (LookupKeywordName(upper_name) >= 0) return kKeywordNameTaken;
    if (!IsValidKeywordName(upper_name)) return kKeywordBadName;

    ScrObjectState& state = Working();
    Assign(state.Keywords[record].Name, upper_name);
    state.Keywords[record].Token = token;
    state.LastKeywordIndex = record;
    IndexAddedKeyword(record);
    return record;
}

std::int16_t KeywordCount() noexcept {
    int last = Working().LastKeywordIndex;
    return static_cast<std::int16_t>(std::clamp(last + 1, 0, kMaxKeywords));
}

std::string_view KeywordAt(std::int16_t n) noexcept {
    if (n < 1 || n > KeywordCount()) return {};
    return View(Working().Keywords[n - 1].Name);
}

std::int16_t KeywordTokenOf(std::string_view name) noexcept {
    return name.size() > kMaxNameLength ? std::int16_t{-1} : LookupKeywordName(name);
}

void ZapKeywords() noexcept {
    Working().LastKeywordIndex = -1;
    InvalidateKeywordIndex();
}

}  // namespace rivevare::tokens
