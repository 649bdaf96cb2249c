#include "vars/variables.h"

#include <cstring>

#include "frame/limits.h"
#include "frame/object_state.h"
#include "frame/script.h"
#include "text/number_text.h"
#include "text/short_text.h"
#include "tokens/keywords.h"
#include "vars/symbol_store.h"

namespace rivevare::vars {
namespace {

constexpr char kBlank = ' ';

// A name cut to 16 characters and upper-cased, as names are stored.
Name16 StoredName(std::string_view name) {
    ShortText upper;
    tokens::UpperShortText(Cut(name, kMaxNameLength), upper);
    Name16 stored;
    Assign(stored, View(upper));
    return stored;
}

std::int16_t SignExtended(std::int8_t type) { return type; }

// An integer as the store keeps it: four bytes, little-endian.
struct IntegerBytes {
    unsigned char bytes[4];
    explicit IntegerBytes(std::int32_t value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(bits);
            bits >>= 8;
        }
    }
};

bool HasOperatorCharacter(const ScrObjectState& state, std::string_view name) {
    std::string_view operators = View(state.Operators);
    for (char c : name) {
        if (operators.find(c) != std::string_view::npos) return true;
    }
    return false;
}

void CopyValue(VariableEntry& entry, std::string_view value) {
    if (!value.empty()) std::memcpy(entry.Value, value.data(), value.size());  // a NULL text has no data
    entry.Value[value.size()] = '\0';
}

// Adds an integer or real variable to the store; 0, or -1 when the store has
// no memory for it.
std::int16_t AddNumber(Script& script, std::string_view name, std::int16_t var_type, std::string_view value) {
    SymbolStore& store = script.state->Symbols;
    int added;
    if (var_type == kTypeReal) {
        Real6 real;
        TextToReal(value, real);
        added = Add(store, name, kKindVariable, kStoreReal, kFlagsVariable, real.bytes);
    } else {
        std::int32_t integer;
        TextToInteger(value, integer);
        IntegerBytes bytes(integer);
        added = Add(store, name, kKindVariable, kStoreInteger, kFlagsVariable, bytes.bytes);
    }
    if (added <= 0) return kUnknownOrFull;
    script.versions.Changed(Table::kSymbols);
    return 0;
}

// Writes a number into the store node of name, if the text suits its type.
std::int16_t SetNumber(SymbolStore& store, std::string_view name, std::string_view value) {
    std::uint8_t store_type = ValueTypeOf(store, name);
    if (store_type == kStoreInteger) {
        std::int32_t integer;
        if (TextToInteger(value, integer) != 0) return kBadNumber;
        SetValue(store, name, IntegerBytes(integer).bytes);
        return kTypeInteger;
    }
    if (store_type == kStoreReal) {
        Real6 real;
        if (TextToReal(value, real) != 0) return kBadNumber;
        SetValue(store, name, real.bytes);
        return kTypeReal;
    }
    return kUnknownOrFull;
}

}  // namespace

std::int16_t FindVariable(Script& script, std::string_view name) noexcept {
    Name16 wanted = StoredName(name);
    return FindStoredVariable(script, View(wanted));
}

std::int16_t FindStoredVariable(Script& script, std::string_view stored_name) noexcept {
    ScrObjectState& state = *script.state;
    auto result = static_cast<std::int16_t>(script.derived.variables.Find(
        state, stored_name, state.LastVarIndex + 1, script.versions.Of(Table::kVariables)));
    if (FindStored(state.Symbols, stored_name) != nullptr) result = kInSymbolStore;
    return result;
}

std::int16_t CheckVariableValue(std::uint8_t type, std::string_view value) noexcept {
    if (value.size() > kMaxValueLength) return kValueTooLong;
    if (type == kTypeInteger) {
        std::int32_t integer;
        if (TextToInteger(value, integer) != 0) return kBadNumber;
    } else if (type == kTypeReal) {
        Real6 real;
        if (TextToReal(value, real) != 0) return kBadNumber;
    }
    return 0;
}

std::int16_t AddVariable(Script& script, std::string_view name, std::int16_t var_type,
                         std::string_view value) noexcept {
    ScrObjectState& state = *script.state;
    std::string_view usable = name.size() <= kMaxNameLength ? name : std::string_view();
    std::int16_t found = FindVariable(script, usable);
    if (state.LastVarIndex >= kMaxVariables - 1) return kUnknownOrFull;
    if (var_type >= kFirstInvalidType) return kBadType;
    if (name.find(kBlank) != std::string_view::npos) return kBadCharacter;
    if (name.size() > kMaxNameLength) return kNameTooLong;
    if (found != -1) return kNameInUse;
    Name16 stored = StoredName(usable);
    if (HasOperatorCharacter(state, View(stored))) return kBadCharacter;
    auto low_type = static_cast<std::uint8_t>(var_type);
    if (std::int16_t check = CheckVariableValue(low_type, value); check != 0) return check;

    if (low_type == kTypeInteger || low_type == kTypeReal) {
        // A negative type whose low 8 bits name a number adds nothing.
        if (var_type != low_type) return kUnknownOrFull;
        return AddNumber(script, usable, var_type, value);
    }
    std::int16_t index = ++state.LastVarIndex;
    VariableEntry& entry = state.Variables[index];
    entry.Name = stored;
    entry.VarType = static_cast<std::int8_t>(low_type);
    CopyValue(entry, value);
    std::uint64_t before = script.versions.Changed(Table::kVariables);
    script.derived.variables.Appended(state, index, before, script.versions.Of(Table::kVariables));
    return index;
}

void PeekVariable(ScrObjectState& state, std::int16_t index, ShortText& name, std::int16_t& var_type) noexcept {
    Assign(name, {});
    var_type = -1;
    int place = static_cast<std::uint16_t>(index);
    int in_table = state.LastVarIndex + 1;
    int in_store = Count(state.Symbols);
    if (place == 0 || place > in_table + in_store) return;
    if (place <= in_table) {
        const VariableEntry& entry = state.Variables[place - 1];
        Assign(name, View(entry.Name));
        var_type = SignExtended(entry.VarType);
        return;
    }
    SymbolNode* node = NodeAt(state.Symbols, static_cast<std::uint16_t>(place - in_table));
    if (node == nullptr) return;
    Assign(name, View(node->Name));
    switch (node->ValueType) {
        case kStoreInteger: var_type = kTypeInteger; break;
        case kStoreReal: var_type = kTypeReal; break;
        case kStoreString: var_type = 1; break;
        default: break;
    }
}

void GetVariable(Script& script, std::string_view name, ShortText& value, std::int16_t& var_type) noexcept {
    Assign(value, {});
    if (name.size() > kMaxNameLength) {
        var_type = kNameTooLong;
        return;
    }
    ScrObjectState& state = *script.state;
    std::int16_t found = FindVariable(script, name);
    if (found == -1) {
        var_type = kUnknownOrFull;
    } else if (found == kInSymbolStore) {
        var_type = kUnknownOrFull;
        std::uint8_t store_type = ValueTypeOf(state.Symbols, name);
        if (store_type == kStoreReal) {
            RealToDisplayText(GetReal(state.Symbols, name), value);
            var_type = kTypeReal;
        } else if (store_type == kStoreInteger) {
            IntegerToText(GetInt32(state.Symbols, name), value);
            var_type = kTypeInteger;
        }
    } else {
        const VariableEntry& entry = state.Variables[found];
        Assign(value, std::string_view(entry.Value, strnlen(entry.Value, kMaxValueLength)));
        var_type = SignExtended(entry.VarType);
    }
}

std::int16_t SetVariable(Script& script, std::string_view name, std::string_view value) noexcept {
    if (name.size() > kMaxNameLength) return kNameTooLong;
    if (value.size() > kMaxValueLength) return kValueTooLong;
    std::int16_t found = FindVariable(script, name);
    if (found == -1) return kUnknownOrFull;
    if (found == kInSymbolStore) return SetNumber(script.state->Symbols, name, value);
    VariableEntry& entry = script.state->Variables[found];
    std::int16_t check = CheckVariableValue(static_cast<std::uint8_t>(entry.VarType), value);
    if (check != 0) return check;
    CopyValue(entry, value);
    return SignExtended(entry.VarType);
}

void ZapVariables(Script& script) noexcept {
    script.state->LastVarIndex = -1;
    Clear(script.state->Symbols);
    script.versions.Changed(Table::kVariables);
    script.versions.Changed(Table::kSymbols);
}

std::int16_t VariableCount(const ScrObjectState& state) noexcept {
    return static_cast<std::int16_t>(state.LastVarIndex + 1 + Count(state.Symbols));
}

}  // namespace rivevare::vars
