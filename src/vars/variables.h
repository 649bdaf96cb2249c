// The variable table and the variable calls: text variables, procedures,
// functions and labels in the table of a script's state; integer and real
// variables in its symbol store.  Values travel as text.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "state/script.h"

namespace rivevare::vars {

// Variable types as the host gives them.
constexpr std::int16_t kTypeInteger = 2;
constexpr std::int16_t kTypeReal = 3;
constexpr std::int16_t kTypeProcedure = 4;
constexpr std::int16_t kTypeFunction = 5;
constexpr std::int16_t kTypeLabel = 6;
constexpr std::int16_t kFirstInvalidType = 7;

// Codes of the variable calls.
constexpr std::int16_t kUnknownOrFull = -1;
constexpr std::int16_t kBadCharacter = -2;
constexpr std::int16_t kNameInUse = -3;
constexpr std::int16_t kNameTooLong = -4;
constexpr std::int16_t kBadType = -5;
constexpr std::int16_t kBadNumber = -6;
constexpr std::int16_t kValueTooLong = -7;

// The table index (0..127) of a name, kInSymbolStore when the symbol store
// holds it (its cache then holds the name's node), or -1.  Uses the first 16
// characters of name, upper-cased.
std::int16_t FindVariable(state::Script& script, std::string_view name) noexcept;
// FindVariable of a name that is already as names are stored: at most 16
// characters, upper case.
std::int16_t FindStoredVariable(state::Script& script, std::string_view stored_name) noexcept;

// 0 when value suits the type, -7 when it is longer than 255 characters, -6
// when the type is integer or real and value is no such text.
std::int16_t CheckVariableValue(std::uint8_t type, std::string_view value) noexcept;

std::int16_t AddVariable(state::Script& script, std::string_view name, std::int16_t var_type,
                         std::string_view value) noexcept;
void PeekVariable(state::ScrObjectState& state, std::int16_t index, ShortText& name, std::int16_t& var_type) noexcept;
void GetVariable(state::Script& script, std::string_view name, ShortText& value, std::int16_t& var_type) noexcept;
std::int16_t SetVariable(state::Script& script, std::string_view name, std::string_view value) noexcept;
void ZapVariables(state::Script& script) noexcept;
std::int16_t VariableCount(const state::ScrObjectState& state) noexcept;

}  // namespace rivevare::vars
