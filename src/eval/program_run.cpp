#include <iterator>

#include "base/limits.h"
#include "base/short_text.h"
#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "eval/name_characters.h"
#include "eval/program.h"
#include "state/object_state.h"
#include "tokens/builtins.h"
#include "vars/symbol_store.h"
#include "vars/variables.h"

namespace rivevare::eval {
namespace {

using real::RealWord;

// What a run holds while it runs: the values its steps leave, and the cells
// of the calls whose arguments are being read, the last one's on top.
struct RunState {
    RealWord stack[kMaxSteps];
    std::size_t depth;
    ArgumentCell* cells;
};
constinit RunState run{};

void Push(RealWord value) { run.stack[run.depth++] = value; }
RealWord Pop() { return run.stack[--run.depth]; }

// ---- Names -------------------------------------------------------------------

// The store's nodes of names found before, kept with the script.  A name the
// store holds keeps its node, and the node its type, kind and value block (a
// new value is written into the block), until the store's nodes change:
// each such change is a new version of the store, and the nodes found for
// names are forgotten when the version is not the one they were found in.
void ForgetStaleKnownNodes(state::Script& script) {
    state::KnownNodes& known = script.derived.known_nodes;
    std::uint64_t version = script.versions.Of(state::Table::kSymbols);
    if (known.built_for == version) return;
    known.count = 0;
    known.built_for = version;
}

const state::SymbolNode* FindKnown(const state::KnownNodes& known, std::uint64_t key) {
    for (std::size_t i = 0; i < known.count; ++i) {
        if (known.nodes[i].key == key) return known.nodes[i].node;
    }
    return nullptr;
}

void Know(state::KnownNodes& known, std::uint64_t key, const state::SymbolNode* node) {
    if (key == 0 || known.count == std::size(known.nodes)) return;
    known.nodes[known.count++] = state::NodeOfName{key, node};
}

// The node the store holds for name, or nullptr: FindVariable gives
// InSymbolStore exactly when the store holds the name, whatever the
// variable table holds.  A short name found before is known by its key
// alone; upper is where its upper-cased text is made when it is wanted.
const state::SymbolNode* StoreNode(state::Script& script, const NameRef& name, std::string_view upper) {
    state::KnownNodes& known = script.derived.known_nodes;
    ForgetStaleKnownNodes(script);
    if (const state::SymbolNode* node = name.key != 0 ? FindKnown(known, name.key) : nullptr) return node;
    state::SymbolStore& store = script.state->Symbols;
    const state::SymbolNode* node =
        name.ascii ? vars::FindStored(store, base::Cut(upper, base::kMaxNameLength)) : vars::Find(store, upper);
    if (node != nullptr) Know(known, name.key, node);
    return node;
}

// What name means to the script: a node of the store, else an entry of the
// variable table, else nothing.  Out of line, for the copy of the name.
[[gnu::noinline]] NameBinding Bind(state::Script& script, const NameRef& name, std::string_view text) {
    char copy[base::kMaxExpressionLength];
    std::string_view upper = UpperName(text.substr(name.start, name.length), copy);
    if (const state::SymbolNode* node = StoreNode(script, name, upper)) return NameBinding{Meaning::kStoreNode, node};
    std::int16_t index = name.ascii ? vars::FindStoredVariable(script, base::Cut(upper, base::kMaxNameLength))
                                    : vars::FindVariable(script, upper);
    return NameBinding{index != -1 ? Meaning::kTableEntry : Meaning::kNothing, nullptr};
}

// A name's binding: a short name whose node is known costs no copy of it.
NameBinding BindingOf(state::Script& script, const NameRef& name, std::string_view text) {
    if (name.key != 0) {
        ForgetStaleKnownNodes(script);
        if (const state::SymbolNode* node = FindKnown(script.derived.known_nodes, name.key)) {
            return NameBinding{Meaning::kStoreNode, node};
        }
    }
    return Bind(script, name, text);
}

// Bindings made for other tables, or another script, are forgotten.
void ForgetStaleBindings(const state::Script& script, const ProgramView& program, Bindings& bindings) {
    std::uint64_t symbols = script.versions.Of(state::Table::kSymbols);
    std::uint64_t variables = script.versions.Of(state::Table::kVariables);
    if (bindings.script == &script && bindings.symbols_version == symbols && bindings.variables_version == variables) {
        return;
    }
    bindings = Bindings{&script, symbols, variables, bindings.names};
    for (std::size_t i = 0; i < program.name_count; ++i) bindings.names[i].meaning = Meaning::kUnbound;
}

RealWord ReadStoreValue(std::uint8_t type, const std::uint8_t* block) {
    if (type == state::kStoreReal) return Loaded(block);
    return real::WordFromInt32(state::IntegerOfBlock(block));
}

[[gnu::noinline]] void RaiseUnknownName(const NameRef& name, std::string_view text) {
    char copy[base::kMaxExpressionLength];
    RaiseEvalError(UpperName(text.substr(name.start, name.length), copy), kErrorUnknownIdentifier);
}

// The variable's value; or an error, not yet placed: a name of the variable
// table is of the wrong type, a name of neither means nothing.  Its
// arguments' cells are released whatever happens.
RealWord ReadVariable(state::Script& script, const ProgramView& program, Bindings& bindings, const Step& step) {
    const NameRef& name = program.names[step.name];
    NameBinding& binding = bindings.names[step.name];
    if (binding.meaning == Meaning::kUnbound) binding = BindingOf(script, name, program.text);
    ReleaseCellsAtOnce(step.count);
    if (binding.meaning == Meaning::kNothing) {
        RaiseUnknownName(name, program.text);
        return real::kZeroWord;
    }
    if (binding.meaning == Meaning::kTableEntry) {
        RaiseEvalError({}, kErrorTypeMismatch);
        return real::kZeroWord;
    }
    const state::SymbolNode* node = binding.node;
    std::uint8_t type = node->ValueType;
    if (type != state::kStoreInteger && type != state::kStoreReal) {
        RaiseEvalError({}, kErrorTypeMismatch);
        return real::kZeroWord;
    }
    if (node->Kind == state::kKindVariable && step.count != 0) {
        RaiseEvalError({}, kErrorParametersNotAllowed);
        return real::kZeroWord;
    }
    return ReadStoreValue(type, node->Value);
}

// ---- Steps -------------------------------------------------------------------

// The operands of an operation, from the stack or the step.
RealWord Operate(const Step& step) {
    switch (step.form) {
        case Operands::kLeftConstant: return Operation(step.kind, step.constant, Pop());
        case Operands::kRightConstant: return Operation(step.kind, Pop(), step.constant);
        case Operands::kStack: break;
    }
    RealWord right = Pop();
    return Operation(step.kind, Pop(), right);
}

// The function of a call on the top cell alone, which the call takes off
// the cells of the calls around it.
RealWord Call(const Step& step) {
    ArgumentCell* own = run.cells;
    run.cells = own->next;
    own->next = nullptr;
    const tokens::BuiltinEntry& builtin = tokens::kBuiltins[step.builtin];
    return ApplyBuiltin(builtin.function, builtin.name, own);
}

}  // namespace

void StartRun(Runner& runner) noexcept {
    ForgetStaleBindings(runner.script, runner.program, runner.bindings);
    run.depth = 0;
}

bool TakeCellAtOnce(RealWord value, std::int16_t position) noexcept {
    if (PushArgument(run.cells, value)) return true;
    PlaceEvalError(position, RV_INPUT_EXPRESSION);
    return false;
}

void ReleaseCellsAtOnce(std::uint16_t count) noexcept {
    for (std::uint16_t i = 0; i < count; ++i) PopArgument(run.cells);
}

namespace {

// Runs one step; false when it raised an error, which it places at the
// step.  In line in the loop of RunProgram, which so keeps its registers
// across the steps.
[[gnu::always_inline]] inline bool TakeStep(Runner& runner, const Step& step) {
    switch (step.kind) {
        case StepKind::kAdd:
        case StepKind::kSubtract:
        case StepKind::kMultiply:
        case StepKind::kDivide: Push(Operate(step)); break;
        case StepKind::kNegate: Push(Negate(Pop())); break;
        case StepKind::kCell:
            return TakeCellAtOnce(step.form == Operands::kStack ? Pop() : step.constant, step.position);
        case StepKind::kCall: Push(Call(step)); break;
        case StepKind::kRelease: ReleaseCellsAtOnce(step.count); break;
        case StepKind::kVariable: Push(ReadVariable(runner.script, runner.program, runner.bindings, step)); break;
        case StepKind::kConstant: Push(step.constant); break;
    }
    if (!EvalErrorPending()) return true;
    PlaceEvalError(step.position, RV_INPUT_EXPRESSION);
    return false;
}

}  // namespace

RealWord ReadAtOnce(Runner& runner, const Step& step) noexcept {
    RealWord value = ReadVariable(runner.script, runner.program, runner.bindings, step);
    if (EvalErrorPending()) PlaceEvalError(step.position, RV_INPUT_EXPRESSION);
    return value;
}

void AbandonRun() noexcept { ReleaseArguments(run.cells); }

bool RunProgram(state::Script& script, const ProgramView& program, Bindings& bindings, RealWord& value) noexcept {
    Runner runner{script, program, bindings};
    StartRun(runner);
    for (std::size_t i = 0; i < program.step_count; ++i) {
        if (!TakeStep(runner, program.steps[i])) {
            AbandonRun();
            return false;
        }
    }
    if (program.final_error != nullptr) {
        AbandonRun();
        RaiseComposedEvalError(program.final_error->code, program.final_error->message);
        PlaceEvalError(program.final_error->position, RV_INPUT_EXPRESSION);
        return false;
    }
    value = Pop();
    return true;
}

}  // namespace rivevare::eval
