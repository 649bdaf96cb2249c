// The word classes of a script (state/word_classes.h), as the tokenizer asks
// for them: made from the built-in names, the keyword table, the variable
// table and the symbol store when one of them has changed.
#pragma once

#include "state/script.h"

namespace rivevare::tokens {

const state::WordClasses& RebuildWordClasses(state::Script& script) noexcept;

inline const state::WordClasses& CurrentWordClasses(state::Script& script) noexcept {
    const state::WordClasses& classes = script.derived.word_classes;
    if (classes.BuiltFor(script.WordClassVersions())) return classes;
    return RebuildWordClasses(script);
}

}  // namespace rivevare::tokens
