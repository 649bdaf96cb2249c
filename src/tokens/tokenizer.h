// The tokenizer: the next token of a script line, classified by one code.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "state/script.h"

namespace rivevare::tokens {

// Tokens of the operator string that open a quoted string.
constexpr std::int16_t kDoubleQuoteToken = 5;
constexpr std::int16_t kApostropheToken = 6;

// The next token of line from pos, its code, and pos moved past it.
void NextToken(state::Script& script, std::int16_t& pos, std::string_view line, ShortText& text,
               std::int16_t& code) noexcept;

// The name of a code; empty for codes that have none.
std::string_view CodeName(std::int16_t code) noexcept;

void SetAlphaMode(state::Script& script, std::int16_t mode) noexcept;

}  // namespace rivevare::tokens
