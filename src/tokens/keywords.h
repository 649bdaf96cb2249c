// The keyword table of the working state: the host's keywords with their
// token numbers, the fixed tokens of the operator characters and built-in
// function names, and the lookups between names and tokens.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"

namespace rivevare::tokens {

// The built-in function names; ABS has the token 32, SQRT 40.  The expression
// parser numbers the same names 1 to 9 in this order.
constexpr std::array<std::string_view, 9> kBuiltinNames = {
    "ABS", "ARCTAN", "COS", "EXP", "LN", "PI", "SIN", "SQR", "SQRT",
};

// Token numbers: 1..25 the operator characters by place in Operators,
// 32..40 the built-in names, 41..99 reserved for built-in names.  A keyword
// takes any token from 32 on; those up to 99 are never found by their token.
constexpr std::int16_t kFirstBuiltinToken = RV_TOKEN_ABS;
constexpr std::int16_t kLastReservedToken = RV_TOKEN_FIRST_KEYWORD - 1;
constexpr std::int16_t kLowestKeywordToken = RV_TOKEN_ABS;
static_assert(RV_TOKEN_SQRT - RV_TOKEN_ABS + 1 == kBuiltinNames.size());

// AddKeyword's refusals, in the order in which it tests for them.
constexpr std::int16_t kKeywordNameTooLong = RV_KEYWORD_NAME_TOO_LONG;
constexpr std::int16_t kKeywordTableFull = RV_KEYWORD_TABLE_FULL;
constexpr std::int16_t kKeywordTokenTooLow = RV_KEYWORD_TOKEN_TOO_LOW;
constexpr std::int16_t kKeywordBadName = RV_KEYWORD_BAD_NAME;  // empty, a blank, or not a valid name
constexpr std::int16_t kKeywordNameTaken = RV_KEYWORD_NAME_TAKEN;

// The characters of text up to its first NUL, at most 255 of them, in upper
// case (the ANSI upper-casing of a buffer).
void UpperShortText(std::string_view text, ShortText& upper) noexcept;

// What the name lookup gives for a name that stands for no token; a record
// holding -1 as its token is therefore never found by its name.
constexpr std::int16_t kNoToken = RV_KEYWORD_NO_TOKEN;

// The token of a name, or kNoToken; the name is cut to 16 characters and compared
// exactly (it is not upper-cased).  A one-character name is looked up among
// the operator characters only; then come the built-in names, then the first
// keyword record, from record 0 on, that holds the name.
std::int16_t LookupKeywordName(std::string_view name) noexcept;

// The name of a token, or an empty text: an operator character, a built-in
// name, or the name of the first record holding a token outside 0..99.  The
// view is valid until the working state's table changes.
std::string_view LookupKeywordToken(std::int16_t token) noexcept;

// Whether a name (upper-cased, cut to 16) may be a keyword: not empty, not
// starting with 0..9, only letters, digits and the underscore, none of them
// an operator character.
bool IsValidKeywordName(std::string_view name) noexcept;

// The keyword calls on the working state.
std::int16_t AddKeyword(std::string_view name, std::int16_t token) noexcept;
std::int16_t KeywordCount() noexcept;
// The name of keyword n (from 1) as stored, or an empty text.
std::string_view KeywordAt(std::int16_t n) noexcept;
// The token of a name as written, or -1 also when it is longer than 16.
std::int16_t KeywordTokenOf(std::string_view name) noexcept;
void ZapKeywords() noexcept;

}  // namespace rivevare::tokens
