/*
 * A hash table with linear probing that maps names to the nodes of a symbol store. It owns its
 * slots but not the nodes, and reads names through them, so the nodes must outlive every search.
 * BuildIndex fills it through IndexInsert, which keeps at least half the slots free; a free slot
 * is what ends a probe. Entries are not removed singly.
 */
#include "vars/symbol_index.h"

#include <cstring>

#include "base/heap.h"
#include "vars/symbol_store.h"

namespace rivevare::vars {

struct IndexSlot {
    state::SymbolNode* node;  // nullptr: free
    // Kept whole, so that Grow need not hash names again and IndexFind compares names only where
    // the hashes agree.
    std::uint32_t hash;
    std::uint16_t position;
};

struct SymbolIndex {
    std::uint32_t capacity;  // a power of two
    std::uint32_t used;
    IndexSlot* slots;
};

namespace {

constexpr std::uint32_t kFirstCapacity = 64;

std::uint32_t HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    // Without the cast, a signed char above 127 would be sign-extended and change the hash.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

IndexSlot* AllocSlots(std::uint32_t capacity) {
    auto* slots = static_cast<IndexSlot*>(base::HeapAlloc(capacity * sizeof(IndexSlot)));
    // Zeroed slots have a null node, which marks them free.
    if (slots != nullptr) std::memset(slots, 0, capacity * sizeof(IndexSlot));
    return slots;
}

// With 64 slots, hash 130 starts at slot 2 and moves on past taken ones, from 63 back to 0. The
// loop needs a free slot to end, and equal names are not looked for.
void Place(SymbolIndex& index, state::SymbolNode* node, std::uint32_t hash, std::uint16_t position) {
    std::uint32_t mask = index.capacity - 1;
    std::uint32_t i = hash & mask;
    while (index.slots[i].node != nullptr) i = (i + 1) & mask;
    index.slots[i] = IndexSlot{node, hash, position};
    ++index.used;
}

// Doubles the table; false when memory is short (the old table stays).
bool Grow(SymbolIndex& index) {
    std::uint32_t old_capacity = index.capacity;
    IndexSlot* old_slots = index.slots;
    IndexSlot* slots = AllocSlots(old_capacity * 2);
    if (slots == nullptr) return false;
    index.capacity = old_capacity * 2;
    index.slots = slots;
    index.used = 0;
    // Each entry is placed anew because the mask has changed: hash 70 sits at slot 6 of 64 but at
    // slot 70 of 128.
    for (std::uint32_t i = 0; i < old_capacity; ++i) {
        if (old_slots[i].node != nullptr) {
            Place(index, old_slots[i].node, old_slots[i].hash, old_slots[i].position);
        }
    }
    base::HeapFree(old_slots, old_capacity * sizeof(IndexSlot));
    return true;
}

}  // namespace

SymbolIndex* BuildIndex(state::SymbolNode* head) noexcept {
    auto* index = static_cast<SymbolIndex*>(base::HeapAlloc(sizeof(SymbolIndex)));
    if (index == nullptr) return nullptr;
    index->capacity = kFirstCapacity;
    index->used = 0;
    index->slots = AllocSlots(kFirstCapacity);
    if (index->slots == nullptr) {
        base::HeapFree(index, sizeof(SymbolIndex));
        return nullptr;
    }
    std::uint16_t position = 0;
    for (state::SymbolNode* node = head; node != nullptr; node = node->Next) {
        // Nodes with empty names still use up a position. On failure IndexInsert has already
        // released the index.
        if (!IndexInsert(index, node, ++position)) return nullptr;
    }
    return index;
}

bool IndexInsert(SymbolIndex*& index, state::SymbolNode* node, std::uint16_t position) noexcept {
    std::string_view name = base::View(node->Name);
    if (name.empty()) return true;  // an empty name is never searched for
    // With 64 slots the 32nd name still fits; the 33rd doubles the table first.
    if ((index->used + 1) * 2 > index->capacity && !Grow(*index)) {
        ReleaseIndex(index);
        index = nullptr;
        return false;
    }
    Place(*index, node, HashName(name), position);
    return true;
}

IndexHit IndexFind(const SymbolIndex& index, std::string_view name) noexcept {
    std::uint32_t hash = HashName(name);
    std::uint32_t mask = index.capacity - 1;
    for (std::uint32_t i = hash & mask; index.slots[i].node != nullptr; i = (i + 1) & mask) {
        const IndexSlot& slot = index.slots[i];
        if (slot.hash == hash && base::View(slot.node->Name) == name) return {slot.node, slot.position};
    }
    return {nullptr, 0};
}

void ReleaseIndex(SymbolIndex* index) noexcept {
    if (index == nullptr) return;
    base::HeapFree(index->slots, index->capacity * sizeof(IndexSlot));
    base::HeapFree(index, sizeof(SymbolIndex));
}

}  // namespace rivevare::vars
