/*
 * Finds, adds, reads and writes a script's variables, which live in two places: numbers in the
 * symbol store, everything else in the table of the script's state. Calls by name go through
 * FindVariable, whose result (a table index, base::kInSymbolStore or -1) chooses the next branch.
 * A store hit also leaves its node in the store's cache, which GetVariable and SetNumber read, so
 * no other store search may come between. Additions and ZapVariables move the table versions on
 * for the derived lookups.
 */
#include "vars/variables.h"

#include <cmath>
#include <cstring>

#include "base/limits.h"
#include "base/names.h"
#include "base/short_text.h"
#include "real/number_text.h"
#include "real/real6_word.h"
#include "state/object_state.h"
#include "state/script.h"
#include "vars/symbol_store.h"

namespace rivevare::vars {
namespace {

constexpr char kBlank = ' ';

std::int16_t SignExtended(std::int8_t type) { return type; }

// The variables of table and store together.
int VariablesHeld(const state::ScrObjectState& state) { return state.LastVarIndex + 1 + Count(state.Symbols); }

bool HasOperatorCharacter(const state::ScrObjectState& state, std::string_view name) {
    std::string_view operators = base::View(state.Operators);
    for (char c : name) {
        if (operators.find(c) != std::string_view::npos) return true;
    }
    return false;
}

// Needs room for value.size() + 1 bytes, so callers must have held value to base::kMaxValueLength
// first.
void CopyValue(state::VariableEntry& entry, std::string_view value) {
    if (!value.empty()) std::memcpy(entry.Value, value.data(), value.size());  // a NULL text has no data
    entry.Value[value.size()] = '\0';
}

// Adds an integer or real variable to the store; 0, or -1 when the store has
// no memory for it.
std::int16_t AddNumber(state::Script& script, std::string_view name, std::int16_t var_type, std::string_view value) {
    state::SymbolStore& store = script.state->Symbols;
    int added;
    if (var_type == kTypeReal) {
        real::Real6 real;
        // The result can be ignored: AddVariable has already had CheckVariableValue parse the same
        // text.
        real::TextToReal(value, real);
        added = Add(store, name, state::kKindVariable, state::kStoreReal, state::kFlagsVariable, real.bytes);
    } else {
        std::int32_t integer;
        real::TextToInteger(value, integer);
        state::IntegerBlock block = state::IntegerBlockOf(integer);
        added = Add(store, name, state::kKindVariable, state::kStoreInteger, state::kFlagsVariable, block.bytes);
    }
    if (added <= 0) return kUnknownOrFull;
    std::uint64_t before = script.versions.Changed(state::Table::kSymbols);
    state::WordClasses& classes = script.derived.word_classes;
    if (classes.ExtendsFor(&state::WordClasses::Versions::symbols, before, script.versions.Of(state::Table::kSymbols))) {
        base::Name16 stored = base::StoredName(name);
        classes.EnterVariable(base::View(stored), NT_VARIABLE, state::VariableSource::kStore);
    }
    return 0;
}

// Writes a number into the store node of name, if the text suits its type;
// the node is the one the store found last.
std::int16_t SetNumber(state::SymbolStore& store, std::string_view name, std::string_view value) {
    std::uint8_t store_type = FoundValueType(store);
    if (store_type == state::kStoreInteger) {
        std::int32_t integer;
        // The text is parsed into a local, so a bad number leaves the stored value as it was.
        if (real::TextToInteger(value, integer) != 0) return kBadNumber;
        SetValue(store, name, state::IntegerBlockOf(integer).bytes);
        return kTypeInteger;
    }
    if (store_type == state::kStoreReal) {
        real::Real6 real;
        if (real::TextToReal(value, real) != 0) return kBadNumber;
        SetValue(store, name, real.bytes);
        return kTypeReal;
    }
    return kUnknownOrFull;
}

}  // namespace

std::int16_t FindVariable(state::Script& script, std::string_view name) noexcept {
    // StoredName cuts the name to 16 characters, so longer names with the same beginning look
    // alike here; callers that must refuse long names test the length before the search.
    base::Name16 wanted = base::StoredName(name);
    return FindStoredVariable(script, base::View(wanted));
}

std::int16_t FindStoredVariable(state::Script& script, std::string_view stored_name) noexcept {
    state::ScrObjectState& state = *script.state;
    auto result = static_cast<std::int16_t>(script.derived.variables.Find(
        state, stored_name, state.LastVarIndex + 1, script.versions.Of(state::Table::kVariables)));
    // The store is searched even when the table has the name: a hit there takes precedence, and
    // the search sets the store's cache to this name's node, or empties it, for the calls that
    // read the cache afterwards.
    if (FindStored(state.Symbols, stored_name) != nullptr) result = base::kInSymbolStore;
    return result;
}

state::SymbolNode* FindNumericVariable(state::Script& script, std::string_view name, std::int16_t& refusal) noexcept {
    refusal = 0;
    if (name.size() > base::kMaxNameLength) {
        refusal = RV_ASSIGN_NAME_TOO_LONG;
        return nullptr;
    }
    std::int16_t found = FindVariable(script, name);
    state::SymbolNode* node = found == base::kInSymbolStore ? Find(script.state->Symbols, name) : nullptr;
    if (node != nullptr && (node->ValueType == state::kStoreInteger || node->ValueType == state::kStoreReal)) {
        return node;
    }
    refusal = found == -1 ? RV_ASSIGN_NOT_KNOWN : RV_ASSIGN_NOT_NUMERIC;
    return nullptr;
}

std::int16_t AssignNumber(state::SymbolNode& node, real::Real6 value) noexcept {
    if (node.ValueType == state::kStoreReal) {
        std::memcpy(node.Value, value.bytes, sizeof value.bytes);
        return 0;
    }
    // Exact: every Real6 is a double.
    double number = real::ToDouble(real::WordOf(value));
    // The range test comes before the cast, which is undefined for a double that int32 cannot
    // hold. 2147483647.5 is thus out of range rather than not whole, while 2.5 passes here and
    // fails the next test, where trunc gives 2.
    if (number < -2147483648.0 || number > 2147483647.0) return RV_ASSIGN_OUT_OF_RANGE;
    if (number != std::trunc(number)) return RV_ASSIGN_NOT_WHOLE;
    state::IntegerBlock block = state::IntegerBlockOf(static_cast<std::int32_t>(number));
    std::memcpy(node.Value, block.bytes, sizeof block.bytes);
    return 0;
}

std::int16_t CheckVariableValue(std::uint8_t type, std::string_view value) noexcept {
    // Length is tested first, so a number text of 300 characters gives kValueTooLong, not
    // kBadNumber. Types other than integer and real take any text within the limit.
    if (value.size() > base::kMaxValueLength) return kValueTooLong;
    if (type == kTypeInteger) {
        std::int32_t integer;
        if (real::TextToInteger(value, integer) != 0) return kBadNumber;
    } else if (type == kTypeReal) {
        real::Real6 real;
        if (real::TextToReal(value, real) != 0) return kBadNumber;
    }
    return 0;
}

// Runs the checks in a fixed order, which decides the code a caller sees when several apply, and
// adds nothing until all have passed. The result is the new index for a table entry but 0 for a
// number, the same 0 that the first table entry gets.
std::int16_t AddVariable(state::Script& script, std::string_view name, std::int16_t var_type,
                         std::string_view value) noexcept {
    state::ScrObjectState& state = *script.state;
    // An overlong name is looked up as the empty one; the length test below returns before found
    // is used.
    std::string_view usable = name.size() <= base::kMaxNameLength ? name : std::string_view();
    std::int16_t found = FindVariable(script, usable);
    // Numbers go to the store, yet a full table refuses them too. Indexes run from 0 to 127, so
    // LastVarIndex 127 means full; the second test limits table and store together.
    if (state.LastVarIndex >= base::kMaxVariables - 1 || VariablesHeld(state) >= base::kMaxVariableCount) {
        return kUnknownOrFull;
    }
    if (var_type >= kFirstInvalidType) return kBadType;
    if (name.find(kBlank) != std::string_view::npos) return kBadCharacter;
    if (name.size() > base::kMaxNameLength) return kNameTooLong;
    if (found != -1) return kNameInUse;
    base::Name16 stored = base::StoredName(usable);
    if (HasOperatorCharacter(state, base::View(stored))) return kBadCharacter;
    // Only the low 8 bits are checked and stored: -2 becomes 254 here and reads back as -2 through
    // SignExtended.
    auto low_type = static_cast<std::uint8_t>(var_type);
    if (std::int16_t check = CheckVariableValue(low_type, value); check != 0) return check;

    if (low_type == kTypeInteger || low_type == kTypeReal) {
        // A negative type whose low 8 bits name a number adds nothing.
        if (var_type != low_type) return kUnknownOrFull;
        return AddNumber(script, usable, var_type, value);
    }
    // Nothing can fail from here on. LastVarIndex is -1 for an empty table, so the first entry
    // gets index 0.
    std::int16_t index = ++state.LastVarIndex;
    state::VariableEntry& entry = state.Variables[index];
    entry.Name = stored;
    entry.VarType = static_cast<std::int8_t>(low_type);
    CopyValue(entry, value);
    std::uint64_t before = script.versions.Changed(state::Table::kVariables);
    std::uint64_t now = script.versions.Of(state::Table::kVariables);
    script.derived.variables.Appended(state, index, before, now);
    if (script.derived.word_classes.ExtendsFor(&state::WordClasses::Versions::variables, before, now)) {
        script.derived.word_classes.EnterVariable(base::View(stored), TokenClassOfType(entry.VarType),
                                                  state::VariableSource::kTable);
    }
    return index;
}

// Numbers the variables from 1, table entries first and store nodes after them. With 3 entries and
// 2 nodes, place 3 is Variables[2], place 4 is node 1, and place 6 gives the empty name and type
// -1.
void PeekVariable(state::ScrObjectState& state, std::int16_t index, ShortText& name, std::int16_t& var_type) noexcept {
    base::Assign(name, {});
    var_type = -1;
    // Read as unsigned, so a negative index becomes a place above 32767 (-1 is 65535) and fails
    // the range test unless that many variables are held.
    int place = static_cast<std::uint16_t>(index);
    int in_table = state.LastVarIndex + 1;
    int in_store = Count(state.Symbols);
    if (place == 0 || place > in_table + in_store) return;
    if (place <= in_table) {
        const state::VariableEntry& entry = state.Variables[place - 1];
        base::Assign(name, base::View(entry.Name));
        var_type = SignExtended(entry.VarType);
        return;
    }
    state::SymbolNode* node = NodeAt(state.Symbols, static_cast<std::uint16_t>(place - in_table));
    if (node == nullptr) return;
    base::Assign(name, base::View(node->Name));
    switch (node->ValueType) {
        case state::kStoreInteger: var_type = kTypeInteger; break;
        case state::kStoreReal: var_type = kTypeReal; break;
        case state::kStoreString: var_type = kTypeText; break;
        default: break;
    }
}

void GetVariable(state::Script& script, std::string_view name, ShortText& value, std::int16_t& var_type) noexcept {
    base::Assign(value, {});
    if (name.size() > base::kMaxNameLength) {
        var_type = kNameTooLong;
        return;
    }
    state::ScrObjectState& state = *script.state;
    std::int16_t found = FindVariable(script, name);
    if (found == -1) {
        var_type = kUnknownOrFull;
    } else if (found == base::kInSymbolStore) {
        // The search that found the name left a copy of its node in the
        // store's cache.
        std::uint8_t store_type = FoundValueType(state.Symbols);
        // Stands for store values that are neither real nor integer: their text stays empty,
        // although PeekVariable reports a stored string as kTypeText.
        var_type = kUnknownOrFull;
        if (store_type == state::kStoreReal) {
            real::RealToDisplayText(FoundReal(state.Symbols), value);
            var_type = kTypeReal;
        } else if (store_type == state::kStoreInteger) {
            real::IntegerToText(state::IntegerOfBlock(FoundValue(state.Symbols)), value);
            var_type = kTypeInteger;
        }
    } else {
        const state::VariableEntry& entry = state.Variables[found];
        // The bound ends the read after base::kMaxValueLength characters even if the entry holds
        // no NUL among them.
        base::Assign(value, std::string_view(entry.Value, strnlen(entry.Value, base::kMaxValueLength)));
        var_type = SignExtended(entry.VarType);
    }
}

std::int16_t SetVariable(state::Script& script, std::string_view name, std::string_view value) noexcept {
    if (name.size() > base::kMaxNameLength) return kNameTooLong;
    if (value.size() > base::kMaxValueLength) return kValueTooLong;
    std::int16_t found = FindVariable(script, name);
    if (found == -1) return kUnknownOrFull;
    if (found == base::kInSymbolStore) return SetNumber(script.state->Symbols, name, value);
    state::VariableEntry& entry = script.state->Variables[found];
    std::int16_t check = CheckVariableValue(static_cast<std::uint8_t>(entry.VarType), value);
    if (check != 0) return check;
    CopyValue(entry, value);
    return SignExtended(entry.VarType);
}

void ZapVariables(state::Script& script) noexcept {
    script.state->LastVarIndex = -1;
    Clear(script.state->Symbols);
    // Table and store have separate versions, and both must move on so that nothing derived from
    // the old names is taken as current.
    script.versions.Changed(state::Table::kVariables);
    script.versions.Changed(state::Table::kSymbols);
}

std::int16_t VariableCount(const state::ScrObjectState& state) noexcept {
    return static_cast<std::int16_t>(VariablesHeld(state));
}

}  // namespace rivevare::vars
