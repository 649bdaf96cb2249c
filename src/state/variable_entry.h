// One record of the variable table, 277 bytes: text variables, procedures,
// functions and labels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/short_text.h"

namespace rivevare::state {

constexpr std::size_t kValueFieldSize = 259;

#pragma pack(push, 1)
struct VariableEntry {
    base::Name16 Name;                   // upper case
    std::int8_t VarType;           // the low 8 bits of the type given
    char Value[kValueFieldSize];   // NUL-terminated, at most 255 characters
};
#pragma pack(pop)

static_assert(sizeof(VariableEntry) == 277);
static_assert(offsetof(VariableEntry, Name) == 0);
static_assert(offsetof(VariableEntry, VarType) == 17);
static_assert(offsetof(VariableEntry, Value) == 18);

}  // namespace rivevare::state
