/*
 * Keeps named, typed values in a doubly linked list in the order they were added, each node owning
 * a separate value block. A search tries the one-entry cache (FoundCopy, FoundNode, FoundPos),
 * then the hash index if there is one, and otherwise walks the list. A successful search leaves
 * its node in the cache, and the typed readers take their answer from there, so they must search
 * first.
 */
#include "vars/symbol_store.h"

#include <cstring>
#include <limits>

#include "base/heap.h"
#include "base/names.h"
#include "vars/symbol_index.h"

namespace rivevare::vars {
namespace {

// Below this many nodes a walk is as quick as the index.
constexpr std::uint16_t kIndexThreshold = 16;

// The size of the block a value gets. With either of the two flag values a string takes just its
// length byte and characters, 6 bytes for 5 characters; otherwise it takes the full 256. A type
// without a case gives 0.
std::size_t ValueBlockSize(std::uint8_t type, std::uint16_t flags, const void* value) {
    switch (type) {
        case 2:
        case 3: return 1;
        case 4: return 2;
        case state::kStoreInteger: return 4;
        case state::kStoreReal: return 6;
        case 7: return 8;
        case state::kStoreString:
            if (flags == 0xE000 || flags == 0xF000) {
                return static_cast<const ShortText*>(value)->length + 1u;
            }
            return 256;
        default: return 0;
    }
}

// The count of bytes ever taken, raised by bytes; it stops at the largest
// value it can hold rather than wrapping (computed wide, so nothing overflows).
std::int32_t RaisedByteCount(std::int32_t count, std::size_t bytes) {
    constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
    std::int64_t raised = std::int64_t{count} + static_cast<std::int64_t>(bytes);
    return static_cast<std::int32_t>(raised < kLimit ? raised : kLimit);
}

// The zeroed copy has an empty name, which no searched name equals. FoundNode keeps its old value,
// so it means something only while the copy holds a name.
void EmptyCache(state::SymbolStore& store) {
    std::memset(&store.FoundCopy, 0, sizeof store.FoundCopy);
    store.FoundPos = -1;
}

void FillCache(state::SymbolStore& store, state::SymbolNode* node, std::uint16_t position) {
    store.FoundNode = node;
    // The copy shares the node's value block, so new value bytes show through it, but later
    // changes to the node's own fields do not.
    std::memcpy(&store.FoundCopy, node, sizeof store.FoundCopy);
    store.FoundPos = static_cast<std::int16_t>(position);
}

// The node must come zeroed: its null Next ends the forward walks, and the first node's null Prev
// ends the walk in Clear.
void Append(state::SymbolStore& store, state::SymbolNode* node) {
    if (store.Tail != nullptr) {
        store.Tail->Next = node;
        node->Prev = store.Tail;
    } else {
        store.Head = node;
    }
    store.Tail = node;
    ++store.NodeCount;
}

// Keeps the index up to date with a node just appended; without an index a
// store large enough gets one.  A shortage of memory only loses the index.
void IndexAppended(state::SymbolStore& store, state::SymbolNode* node) {
    if (store.Index != nullptr) {
        SymbolIndex* index = store.Index;
        // NodeCount already includes the new node, so it is that node's position. If the index is
        // lost, IndexInsert nulls the local pointer, and the next Add builds a new index from the
        // whole list.
        IndexInsert(index, node, store.NodeCount);
        store.Index = index;
    } else if (store.NodeCount >= kIndexThreshold) {
        store.Index = BuildIndex(store.Head);
    }
}

}  // namespace

// Gives the new node's position, -1 when the store is full or memory is short, or -2 when the name
// is taken. Memory is tested first, so a taken name can also give -1.
int Add(state::SymbolStore& store, std::string_view name, std::uint8_t kind, std::uint8_t type,
        std::uint16_t flags, const void* value) noexcept {
    // One more node would wrap the 16-bit count to 0, which FindStored takes for an empty store.
    if (store.NodeCount == std::numeric_limits<std::uint16_t>::max()) return -1;
    std::size_t block_size = ValueBlockSize(type, flags, value);
    if (base::HeapLargestFree() < block_size + state::kNodeByteCount) return -1;
    if (Exists(store, name)) return -2;

    auto* node = static_cast<state::SymbolNode*>(base::HeapAlloc(sizeof(state::SymbolNode)));
    auto* block = static_cast<std::uint8_t*>(base::HeapAlloc(block_size));
    // The check of the largest free block does not cover two separate allocations. List, count and
    // index are still unchanged here, so giving the memory back is enough.
    if (node == nullptr || block == nullptr) {
        base::HeapFree(node, sizeof(state::SymbolNode));
        base::HeapFree(block, block_size);
        return -1;
    }
    std::memset(node, 0, sizeof(state::SymbolNode));
    std::memset(block, 0, block_size);
    store.ByteCount = RaisedByteCount(store.ByteCount, state::kNodeByteCount + block_size);
    // Only the used part of a string is read from the caller: 3 characters copy 4 bytes, and the
    // rest of a 256-byte block stays zero.
    std::size_t value_bytes =
        type == state::kStoreString ? static_cast<const ShortText*>(value)->length + 1u : block_size;
    std::memcpy(block, value, value_bytes < block_size ? value_bytes : block_size);

    Append(store, node);
    // The name must be set before IndexAppended, which hashes it.
    node->Name = base::StoredName(name);
    node->Kind = kind;
    node->ValueType = type;
    node->Value = block;
    // SetValue copies this many bytes, and Clear hands the size back to the heap.
    node->ValueSize = static_cast<std::uint16_t>(block_size);
    node->Flags = flags;
    IndexAppended(store, node);
    return store.NodeCount;
}

state::SymbolNode* Find(state::SymbolStore& store, std::string_view name) noexcept {
    base::Name16 wanted = base::StoredName(name);
    return FindStored(store, base::View(wanted));
}

state::SymbolNode* FindStored(state::SymbolStore& store, std::string_view stored_name) noexcept {
    // An empty name has to be refused before the cache test: it would equal the name of an emptied
    // cache and return an outdated FoundNode.
    if (store.NodeCount == 0 || stored_name.empty()) return nullptr;
    if (stored_name == base::View(store.FoundCopy.Name)) return store.FoundNode;

    EmptyCache(store);
    if (store.Index != nullptr) {
        // The index covers every node with a name, so a miss here is final and no walk follows.
        IndexHit hit = IndexFind(*store.Index, stored_name);
        if (hit.node != nullptr) FillCache(store, hit.node, hit.position);
        return hit.node;
    }
    std::uint16_t position = 0;
    for (state::SymbolNode* node = store.Head; node != nullptr; node = node->Next) {
        ++position;
        if (base::View(node->Name) == stored_name) {
            FillCache(store, node, position);
            return node;
        }
    }
    return nullptr;
}

// Walks the list even when there is an index, which is keyed by name only. A position beyond the
// count leaves the cache alone; position 0 empties it and finds nothing.
state::SymbolNode* NodeAt(state::SymbolStore& store, std::uint16_t position) noexcept {
    if (store.NodeCount == 0 || position > store.NodeCount) return nullptr;
    EmptyCache(store);
    std::uint16_t count = 0;
    for (state::SymbolNode* node = store.Head; node != nullptr; node = node->Next) {
        if (++count == position) {
            FillCache(store, node, position);
            return node;
        }
    }
    return nullptr;
}

bool Exists(state::SymbolStore& store, std::string_view name) noexcept {
    return Find(store, name) != nullptr;
}

// Answers from the cache when the name, cut but as given, is the cached one;
// otherwise searches.  A name in another case misses the cache and is found
// by the search: the answer is the same.
std::uint8_t ValueTypeOf(state::SymbolStore& store, std::string_view name) noexcept {
    if (base::Cut(name, base::kMaxNameLength) == base::View(store.FoundCopy.Name)) return store.FoundCopy.ValueType;
    return Exists(store, name) ? store.FoundCopy.ValueType : 0;
}

std::uint8_t KindOf(state::SymbolStore& store, std::string_view name) noexcept {
    if (base::Cut(name, base::kMaxNameLength) == base::View(store.FoundCopy.Name)) return store.FoundCopy.Kind;
    // After a successful Exists the cached copy is this name's node. A result of 0 can mean a
    // missing name or a stored kind of 0.
    return Exists(store, name) ? store.FoundCopy.Kind : 0;
}

real::Real6 GetReal(state::SymbolStore& store, std::string_view name) noexcept {
    // Exists comes first because it puts the node in the cache that FoundReal reads. Success does
    // not reset LastError, so an earlier error stays.
    if (Exists(store, name) && ValueTypeOf(store, name) == state::kStoreReal) return FoundReal(store);
    store.LastError = state::kErrorWrongType;
    return real::Real6{};
}

std::int32_t GetInt32(state::SymbolStore& store, std::string_view name) noexcept {
    if (Exists(store, name) && ValueTypeOf(store, name) == state::kStoreInteger) {
        return state::IntegerOfBlock(store.FoundCopy.Value);
    }
    // A missing name sets the same error as a wrong type, and only LastError tells this 0 from a
    // stored one.
    store.LastError = state::kErrorWrongType;
    return 0;
}

// Overwrites the block in place at the size fixed by Add, so bytes must supply all of ValueSize: 4
// for an integer, 256 for a string in a full block.
bool SetValue(state::SymbolStore& store, std::string_view name, const void* bytes) noexcept {
    state::SymbolNode* node = Find(store, name);
    if (node == nullptr) return false;
    std::memcpy(node->Value, bytes, node->ValueSize);
    return true;
}

// Frees nodes, blocks and index and resets the cache, which would otherwise still hand out a freed
// node. ByteCount is kept, as it counts what was ever taken. An empty store returns at once, with
// LastError unchanged.
void Clear(state::SymbolStore& store) noexcept {
    if (store.NodeCount == 0) return;
    for (state::SymbolNode* node = store.Tail; node != nullptr;) {
        // Read before the node that holds it is freed.
        state::SymbolNode* prev = node->Prev;
        base::HeapFree(node->Value, node->ValueSize);
        base::HeapFree(node, sizeof(state::SymbolNode));
        node = prev;
    }
    ReleaseIndex(store.Index);
    store.Index = nullptr;
    store.NodeCount = 0;
    store.FoundPos = 0;
    store.Head = nullptr;
    store.Tail = nullptr;
    std::memset(&store.FoundCopy, 0, sizeof store.FoundCopy);
    store.FoundNode = nullptr;
    store.LastError = 0;
}

}  // namespace rivevare::vars
