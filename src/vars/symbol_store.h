// The symbol store: named values of fixed types, kept in the order of adding
// as a doubly linked list of nodes on the library heap, with a cache of the
// node found last.  The header lives in the script object's state and is
// copied with it; the nodes stay where they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/real6.h"
#include "text/short_text.h"

namespace rivevare::vars {

// Store type codes.
constexpr std::uint8_t kStoreInteger = 5;  // signed 32-bit, little-endian
constexpr std::uint8_t kStoreReal = 6;     // Real6
constexpr std::uint8_t kStoreString = 8;   // ShortText
// The kind of a plain variable, which takes no arguments.
constexpr std::uint8_t kKindVariable = 3;
// The flag word of variables; 0xE000 and 0xF000 give a string an exact-size
// value block.
constexpr std::uint16_t kFlagsVariable = 0xD000;
// What a node counts for in ByteCount, whatever it takes in memory.
constexpr std::int32_t kNodeByteCount = 35;
// LastError after a failed typed read.
constexpr std::int16_t kErrorWrongType = -3;

struct SymbolIndex;

#pragma pack(push, 1)
struct SymbolNode {
    SymbolNode* Prev;
    Name16 Name;  // upper case
    std::uint8_t Kind;
    std::uint8_t ValueType;
    std::uint8_t* Value;
    std::uint16_t ValueSize;
    std::uint16_t Flags;
    SymbolNode* Next;
};

struct SymbolStore {
    std::uint16_t NodeCount;
    SymbolNode* Head;
    SymbolNode* Tail;
    SymbolNode FoundCopy;   // the node found last; all zero after a miss
    std::int16_t FoundPos;  // its 1-based position; -1 after a miss
    SymbolNode* FoundNode;
    std::int16_t LastError;
    std::int32_t ByteCount;  // grows with every Add up to 2^31 - 1, never lowered
    // A hash index of the names, on the heap, to find a node without walking
    // the list; absent while the store is small or when memory was short.
    SymbolIndex* Index;
};
#pragma pack(pop)

static_assert(sizeof(SymbolNode) == 47);
static_assert(offsetof(SymbolNode, Name) == 8);
static_assert(offsetof(SymbolNode, Value) == 27);
static_assert(offsetof(SymbolNode, Next) == 39);
static_assert(sizeof(SymbolStore) == 89);
static_assert(offsetof(SymbolStore, FoundCopy) == 18);
static_assert(offsetof(SymbolStore, ByteCount) == 77);

// The new NodeCount (1 or more); -1 when memory is short or the store holds
// 65535 nodes, all that its count can tell; -2 when the name is held already.  value holds the value's bytes (a ShortText for code 8).
int Add(SymbolStore& store, std::string_view name, std::uint8_t kind, std::uint8_t type,
        std::uint16_t flags, const void* value) noexcept;
SymbolNode* Find(SymbolStore& store, std::string_view name) noexcept;
// Find of a name that is already as names are stored: at most 16
// characters, upper case.
SymbolNode* FindStored(SymbolStore& store, std::string_view stored_name) noexcept;
SymbolNode* NodeAt(SymbolStore& store, std::uint16_t position) noexcept;
bool Exists(SymbolStore& store, std::string_view name) noexcept;
std::uint8_t ValueTypeOf(SymbolStore& store, std::string_view name) noexcept;
std::uint8_t KindOf(SymbolStore& store, std::string_view name) noexcept;
Real6 GetReal(SymbolStore& store, std::string_view name) noexcept;
std::int32_t GetInt32(SymbolStore& store, std::string_view name) noexcept;
// Overwrites the whole value block (ValueSize bytes read from bytes).
bool SetValue(SymbolStore& store, std::string_view name, const void* bytes) noexcept;
void Clear(SymbolStore& store) noexcept;
// Grows by one whenever a store releases its nodes, so that code keeping
// nodes of the working store outside it knows to forget them.  64 bits: it
// never comes round to a value it had.
std::uint64_t NodeReleases() noexcept;
inline std::uint16_t Count(const SymbolStore& store) noexcept { return store.NodeCount; }
inline std::int32_t BytesUsed(const SymbolStore& store) noexcept { return store.ByteCount; }
// The value block of the node found last; nullptr after a failed search.
inline const std::uint8_t* FoundValue(const SymbolStore& store) noexcept {
    return store.FoundCopy.Value;
}

}  // namespace rivevare::vars
