// The records of the symbol store: its header, which lives in the script
// object's state and is copied with it, and its nodes, which lie on the
// library heap and stay where they are.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/short_text.h"

// The store's name index, which the symbol store's operations keep; the
// header holds only its address.
namespace rivevare::vars {
struct SymbolIndex;
}  // namespace rivevare::vars

namespace rivevare::state {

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


#pragma pack(push, 1)
// The links stand at offsets that are multiples of 8, so that a leak checker
// scanning a node for aligned pointers finds its value block and the node
// after it.
struct SymbolNode {
    SymbolNode* Prev;
    base::Name16 Name;  // upper case
    std::uint8_t Kind;
    std::uint8_t ValueType;
    std::uint8_t AlignValue[5];
    std::uint8_t* Value;
    std::uint16_t ValueSize;
    std::uint16_t Flags;
    std::uint8_t AlignNext[4];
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
    vars::SymbolIndex* Index;
};
#pragma pack(pop)

static_assert(sizeof(SymbolNode) == 56);
static_assert(offsetof(SymbolNode, Name) == 8);
static_assert(offsetof(SymbolNode, Value) == 32);
static_assert(offsetof(SymbolNode, Next) == 48);
static_assert(sizeof(SymbolStore) == 98);
static_assert(offsetof(SymbolStore, Head) == 2);
static_assert(offsetof(SymbolStore, FoundCopy) == 18);
static_assert(offsetof(SymbolStore, ByteCount) == 86);
static_assert(offsetof(SymbolStore, Index) == 90);

// The value block of an integer: four bytes, little-endian.
struct IntegerBlock {
    std::uint8_t bytes[4];
};

inline IntegerBlock IntegerBlockOf(std::int32_t value) noexcept {
    auto bits = static_cast<std::uint32_t>(value);
    return IntegerBlock{{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                         static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)}};
}

inline std::int32_t IntegerOfBlock(const std::uint8_t* block) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(block[0]) | static_cast<std::uint32_t>(block[1]) << 8 |
                                     static_cast<std::uint32_t>(block[2]) << 16 |
                                     static_cast<std::uint32_t>(block[3]) << 24);
}

}  // namespace rivevare::state
