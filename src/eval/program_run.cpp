#include <bit>

#include "base/limits.h"
#include "base/short_text.h"
#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "eval/guarded_value.h"
#include "eval/known_nodes.h"
#include "eval/name_characters.h"
#include "eval/program.h"
#include "state/object_state.h"
#include "state/word_classes.h"
#include "tokens/builtins.h"
#include "vars/symbol_store.h"
#include "vars/variables.h"

namespace rivevare::eval {
namespace {

using real::RealWord;

// What a run holds while it runs: the values its steps leave, as doubles
// (real/real6_value.h), and the cells of the calls whose arguments are being
// read, the last one's on top.
struct RunState {
    double stack[kMaxSteps];  // under the value on top
    ArgumentCell* cells;
};
constinit RunState run{};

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
    for (state::NodeOfName& slot : known.nodes) slot = state::NodeOfName{0, nullptr};
    known.built_for = version;
    known.filled = 0;
}

// Keeps the node of a key, unless the slots are as full as they may be.
void Know(state::KnownNodes& known, std::uint64_t key, state::SymbolNode* node) {
    if (key == 0) return;
    state::NodeOfName* slot = SlotOf(known, key);
    if (slot == nullptr) return;
    if (slot->key == 0) {
        if (known.filled == state::KnownNodes::kMostFilled) return;
        ++known.filled;
    }
    *slot = state::NodeOfName{key, node};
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
    state::SymbolNode* node =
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

// The key of a name of 1 to 7 ASCII characters as the evaluator keys the
// names it reads: of its upper-cased characters; 0 for any other name.
std::uint64_t AssignedKey(std::string_view name) {
    if (name.empty() || name.size() > tokens::kLongestKeyedName) return 0;
    char upper[tokens::kLongestKeyedName];
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80) return 0;
        upper[i] = AsciiUpper(name[i]);
    }
    return tokens::NameKey(std::string_view(upper, name.size()));
}

// The key under which the known nodes hold a name of 8 to 16 characters: a
// hash of its stored name's WordKey with its top byte 0xFF, which no short
// name's key has (its top byte is the length).  Keys of long names may meet,
// so a node found by one must confirm the name.
std::uint64_t LongNameKey(const state::WordKey& name) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = ((name.head ^ (name.length * kMix)) * kMix ^ name.tail) * kMix;
    return hash | 0xFF00000000000000ull;
}

bool IsNodeOf(const state::SymbolNode& node, const state::WordKey& name) {
    state::WordKey stored = state::WordKey::Of(base::View(node.Name));
    return stored.head == name.head && stored.tail == name.tail && stored.length == name.length;
}

bool IsNumeric(const state::SymbolNode& node) {
    return node.ValueType == state::kStoreInteger || node.ValueType == state::kStoreReal;
}

// The variable an assignment to name writes: the node known for its key
// (0: none) when it holds a number and confirms the name, else the one that
// FindNumericVariable finds, then known by the key.
template <typename Confirms>
[[gnu::always_inline]] inline state::SymbolNode* KnownOrFound(state::Script& script, std::string_view name,
                                                              std::uint64_t key, std::int16_t& refusal,
                                                              Confirms confirms) {
    state::KnownNodes& known = script.derived.known_nodes;
    if (key != 0) {
        ForgetStaleKnownNodes(script);
        state::SymbolNode* node = FindKnown(known, key);
        if (node != nullptr && IsNumeric(*node) && confirms(*node)) {
            refusal = 0;
            return node;
        }
    }
    state::SymbolNode* node = vars::FindNumericVariable(script, name, refusal);
    if (node != nullptr) Know(known, key, node);
    return node;
}

// FindAssignedVariable for a name of 8 to 16 characters.
[[gnu::noinline]] state::SymbolNode* FindLongAssigned(state::Script& script, std::string_view name,
                                                      std::int16_t& refusal) {
    state::WordKey stored = state::WordKey::OfWord(name.data(), name.size());
    return KnownOrFound(script, name, LongNameKey(stored), refusal,
                        [&](const state::SymbolNode& node) { return IsNodeOf(node, stored); });
}

// Bindings made for other tables, or another script, are forgotten.
void ForgetStaleBindings(const state::Script& script, const ProgramView& program, Bindings& bindings) {
    if (BindingsCurrent(script, bindings)) return;
    bindings = Bindings{&script, script.versions.Of(state::Table::kSymbols),
                        script.versions.Of(state::Table::kVariables), bindings.names};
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

// A step's kind and the place of its operands in one number, for one
// dispatch on both.
constexpr int Dispatch(StepKind kind, Operands form) {
    return static_cast<int>(kind) * 3 + static_cast<int>(form);
}

}  // namespace

// A name the store holds is what FindNumericVariable finds, whatever the
// variable table holds, so a node known for the name answers for it.
state::SymbolNode* FindAssignedVariable(state::Script& script, std::string_view name, std::int16_t& refusal) noexcept {
    std::uint64_t key = AssignedKey(name);
    if (key == 0 && name.size() > tokens::kLongestKeyedName && name.size() <= base::kMaxNameLength) {
        return FindLongAssigned(script, name, refusal);
    }
    // A short name's key is its characters: a node known for it is its own.
    return KnownOrFound(script, name, key, refusal, [](const state::SymbolNode&) { return true; });
}

bool TakeCellAtOnce(RealWord value, std::int16_t position) noexcept {
    if (PushArgument(run.cells, value)) return true;
    PlaceEvalError(position, RV_INPUT_EXPRESSION);
    return false;
}

void ReleaseCellsAtOnce(std::uint16_t count) noexcept {
    for (std::uint16_t i = 0; i < count; ++i) PopArgument(run.cells);
}

void AbandonRun() noexcept { ReleaseArguments(run.cells); }

// The value on top of the stack is kept in a register (top), the values
// below it in the run's stack, all as doubles: each case leaves them as its
// step does, and goes on to the next step at once where the step can raise
// no error.  The first value pushed pushes top's starting zero, so that the
// last value popped gets it back.
bool RunProgram(state::Script& script, const ProgramView& program, Bindings& bindings, RealWord& value) noexcept {
    ForgetStaleBindings(script, program, bindings);
    using enum StepKind;
    using enum Operands;
    using real::ToDouble;
    double top = 0.0;
    double* below = run.stack;  // above the value under top
    double read;
    const Step* end = program.steps + program.step_count;
    for (const Step* step = program.steps; step != end; ++step) {
        switch (Dispatch(step->kind, step->form)) {
            case Dispatch(kAdd, kStack): top = GuardedAdd(*--below, top); break;
            case Dispatch(kAdd, kLeftConstant): top = GuardedAdd(ToDouble(step->constant), top); break;
            case Dispatch(kAdd, kRightConstant): top = GuardedAdd(top, ToDouble(step->constant)); break;
            case Dispatch(kSubtract, kStack): top = GuardedSubtract(*--below, top); break;
            case Dispatch(kSubtract, kLeftConstant): top = GuardedSubtract(ToDouble(step->constant), top); break;
            case Dispatch(kSubtract, kRightConstant): top = GuardedSubtract(top, ToDouble(step->constant)); break;
            case Dispatch(kMultiply, kStack): top = GuardedMultiply(*--below, top); break;
            case Dispatch(kMultiply, kLeftConstant): top = GuardedMultiply(ToDouble(step->constant), top); break;
            case Dispatch(kMultiply, kRightConstant): top = GuardedMultiply(top, ToDouble(step->constant)); break;
            case Dispatch(kDivide, kStack): top = GuardedDivide(*--below, top); break;
            case Dispatch(kDivide, kLeftConstant): top = GuardedDivide(ToDouble(step->constant), top); break;
            case Dispatch(kDivide, kRightConstant): top = GuardedDivide(top, ToDouble(step->constant)); break;
            case Dispatch(kNegate, kStack): top = 0.0 - top; continue;  // a zero stays +0
            case Dispatch(kCell, kStack):
                if (!TakeCellAtOnce(real::WordOfValue(top), step->position)) break;
                top = *--below;
                continue;
            case Dispatch(kCell, kRightConstant):
                if (TakeCellAtOnce(step->constant, step->position)) continue;
                break;
            case Dispatch(kCall, kStack): top = CallOnOneArgument(tokens::kBuiltins[step->builtin], top); break;
            case Dispatch(kRelease, kStack): ReleaseCellsAtOnce(step->count); continue;
            case Dispatch(kVariable, kStack):
                *below++ = top;
                if (ReadStoredNumber(bindings, *step, read)) {
                    top = read;
                    continue;
                }
                top = ToDouble(ReadVariable(script, program, bindings, *step));
                break;
            case Dispatch(kConstant, kStack):
                // The value of the whole text, known when compiling: the
                // program's last step, after its cells.
                value = step->constant;
                return true;
            default: break;
        }
        if (EvalErrorPending()) {
            PlaceEvalError(step->position, RV_INPUT_EXPRESSION);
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
    value = real::WordOfValue(top);
    return true;
}

// The variable step of a program of one name, read as the run reads it:
// the name bound anew, a number of the store without argument cells read at
// once, anything else by ReadVariable.  After the run, to leave its code as
// it is.
double ReadAtOnce(state::Script& script, std::string_view text, const NameRef& name, std::uint16_t count,
                  std::int16_t position) noexcept {
    NameBinding names[1] = {BindingOf(script, name, text)};
    Bindings bindings{&script, 0, 0, names};
    Step step{StepKind::kVariable, Operands::kStack, 0, 0, count, position, real::kZeroWord};
    double stored;
    if (ReadStoredNumber(bindings, step, stored)) return stored;
    ProgramView program{text, nullptr, 0, &name, 1, nullptr};
    RealWord value = ReadVariable(script, program, bindings, step);
    if (EvalErrorPending()) PlaceEvalError(position, RV_INPUT_EXPRESSION);
    return real::ToDouble(value);
}

}  // namespace rivevare::eval
