// A hash index from upper-case names to the nodes of one symbol store and
// their 1-based positions, so that a search costs the same whatever the size
// of the store.  It only ever speeds a search up: the list stays the truth,
// and a store whose index could not be had is searched by walking.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/symbol_records.h"

namespace rivevare::vars {

struct SymbolIndex;

struct IndexHit {
    state::SymbolNode* node;
    std::uint16_t position;
};

// The index for the nodes from head on, or nullptr when memory is short.
SymbolIndex* BuildIndex(state::SymbolNode* head) noexcept;
// Adds a node with a name that the index does not hold.  False when the index
// had to grow and memory was short; the index is then released and the
// caller drops it.
bool IndexInsert(SymbolIndex*& index, state::SymbolNode* node, std::uint16_t position) noexcept;
// The node of an upper-case name, or a null node.
IndexHit IndexFind(const SymbolIndex& index, std::string_view name) noexcept;
void ReleaseIndex(SymbolIndex* index) noexcept;

}  // namespace rivevare::vars
