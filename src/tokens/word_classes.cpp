#include "tokens/word_classes.h"

#include "base/short_text.h"
#include "state/object_state.h"
#include "tokens/builtins.h"
#include "tokens/keywords.h"
#include "vars/variables.h"

namespace rivevare::tokens {

// Built-in names first, then the records in table order, which is the order
// of precedence among them; a variable's place in the order does not matter.
const state::WordClasses& RebuildWordClasses(state::Script& script) noexcept {
    state::WordClasses& classes = script.derived.word_classes;
    const state::ScrObjectState& state = *script.state;
    classes.Clear(script.WordClassVersions());
    for (const BuiltinEntry& builtin : kBuiltins) classes.EnterKeyword(builtin.name, builtin.token);
    for (int record = 0, records = KeywordCount(state); record < records; ++record) {
        classes.EnterKeyword(base::View(state.Keywords[record].Name), state.Keywords[record].Token);
    }
    for (int index = 0; index <= state.LastVarIndex; ++index) {
        const state::VariableEntry& entry = state.Variables[index];
        classes.EnterVariable(base::View(entry.Name), vars::TokenClassOfType(entry.VarType),
                              state::VariableSource::kTable);
    }
    for (const state::SymbolNode* node = state.Symbols.Head; node != nullptr && classes.HoldsWholeStore();
         node = node->Next) {
        classes.EnterVariable(base::View(node->Name), NT_VARIABLE, state::VariableSource::kStore);
    }
    return classes;
}

}  // namespace rivevare::tokens
