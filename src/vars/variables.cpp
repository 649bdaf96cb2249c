#include "vars/variables.h"

#include <cmath>
#include <cstring>

#include "frame/limits.h"
#include "frame/object_state.h"
#include "text/name_index.h"
#include "text/number_text.h"
#include "text/short_text.h"
#include "tokens/keywords.h"
#include "vars/symbol_store.h"

namespace rivevare::vars {
namespace {

constexpr char kBlank = ' ';

struct VariableName {
    std::string_view operator()(int record) const { return View(Working().Variables[record].Name); }
};

// 256 slots, twice the table's capacity.
static_assert((1 << 8) >= 2 * kMaxVariables);
constinit text::NameIndex<8, VariableName> table_index;

// A name cut to 16 characters and upper-cased, as names are stored.
Name16 StoredName(std::string_view name) {
    ShortText upper;
    tokens::UpperShortText(Cut(name, kMaxNameLength), upper);
    Name16 stored;
    Assign(stored, View(upper));
    return stored;
}

std::int16_t SignExtended(std::int8_t type) { return type; }

// The variables of table and store together.
int VariablesHeld(const ScrObjectState& state) { return state.LastVarIndex + 1 + Count(state.Symbols); }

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

bool HasOperatorCharacter(std::string_view name) {
    std::string_view operators = View(Working().Operators);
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
std::int16_t AddNumber(std::string_view name, std::int16_t var_type, std::string_view value) {
    SymbolStore& store = Working().Symbols;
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
    return added > 0 ? 0 : kUnknownOrFull;
}

// Writes a number into the store node of name, if the text suits its type.
std::int16_t SetNumber(std::string_view name, std::string_view value) {
    SymbolStore& store = Working().Symbols;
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

std::int16_t FindVariable(std::string_view name) noexcept {
    Name16 wanted = StoredName(name);
    return FindStoredVariable(View(wanted));
}

std::int16_t FindStoredVariable(std::string_view stored_name) noexcept {
    ScrObjectState& state = Working();
    auto result = static_cast<std::int16_t>(table_index.Find(stored_name, state.LastVarIndex + 1));
    if (FindStored(state.Symbols, stored_name) != nullptr) result = kInSymbolStore;
    return result;
}

SymbolNode* FindNumericVariable(std::string_view name, std::int16_t& refusal) noexcept {
    refusal = 0;
    if (name.size() > kMaxNameLength) {
        refusal = RV_ASSIGN_NAME_TOO_LONG;
        return nullptr;
    }
    std::int16_t found = FindVariable(name);
    SymbolNode* node = found == kInSymbolStore ? Find(Working().Symbols, name) : nullptr;
    if (node != nullptr && (node->ValueType == kStoreInteger || node->ValueType == kStoreReal)) return node;
    refusal = found == -1 ? RV_ASSIGN_NOT_KNOWN : RV_ASSIGN_NOT_NUMERIC;
    return nullptr;
}

std::int16_t AssignNumber(SymbolNode& node, Real6 value) noexcept {
    if (node.ValueType == kStoreReal) {
        std::memcpy(node.Value, value.bytes, sizeof value.bytes);
        return 0;
    }
    // Exact: every Real6 is a long double.
    long double number = ToLongDouble(value);
    if (number < -2147483648.0L || number > 2147483647.0L) return RV_ASSIGN_OUT_OF_RANGE;
    if (number != std::trunc(number)) return RV_ASSIGN_NOT_WHOLE;
    IntegerBytes bytes(static_cast<std::int32_t>(number));
    std::memcpy(node.Value, bytes.bytes, sizeof bytes.bytes);
    return 0;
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

std::int16_t AddVariable(std::string_view name, std::int16_t var_type,
                         std::string_view value) noexcept {
    ScrObjectState& state = Working();
    std::string_view usable = name.size() <= kMaxNameLength ? name : std::string_view();
    std::int16_t found = FindVariable(usable);
    if (state.LastVarIndex >= kMaxVariables - 1 || VariablesHeld(state) >= kMaxVariableCount) {
        return kUnknownOrFull;
    }
    if (var_type >= kFirstInvalidType) return kBadType;
    if (name.find(kBlank) != std::string_view::npos) return kBadCharacter;
    if (name.size() > kMaxNameLength) return kNameTooLong;
    if (found != -1) return kNameInUse;
    Name16 stored = StoredName(usable);
    if (HasOperatorCharacter(View(stored))) return kBadCharacter;
    auto low_type = static_cast<std::uint8_t>(var_type);
    if (std::int16_t check = CheckVariableValue(low_type, value); check != 0) return check;

    if (low_type == kTypeInteger || low_type == kTypeReal) {
        // A negative type whose low 8 bits name a number adds nothing.
        if (var_type != low_type) return kUnknownOrFull;
        return AddNumber(usable, var_type, value);
    }
    std::int16_t index = ++state.LastVarIndex;
    VariableEntry& entry = state.Variables[index];
    entry.Name = stored;
    entry.VarType = static_cast<std::int8_t>(low_type);
    CopyValue(entry, value);
    table_index.Added(index);
    return index;
}

void PeekVariable(std::int16_t index, ShortText& name, std::int16_t& var_type) noexcept {
    ScrObjectState& state = Working();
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
        case kStoreString: var_type = kTypeText; break;
        default: break;
    }
}

void GetVariable(std::string_view name, ShortText& value, std::int16_t& var_type) noexcept {
    Assign(value, {});
    if (name.size() > kMaxNameLength) {
        var_type = kNameTooLong;
        return;
    }
    ScrObjectState& state = Working();
    std::int16_t found = FindVariable(name);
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

std::int16_t SetVariable(std::string_view name, std::string_view value) noexcept {
    if (name.size() > kMaxNameLength) return kNameTooLong;
    if (value.size() > kMaxValueLength) return kValueTooLong;
    std::int16_t found = FindVariable(name);
    if (found == -1) return kUnknownOrFull;
    if (found == kInSymbolStore) return SetNumber(name, value);
    VariableEntry& entry = Working().Variables[found];
    std::int16_t check = CheckVariableValue(static_cast<std::uint8_t>(entry.VarType), value);
    if (check != 0) return check;
    CopyValue(entry, value);
    return SignExtended(entry.VarType);
}

void ZapVariables() noexcept {
    ScrObjectState& state = Working();
    state.LastVarIndex = -1;
    table_index.Invalidate();
    Clear(state.Symbols);
}

std::int16_t VariableCount() noexcept {
    return static_cast<std::int16_t>(VariablesHeld(Working()));
}

}  // namespace rivevare::vars
