// The store's nodes that the evaluator found for names before, kept with the
// script (state::KnownNodes), and the number a node holds: in line, for the
// read of a variable in a text evaluated as it is read, whose common case is
// a name found before that holds a number.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "eval/guarded.h"
#include "real/real6_value.h"
#include "state/script.h"
#include "state/symbol_records.h"

namespace rivevare::eval {

// The slot of a key (not 0): the one that holds it, or the empty one where
// it goes, the first of either from the slot its hash gives on; nullptr
// when neither is found, all slots holding other keys.
inline state::NodeOfName* SlotOf(state::KnownNodes& known, std::uint64_t key) noexcept {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    constexpr std::size_t kSlots = state::KnownNodes::kSlots;
    std::size_t at = (key * kSpread) >> (64 - std::countr_zero(kSlots));
    for (std::size_t probe = 0; probe < kSlots; ++probe, at = (at + 1) % kSlots) {
        state::NodeOfName& slot = known.nodes[at];
        if (slot.key == key || slot.key == 0) return &slot;
    }
    return nullptr;
}

inline state::SymbolNode* FindKnown(state::KnownNodes& known, std::uint64_t key) noexcept {
    state::NodeOfName* slot = SlotOf(known, key);
    return slot != nullptr && slot->key == key ? slot->node : nullptr;
}

// The node known for a key (not 0) while the known nodes are those of the
// store's current version; else nullptr, the nodes being forgotten only
// by whoever looks the name up in full.
inline const state::SymbolNode* CurrentKnownNode(state::Script& script, std::uint64_t key) noexcept {
    state::KnownNodes& known = script.derived.known_nodes;
    if (known.built_for != script.versions.Of(state::Table::kSymbols)) return nullptr;
    return FindKnown(known, key);
}

// The number a node of the store holds, as a value: false when it holds
// something else.
inline bool StoredNumber(const state::SymbolNode& node, double& value) noexcept {
    std::uint8_t type = node.ValueType;
    if (type == state::kStoreReal) {
        value = real::ToDouble(Loaded(node.Value));
        return true;
    }
    if (type != state::kStoreInteger) return false;
    value = state::IntegerOfBlock(node.Value);
    return true;
}

}  // namespace rivevare::eval
