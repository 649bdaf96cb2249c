// The variable table and the variable calls: text variables, procedures,
// functions and labels in the table of a script's state; integer and real
// variables in its symbol store.  Values travel as text.
#pragma once

#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"
#include "real/real6.h"
#include "state/script.h"

namespace rivevare::vars {

// Variable types as the host gives them, as the public header names them.
constexpr std::int16_t kTypeText = RV_TYPE_TEXT;
constexpr std::int16_t kTypeInteger = RV_TYPE_INTEGER;
constexpr std::int16_t kTypeReal = RV_TYPE_REAL;
constexpr std::int16_t kTypeProcedure = RV_TYPE_PROCEDURE;
constexpr std::int16_t kTypeFunction = RV_TYPE_FUNCTION;
constexpr std::int16_t kTypeLabel = RV_TYPE_LABEL;
constexpr std::int16_t kFirstInvalidType = RV_TYPE_LABEL + 1;

// Codes of the variable calls.
constexpr std::int16_t kUnknownOrFull = RV_VAR_NOT_KNOWN;
static_assert(RV_VAR_NOT_KNOWN == RV_VAR_TABLE_FULL);
constexpr std::int16_t kBadCharacter = RV_VAR_BAD_CHARACTER;
constexpr std::int16_t kNameInUse = RV_VAR_NAME_IN_USE;
constexpr std::int16_t kNameTooLong = RV_VAR_NAME_TOO_LONG;
constexpr std::int16_t kBadType = RV_VAR_BAD_TYPE;
constexpr std::int16_t kBadNumber = RV_VAR_BAD_NUMBER;
constexpr std::int16_t kValueTooLong = RV_VAR_VALUE_TOO_LONG;

// The tokenizer's class of a variable of the table with this type:
// label, function, procedure, or else a variable.
constexpr std::int16_t TokenClassOfType(std::int8_t var_type) noexcept {
    switch (var_type) {
        case kTypeLabel: return NT_LABEL;
        case kTypeFunction: return NT_FUNCTION;
        case kTypeProcedure: return NT_PROCEDURE;
        default: return NT_VARIABLE;
    }
}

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

// The store node of the integer or real variable name, to assign a number
// to; nullptr with refusal RV_ASSIGN_NAME_TOO_LONG (more than 16
// characters), RV_ASSIGN_NOT_KNOWN or RV_ASSIGN_NOT_NUMERIC (an entry of the
// table, or a store value of another type).
state::SymbolNode* FindNumericVariable(state::Script& script, std::string_view name, std::int16_t& refusal) noexcept;
// Writes value into a numeric variable's node: a real as it is, an integer
// when value lies in -2147483648..2147483647 (else RV_ASSIGN_OUT_OF_RANGE)
// and is whole (else RV_ASSIGN_NOT_WHOLE).  0, or the refusal with the
// value unchanged.
std::int16_t AssignNumber(state::SymbolNode& node, real::Real6 value) noexcept;

std::int16_t AddVariable(state::Script& script, std::string_view name, std::int16_t var_type,
                         std::string_view value) noexcept;
void PeekVariable(state::ScrObjectState& state, std::int16_t index, ShortText& name, std::int16_t& var_type) noexcept;
void GetVariable(state::Script& script, std::string_view name, ShortText& value, std::int16_t& var_type) noexcept;
std::int16_t SetVariable(state::Script& script, std::string_view name, std::string_view value) noexcept;
void ZapVariables(state::Script& script) noexcept;
std::int16_t VariableCount(const state::ScrObjectState& state) noexcept;

}  // namespace rivevare::vars
