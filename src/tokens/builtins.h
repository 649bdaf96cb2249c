// The built-in functions, in one table: each one's name, the token that the
// tokenizer and the keyword lookups give it, and the function the evaluator
// applies.  A name is found by its key in a hash table made when the
// library is compiled, the same lookup for the keyword calls and the parser.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rivevare/rivevare.h"

namespace rivevare::tokens {

enum class Builtin : std::uint8_t { kAbs, kArctan, kCos, kExp, kLn, kPi, kSin, kSqr, kSqrt };

struct BuiltinEntry {
    std::string_view name;
    Builtin function;
    std::int16_t token;
};

// Tokens 32..40 in the order of the names; 41..99 are kept for more.
constexpr std::int16_t kFirstBuiltinToken = RV_TOKEN_ABS;
constexpr std::array<BuiltinEntry, 9> kBuiltins = {{
    {"ABS", Builtin::kAbs, RV_TOKEN_ABS},
    {"ARCTAN", Builtin::kArctan, RV_TOKEN_ARCTAN},
    {"COS", Builtin::kCos, RV_TOKEN_COS},
    {"EXP", Builtin::kExp, RV_TOKEN_EXP},
    {"LN", Builtin::kLn, RV_TOKEN_LN},
    {"PI", Builtin::kPi, RV_TOKEN_PI},
    {"SIN", Builtin::kSin, RV_TOKEN_SIN},
    {"SQR", Builtin::kSqr, RV_TOKEN_SQR},
    {"SQRT", Builtin::kSqrt, RV_TOKEN_SQRT},
}};
constexpr std::int16_t kLastBuiltinToken = kBuiltins.back().token;
static_assert([] {
    for (std::size_t i = 0; i < kBuiltins.size(); ++i) {
        if (kBuiltins[i].token != kFirstBuiltinToken + static_cast<int>(i) ||
            static_cast<std::size_t>(kBuiltins[i].function) != i) {
            return false;
        }
    }
    return true;
}());

// Names of up to 7 characters as keys: their bytes, first in the low byte,
// and their length in the top byte.  No name has the key 0; longer names
// have it.
constexpr std::size_t kLongestKeyedName = 7;

constexpr std::uint64_t NameKey(std::string_view name) noexcept {
    if (name.empty() || name.size() > kLongestKeyedName) return 0;
    std::uint64_t key = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    }
    return key;
}

namespace detail {

// The names in a table of 16 slots, each in the slot its key's hash gives:
// a multiplier that gives the nine names nine slots is chosen when the
// library is compiled.  An empty slot holds the key 0.  A slot holds its
// entry itself, so that a lookup reads one place.
struct BuiltinSlot {
    std::uint64_t key;
    BuiltinEntry entry;
};
constexpr int kBuiltinSlotBits = 4;

constexpr std::size_t BuiltinSlotOf(std::uint64_t key, std::uint64_t multiplier) noexcept {
    return static_cast<std::size_t>((key * multiplier) >> (64 - kBuiltinSlotBits));
}

constexpr bool SpreadsBuiltins(std::uint64_t multiplier) {
    bool taken[1 << kBuiltinSlotBits] = {};
    for (const BuiltinEntry& builtin : kBuiltins) {
        std::size_t slot = BuiltinSlotOf(NameKey(builtin.name), multiplier);
        if (taken[slot]) return false;
        taken[slot] = true;
    }
    return true;
}

constexpr std::uint64_t kBuiltinMultiplier = [] {
    std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    while (!SpreadsBuiltins(multiplier)) multiplier += 2;
    return multiplier;
}();

inline constexpr auto kBuiltinSlots = [] {
    std::array<BuiltinSlot, 1 << kBuiltinSlotBits> slots{};
    for (const BuiltinEntry& builtin : kBuiltins) {
        slots[BuiltinSlotOf(NameKey(builtin.name), kBuiltinMultiplier)] = BuiltinSlot{NameKey(builtin.name), builtin};
    }
    return slots;
}();

}  // namespace detail

// The built-in whose name has the key, or nullptr.
inline const BuiltinEntry* BuiltinOfKey(std::uint64_t key) noexcept {
    const detail::BuiltinSlot& slot = detail::kBuiltinSlots[detail::BuiltinSlotOf(key, detail::kBuiltinMultiplier)];
    return key != 0 && slot.key == key ? &slot.entry : nullptr;
}

// The built-in of a name as written (compared exactly), or nullptr.
inline const BuiltinEntry* FindBuiltin(std::string_view name) noexcept { return BuiltinOfKey(NameKey(name)); }

}  // namespace rivevare::tokens
