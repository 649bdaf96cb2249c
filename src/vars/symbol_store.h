// The symbol store's operations: named values of fixed types, kept in the
// order of adding as a doubly linked list of nodes on the library heap, with
// a cache of the node found last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "real/real6.h"
#include "state/symbol_records.h"

namespace rivevare::vars {

// The new NodeCount (1 or more); -1 when memory is short or the store holds
// 65535 nodes, all that its count can tell; -2 when the name is held
// already.  value holds the value's bytes (a ShortText for code 8).
int Add(state::SymbolStore& store, std::string_view name, std::uint8_t kind, std::uint8_t type,
        std::uint16_t flags, const void* value) noexcept;
state::SymbolNode* Find(state::SymbolStore& store, std::string_view name) noexcept;
// Find of a name that is already as names are stored: at most 16
// characters, upper case.
state::SymbolNode* FindStored(state::SymbolStore& store, std::string_view stored_name) noexcept;
state::SymbolNode* NodeAt(state::SymbolStore& store, std::uint16_t position) noexcept;
bool Exists(state::SymbolStore& store, std::string_view name) noexcept;
std::uint8_t ValueTypeOf(state::SymbolStore& store, std::string_view name) noexcept;
std::uint8_t KindOf(state::SymbolStore& store, std::string_view name) noexcept;
real::Real6 GetReal(state::SymbolStore& store, std::string_view name) noexcept;
std::int32_t GetInt32(state::SymbolStore& store, std::string_view name) noexcept;
// Overwrites the whole value block (ValueSize bytes read from bytes).
bool SetValue(state::SymbolStore& store, std::string_view name, const void* bytes) noexcept;
void Clear(state::SymbolStore& store) noexcept;
inline std::uint16_t Count(const state::SymbolStore& store) noexcept { return store.NodeCount; }
inline std::int32_t BytesUsed(const state::SymbolStore& store) noexcept { return store.ByteCount; }
// The value block of the node found last; nullptr after a failed search.
inline const std::uint8_t* FoundValue(const state::SymbolStore& store) noexcept {
    return store.FoundCopy.Value;
}
// The value type of the node found last; 0 after a failed search.
inline std::uint8_t FoundValueType(const state::SymbolStore& store) noexcept { return store.FoundCopy.ValueType; }
// The value of the node found last read as a real.
inline real::Real6 FoundReal(const state::SymbolStore& store) noexcept {
    real::Real6 value;
    std::memcpy(value.bytes, FoundValue(store), sizeof value.bytes);
    return value;
}

}  // namespace rivevare::vars
