// An expression compiled: the steps that evaluating its text takes, in the
// order the recursive descent takes them, with every part that does not
// depend on the script (numbers, the operations on them and the built-in
// functions of them) computed once when it is compiled.  What is left to run
// are the reads of variables, the operations and calls on what they give,
// the argument cells of each call, and the error that ends the text, if any:
// the first one compiling met, raised when every step before it has run.
// So a run raises the error that evaluating the text afresh raises first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/limits.h"
#include "base/short_text.h"
#include "eval/guarded.h"
#include "eval/guarded_value.h"
#include "eval/known_nodes.h"
#include "real/real6_word.h"
#include "state/script.h"

namespace rivevare::eval {

enum class StepKind : std::uint8_t {
    kAdd,       // the operations: on two values of the stack, or on one and
    kSubtract,  // the step's constant (form)
    kMultiply,
    kDivide,
    kNegate,    // the value on top changes sign
    kCell,      // an argument cell for the value on top, or for the constant
    kCall,      // the built-in function (builtin) on the value on top, its
                // one argument, whose cell passes through
    kRelease,   // count cells of a call computed when compiling are released
    kVariable,  // the variable of names[name] with count cells of arguments
    kConstant,  // the constant, the value of the whole text: the last step
};

// One of the four operations, on values.
inline double Operation(StepKind kind, double a, double b) noexcept {
    switch (kind) {
        case StepKind::kAdd: return GuardedAdd(a, b);
        case StepKind::kSubtract: return GuardedSubtract(a, b);
        case StepKind::kMultiply: return GuardedMultiply(a, b);
        default: return GuardedDivide(a, b);
    }
}

// Where a step's operands are: both on the stack (the right one on top), or
// one of them in the step's constant.
enum class Operands : std::uint8_t { kStack, kLeftConstant, kRightConstant };

struct Step {
    StepKind kind;
    Operands form;
    std::uint8_t builtin;  // kCall: the built-in's index
    std::uint8_t name;     // kVariable: the index of its name
    std::uint16_t count;   // kRelease, kVariable: the cells of its arguments
    std::int16_t position; // where an error of the step is placed, from 1
    real::RealWord constant;
};

// A name a step reads, as written in the text: where it starts (from 0), its
// length, whether it is all ASCII, and its key (tokens::NameKey of the
// upper-cased name, 0 for long names).
struct NameRef {
    std::uint8_t start;
    std::uint8_t length;
    bool ascii;
    std::uint64_t key;
};

// What a name means to a script at the versions of its tables the binding
// was made for: a node of the store, an entry of the variable table, or
// nothing.
// kUnbound: not looked up yet at these versions.
enum class Meaning : std::uint8_t { kUnbound, kStoreNode, kTableEntry, kNothing };
struct NameBinding {
    Meaning meaning;
    const state::SymbolNode* node;
};

// The error that ends a text, as the record held it when compiling met it.
struct FinalError {
    std::int16_t code;
    std::int16_t position;
    ShortText message;
};

// A text has fewer steps than twice its characters, and one name a
// character at most.
constexpr std::size_t kMaxSteps = 2 * base::kMaxExpressionLength + 2;
constexpr std::size_t kMaxNames = base::kMaxExpressionLength;

// A program as it is compiled, in one place of fixed size; the cache keeps
// copies of just the parts in use.
struct Program {
    std::size_t step_count;
    std::size_t name_count;
    bool fails;  // the text ends with final_error
    FinalError final_error;
    Step steps[kMaxSteps];
    NameRef names[kMaxNames];
};

// The parts of a program that a run reads, wherever they are kept, and the
// bindings of its names, which a run makes anew when they are not those of
// the script's current tables.
struct ProgramView {
    std::string_view text;
    const Step* steps;
    std::size_t step_count;
    const NameRef* names;
    std::size_t name_count;
    const FinalError* final_error;  // nullptr: the text evaluates
};
struct Bindings {
    const state::Script* script;  // nullptr: none made
    std::uint64_t symbols_version;
    std::uint64_t variables_version;
    NameBinding* names;
};

// Whether bindings were made for script at its current tables.
inline bool BindingsCurrent(const state::Script& script, const Bindings& bindings) noexcept {
    return bindings.script == &script && bindings.symbols_version == script.versions.Of(state::Table::kSymbols) &&
           bindings.variables_version == script.versions.Of(state::Table::kVariables);
}

// A variable step's value when its name is bound to a node of the store
// holding a number and it has no argument cells, which no error can follow;
// else false, for the run to give the value or the error.
inline bool ReadStoredNumber(const Bindings& bindings, const Step& step, double& value) noexcept {
    const NameBinding& binding = bindings.names[step.name];
    if (binding.meaning != Meaning::kStoreNode || step.count != 0) return false;
    return StoredNumber(*binding.node, value);
}

// A program of one step that no error follows, taken without a run: a
// constant, or a number of the store read by a name bound at the script's
// current tables.  False where the run is needed.  In line where kept
// programs are run: a number or a name alone is what hosts evaluate most.
inline bool RunOneStep(const state::Script& script, const Step& step, const Bindings& bindings,
                       real::RealWord& value) noexcept {
    if (step.kind == StepKind::kConstant) {
        value = step.constant;
        return true;
    }
    double read;
    if (step.kind != StepKind::kVariable || !BindingsCurrent(script, bindings) ||
        !ReadStoredNumber(bindings, step, read)) {
        return false;
    }
    value = real::WordOfValue(read);
    return true;
}

// The value of the variable name in text, with count cells of arguments, for
// a run that takes each step at once: the name bound anew, the value read
// without the stack; or an error, placed at position.
double ReadAtOnce(state::Script& script, std::string_view text, const NameRef& name, std::uint16_t count,
                  std::int16_t position) noexcept;
// The same in the common case, in line: true with the value of a name
// without arguments, by its key (0 for a long name), when it is one found
// before that holds a number; else false, for ReadAtOnce to read it.
inline bool ReadKnownNumber(state::Script& script, std::uint64_t key, double& value) noexcept {
    if (key == 0) return false;
    const state::SymbolNode* node = CurrentKnownNode(script, key);
    return node != nullptr && StoredNumber(*node, value);
}
// A cell step's work, done at once for value: false with the error placed
// at position.  And a release step's, for count cells.
bool TakeCellAtOnce(real::RealWord value, std::int16_t position) noexcept;
void ReleaseCellsAtOnce(std::uint16_t count) noexcept;
// Releases the argument cells a run holds when it stops on an error.
void AbandonRun() noexcept;

// The integer or real variable that an assignment to name writes, as
// vars::FindNumericVariable finds it, with its refusals; a short name
// found before costs one probe.
state::SymbolNode* FindAssignedVariable(state::Script& script, std::string_view name, std::int16_t& refusal) noexcept;

// Runs a program on script: true with the value, or false with its error
// pending and placed.  Every argument cell taken is released.
bool RunProgram(state::Script& script, const ProgramView& program, Bindings& bindings, real::RealWord& value) noexcept;

}  // namespace rivevare::eval
