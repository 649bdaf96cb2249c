// The library's fixed limits, each with the reason it has its value.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rivevare::base {

// A ShortText holds a length byte and at most 255 characters.
constexpr std::size_t kMaxShortText = 255;
// Names of keywords and variables: a length byte and 16 characters.
constexpr std::size_t kMaxNameLength = 16;
// Script objects that can exist at once: the slots of the object table.
constexpr int kSlotCount = 17;
// Positions are signed 16-bit, so a line can be scanned up to 32767
// characters; lines of 32768 or more give no word.
constexpr std::size_t kMaxLineLength = 32767;
// The shared result buffer: room for 32768 characters and a NUL.
constexpr std::size_t kResultBufferSize = 32769;
// The bytes of one script object's state, also the size of its block.
constexpr std::size_t kStateSize = 42509;
// Table capacities inside the state.
constexpr int kMaxKeywords = 256;
constexpr int kMaxVariables = 128;
// VARIABLECOUNT is signed 16-bit: table and symbol store together hold at
// most this many variables, so that every count stays exact and positive.
constexpr int kMaxVariableCount = 32767;
// Delimiter text inside the state: 64 characters and a NUL.
constexpr std::size_t kDelimitersSize = 65;
// The value texts of variables and expressions are ShortTexts.
constexpr std::size_t kMaxValueLength = 255;
constexpr std::size_t kMaxExpressionLength = 255;
// Keyword file names are cut to 79 characters.
constexpr std::size_t kMaxFileNameLength = 79;
// FindVariable's answer for a name held by the symbol store.
constexpr std::int16_t kInSymbolStore = 32000;

}  // namespace rivevare::base
