#include "eval/parser.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/ansi.h"
#include "base/limits.h"
#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "eval/guarded_value.h"
#include "eval/name_characters.h"
#include "eval/program.h"
#include "real/number_text.h"
#include "real/real6_decimal.h"
#include "real/real6_value.h"
#include "tokens/builtins.h"

namespace rivevare::eval {
namespace {

using real::ToDouble;
using real::WordOfValue;

constexpr double kPiValue = ToDouble(real::WordOf(kPi));

// A descent either compiles a text into steps or takes each step as it is
// met, knowing every value: one descent, made twice.
enum class Mode { kCompile, kAtOnce };

// What a level gives: a value known when compiling, or one that the steps
// emitted so far leave on top of the stack when they run.  Values are held
// as doubles (real/real6_value.h) and computed by the operations on them.
// A run that takes each step at once knows every value.
template <Mode kMode>
struct Operand {
    double value;
    bool constant;
};
template <>
struct Operand<Mode::kAtOnce> {
    double value;
    static constexpr bool constant = true;
};

// ---- Telling characters ----------------------------------------------------

bool IsIdentifierStart(char c) { return c == '_' || base::IsCharAlpha(c); }

// A space or a tab, told by one bit of a mask rather than two comparisons,
// so that a run of blanks of mixed kinds costs no branch per kind.
constexpr std::uint64_t kBlankMask = std::uint64_t{1} << ' ' | std::uint64_t{1} << '\t';
bool IsBlank(char c) {
    auto code = static_cast<unsigned char>(c);
    return ((kBlankMask >> (code & 63)) & (code < 64 ? 1u : 0u)) != 0;
}

// The characters of a run of blanks are looked at a block at a time: the
// bytes of a block that are not blanks are marked, and the first mark tells
// where the run ends.  Where the processor has them, a block is 16 bytes
// compared at once; else a word of 8, told apart by carries.
#if defined(__SSE2__)
constexpr std::ptrdiff_t kBlockBytes = 16;
using Marks = std::uint32_t;

// A bit for each byte of the block at bytes that is not a blank, the first
// byte's lowest.
Marks NonBlankMarks(const char* bytes) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\t')));
    return ~static_cast<Marks>(_mm_movemask_epi8(blanks)) & 0xFFFF;
}

// The place in the block of the first byte marked; marks is not zero.
std::size_t FirstMarked(Marks marks) { return static_cast<std::size_t>(std::countr_zero(marks)); }

// The marks of the bytes after the first count.
Marks AfterFirst(Marks marks, std::ptrdiff_t count) { return marks >> count; }
#else
constexpr std::ptrdiff_t kBlockBytes = 8;
using Marks = std::uint64_t;

// The bytes of the word at bytes that are not blanks, each marked by its
// high bit.  A byte is a blank when it equals 0x20 or 0x09, that is when
// one of its xors with them is zero; (b & 0x7F) + 0x7F | b has its high bit
// set exactly when b is not zero, with no carry into the next byte.
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
constexpr std::uint64_t kTabs = 0x0909090909090909ull;
std::uint64_t NonZeroBytes(std::uint64_t word) { return ((word & kLowBits) + kLowBits) | word; }
Marks NonBlankMarks(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return NonZeroBytes(word ^ kSpaces) & NonZeroBytes(word ^ kTabs) & ~kLowBits;
}

std::size_t FirstMarked(Marks marks) {
    int bits = std::endian::native == std::endian::little ? std::countr_zero(marks) : std::countl_zero(marks);
    return static_cast<std::size_t>(bits / 8);
}

Marks AfterFirst(Marks marks, std::ptrdiff_t count) {
    return std::endian::native == std::endian::little ? marks >> (8 * count) : marks << (8 * count);
}
#endif

// The first character from next on, in text up to end, that is not a
// blank, in a run of blanks past its first two: a block at a time, the last
// block of the text overlapping the ones before when fewer characters
// remain.  Out of line: most elements are followed by one blank at most.
[[gnu::noinline]] const char* SkipBlankRun(const char* text, const char* next, const char* end) {
    for (; end - next >= kBlockBytes; next += kBlockBytes) {
        if (Marks others = NonBlankMarks(next)) return next + FirstMarked(others);
    }
    std::ptrdiff_t remaining = end - next;
    if (remaining == 0 || next - text < kBlockBytes - remaining) {
        while (next != end && IsBlank(*next)) ++next;
        return next;
    }
    // The last block, the characters before next left out.
    Marks others = AfterFirst(NonBlankMarks(end - kBlockBytes), kBlockBytes - remaining);
    return others == 0 ? end : next + FirstMarked(others);
}

// The end of the number text from start, in a text that ends at end: digits
// and points, where every digit or point may be followed by "E" or "e" and
// that in turn by "+" or "-".
const char* NumberEnd(const char* start, const char* end) {
    const char* next = start;
    while (next != end && (base::IsDecimalDigit(*next) || *next == '.')) {
        ++next;
        if (next != end && (*next == 'E' || *next == 'e')) {
            ++next;
            if (next != end && (*next == '+' || *next == '-')) ++next;
        }
    }
    return next;
}

// The arguments of a call as compiling knows them: how many there are, the
// rightmost one, and how many of their cells a run that takes each step at
// once holds.
template <Mode kMode>
struct Arguments {
    std::size_t count;
    Operand<kMode> rightmost;
    std::size_t held;
};

// One compilation of a text: the text, the place of its next character, the
// program being built and, at once, the run that takes each step as it is
// met.  It lives for one call of the entry points, so that nothing of a
// compilation outlives it.
template <Mode kMode>
class Parser {
    static constexpr bool kAtOnce = kMode == Mode::kAtOnce;
    using Value = Operand<kMode>;

public:
    Parser(std::string_view text, Program* program, state::Script* script) noexcept
        : text_(text.data()), next_(text.data()), end_(text.data() + text.size()), program_(program),
          script_(script) {}

    // The descent over the whole text; the operand it gives, or an error.
    Value Descend() noexcept {
        if constexpr (!kAtOnce) {
            program_->step_count = 0;
            program_->name_count = 0;
            program_->fails = false;
        }
        SkipBlanksFrom(text_);
        Value result = ParseExpression();
        if (!EvalErrorPending() && !Exhausted()) Fail(kErrorTrailingCharacters);
        return result;
    }

    // Keeps the value of the whole text, known when compiling, as the
    // program's one step.
    void EmitConstant(double value) noexcept {
        Step constant = StepAt(StepKind::kConstant, text_);
        constant.constant = WordOfValue(value);
        Emit(constant);
    }

private:
    static Value Known(double value) {
        if constexpr (kAtOnce) {
            return Value{value};
        } else {
            return Value{value, true};
        }
    }
    static Value OnStack() requires(!kAtOnce) { return Value{0.0, false}; }

    // ---- Reading characters ------------------------------------------------
    // Blanks may stand between any two elements and nowhere else matters, so
    // every step that consumes an element or an operator skips the blanks
    // after it: between the steps, the next character is never a blank.

    bool Exhausted() const { return next_ == end_; }
    char Current() const { return *next_; }

    // Moves to the first character from next on that is not a blank.
    void SkipBlanksFrom(const char* next) {
        if (next != end_ && IsBlank(*next)) {
            ++next;
            if (next != end_ && IsBlank(*next)) next = SkipBlankRun(text_, next + 1, end_);
        }
        next_ = next;
    }

    // Consumes the current character.
    void Advance() { SkipBlanksFrom(next_ + 1); }

    // Consumes the current character; tells whether any character, a blank
    // included, came after it.
    bool AdvanceAndTellIfMore() {
        bool more = next_ + 1 != end_;
        Advance();
        return more;
    }

    // True when the next character is c.
    bool At(char c) const { return !Exhausted() && Current() == c; }

    // True when the next character is c; it is then consumed.
    bool Accept(char c) {
        if (!At(c)) return false;
        Advance();
        return true;
    }

    // ---- Raising errors at their place -------------------------------------

    // The place of a character from 1, or the end of the text + 1.
    std::int16_t PositionOf(const char* where) const { return static_cast<std::int16_t>(where - text_ + 1); }

    // The error paths are out of line and cold, so that the levels keep
    // their frames small and their common paths straight.

    // Gives the error just raised its place.
    [[gnu::cold, gnu::noinline]] void PlaceAt(const char* where) const {
        PlaceEvalError(PositionOf(where), RV_INPUT_EXPRESSION);
    }

    [[gnu::cold, gnu::noinline]] void RaiseAt(const char* where, std::string_view detail, std::int16_t code) const {
        RaiseEvalError(detail, code);
        PlaceAt(where);
    }

    // Raises an error without detail at the current character.
    [[gnu::cold, gnu::noinline]] Value Fail(std::int16_t code) const {
        RaiseAt(next_, {}, code);
        return Known(0.0);
    }

    // ---- Emitting steps ----------------------------------------------------

    // A step kept.  A run that takes each step at once keeps none: it knows
    // every value, so only its cells and its variables' reads are steps,
    // which it takes where they are met.
    void Emit(const Step& step) { program_->steps[program_->step_count++] = step; }

    Step StepAt(StepKind kind, const char* where) const {
        return Step{kind, Operands::kStack, 0, 0, 0, PositionOf(where), real::kZeroWord};
    }

    // An operation at op on two operands: computed now when both are known,
    // else a step on the one or two of them that the stack will hold.
    Value Operate(StepKind kind, Value left, Value right, const char* op) {
        if constexpr (!kAtOnce) {
            if (!left.constant || !right.constant) return EmitOperation(kind, left, right, op);
        }
        double value = Operation(kind, left.value, right.value);
        if (EvalErrorPending()) PlaceAt(op);
        return Known(value);
    }

    Value EmitOperation(StepKind kind, Value left, Value right, const char* op) requires(!kAtOnce) {
        Step step = StepAt(kind, op);
        if (left.constant) {
            step.form = Operands::kLeftConstant;
            step.constant = WordOfValue(left.value);
        } else if (right.constant) {
            step.form = Operands::kRightConstant;
            step.constant = WordOfValue(right.value);
        }
        Emit(step);
        return OnStack();
    }

    // ---- Operands ----------------------------------------------------------

    // A number text that is not a short decimal, from start: it goes to the
    // conversion as written, which judges its form.  Out of line, to keep
    // the frame of the levels, which recurs once per nesting, small.
    [[gnu::noinline]] Value ParseLongNumber(const char* start) {
        const char* end = NumberEnd(start, end_);
        std::string_view number(start, static_cast<std::size_t>(end - start));
        RealWord value;
        if (!real::ParseReal(number, value)) RaiseAt(start, number, kErrorSyntax);
        SkipBlanksFrom(end);
        return Known(ToDouble(value));
    }

    // number = ( digit | "." ) { digit | "." }, where every digit or "." may
    //          be followed by "E" or "e" and that in turn by "+" or "-".
    // Most numbers are short decimals, read in one pass: when their digits
    // end at a character that cannot continue a number text, they are the
    // whole of it.
    [[gnu::always_inline]] inline Value ParseNumber() {
        const char* start = next_;
        real::ShortDecimal decimal = real::ScanShortDecimal(start, end_);
        const char* stop = decimal.end;
        if (stop == nullptr || (stop != end_ && (*stop == '.' || *stop == 'E' || *stop == 'e'))) {
            return ParseLongNumber(start);
        }
        SkipBlanksFrom(stop);
        return Known(real::ShortDecimalDouble(decimal.significand, decimal.places));
    }

    // The name from the current character on, as a program keeps it: where
    // it starts, its length, whether all of its characters are ASCII ones,
    // and its key (NameKey of the upper-cased name).
    [[gnu::always_inline]] inline NameRef CollectName() {
        const char* start = next_;
        const char* end = end_;
        const char* next = start;
        const NameCharacters& characters = kNameCharacters;
        unsigned bits = 0;
        std::uint64_t last_eight = 0;  // the last 8 characters, the last one on top
        for (; next != end; ++next) {
            char upper = characters[static_cast<unsigned char>(*next)];
            if (upper == 0) break;
            bits |= static_cast<unsigned char>(upper);
            last_eight = last_eight >> 8 | static_cast<std::uint64_t>(static_cast<unsigned char>(upper)) << 56;
        }
        SkipBlanksFrom(next);
        auto length = static_cast<std::uint32_t>(next - start);
        // The key in register: the characters moved down to start in the low byte.
        std::uint64_t key = 0;
        if (length >= 1 && length <= tokens::kLongestKeyedName) {
            key = last_eight >> (64 - 8 * length) | std::uint64_t{length} << 56;
        }
        return NameRef{static_cast<std::uint8_t>(start - text_), static_cast<std::uint8_t>(length), bits < 0x80,
                       key};
    }

    const char* NameStart(const NameRef& name) const { return text_ + name.start; }

    // Out of line, not to widen the frame of ParseCall, which recurs.
    [[gnu::noinline]] void RaiseExpectedComma(const NameRef& name) const {
        char detail[base::kMaxExpressionLength];
        RaiseAt(next_, UpperName(std::string_view(NameStart(name), name.length), detail), kErrorExpectedComma);
    }

    // arguments = "(" expression { "," expression } ")", from the "(", each
    // argument given a cell.  In line, in ParseCall's frame.  The list
    // goes on after "(" and "," while any character follows, so blanks
    // alone there are a missing expression (13), not a missing ")" (7).
    [[gnu::always_inline]] inline void ReadArguments(const NameRef& name, Arguments<kMode>& arguments) {
        if (!AdvanceAndTellIfMore()) {
            Fail(kErrorMissingParenthesis);
            return;
        }
        ReadArgumentsFrom(ParseExpression(), name, arguments);
    }

    // The arguments from the first one on, its value read.
    [[gnu::always_inline]] inline void ReadArgumentsFrom(Value value, const NameRef& name, Arguments<kMode>& arguments) {
        for (;;) {
            if (EvalErrorPending()) return;
            if constexpr (kAtOnce) {
                if (!TakeCellAtOnce(WordOfValue(value.value), PositionOf(NameStart(name)))) return;
                ++arguments.held;
            } else {
                Step cell = StepAt(StepKind::kCell, NameStart(name));
                if (value.constant) {
                    cell.form = Operands::kRightConstant;
                    cell.constant = WordOfValue(value.value);
                }
                Emit(cell);
            }
            ++arguments.count;
            arguments.rightmost = value;
            if (Exhausted()) break;
            if (Accept(')')) return;
            if (Current() != ',') return RaiseExpectedComma(name);
            if (!AdvanceAndTellIfMore()) break;
            value = ParseExpression();
        }
        Fail(kErrorMissingParenthesis);
    }

    // A built-in function's value on arguments that are known: PI's without
    // them is its constant.
    static double BuiltinValue(const tokens::BuiltinEntry& builtin, const Arguments<kMode>& arguments) {
        if (arguments.count == 1) return ApplyBuiltinToValue(builtin.function, builtin.name, arguments.rightmost.value);
        if (arguments.count == 0 && builtin.function == tokens::Builtin::kPi) return kPiValue;
        return ToDouble(
            ApplyBuiltinTo(builtin.function, builtin.name, arguments.count, WordOfValue(arguments.rightmost.value)));
    }

    // A built-in function: computed now when its arguments are known (their
    // cells then released) or its count alone decides, else called on its
    // one argument, the call step in place of the argument's cell step, the
    // last one emitted.  Either one's error is at the name.
    Value CallBuiltin(const tokens::BuiltinEntry& builtin, const NameRef& name, const Arguments<kMode>& arguments) {
        const char* start = NameStart(name);
        if constexpr (!kAtOnce) {
            if (arguments.count == 1 && !arguments.rightmost.constant && builtin.function != tokens::Builtin::kPi) {
                Step& call = program_->steps[program_->step_count - 1];
                call = StepAt(StepKind::kCall, start);
                call.builtin = static_cast<std::uint8_t>(builtin.function);
                return OnStack();
            }
        }
        double value = BuiltinValue(builtin, arguments);
        if (EvalErrorPending()) {
            PlaceAt(start);
            return Known(value);
        }
        if (arguments.count == 0) return Known(value);
        if constexpr (kAtOnce) {
            if (arguments.held != 0) ReleaseCellsAtOnce(static_cast<std::uint16_t>(arguments.held));
        } else {
            Step release = StepAt(StepKind::kRelease, start);
            release.count = static_cast<std::uint16_t>(arguments.count);
            Emit(release);
        }
        return Known(value);
    }

    // A name that is not a built-in function: a variable, read when the
    // program runs, with the cells of its arguments.  A run that takes each
    // step at once has read it then, and everything that follows from it is
    // computed as it is met.  Out of line, for its step, whose address is
    // taken, to stay out of the frames of the levels.
    [[gnu::noinline]] Value ReadVariable(NameRef name, std::size_t count) {
        if constexpr (kAtOnce) {
            double known;
            if (count == 0 && ReadKnownNumber(*script_, name.key, known)) return Known(known);
            return ReadVariableInFull(name, count);
        } else {
            Step read = StepAt(StepKind::kVariable, NameStart(name));
            read.name = static_cast<std::uint8_t>(program_->name_count);
            read.count = static_cast<std::uint16_t>(count);
            program_->names[program_->name_count++] = name;
            Emit(read);
            return OnStack();
        }
    }

    // The read of any other name run at once.  Out of line, for the common
    // read to make nothing it does not need.
    [[gnu::noinline]] Value ReadVariableInFull(const NameRef& name, std::size_t count) requires kAtOnce {
        std::string_view text(text_, static_cast<std::size_t>(end_ - text_));
        return Known(ReadAtOnce(*script_, text, name, static_cast<std::uint16_t>(count), PositionOf(NameStart(name))));
    }

    // identifier = start { character } [ "(" arguments ]
    // A built-in name is called, with no arguments when no list follows; any
    // other name is read as a variable.  A name without a list is taken in
    // line; one with a list in ParseCall's frame, or, run at once, a
    // built-in's in CallAtOnce's.
    [[gnu::always_inline]] inline Value ParseIdentifier() {
        NameRef name = CollectName();
        // A built-in name is the upper-cased name itself.
        const tokens::BuiltinEntry* builtin = tokens::BuiltinOfKey(name.key);
        if (At('(')) {
            if constexpr (kAtOnce) {
                if (builtin != nullptr) return CallAtOnce(*builtin, name);
            }
            return ParseCall(name, builtin);
        }
        if (builtin != nullptr) return CallBuiltin(*builtin, name, Arguments<kMode>{0, Known(0.0), 0});
        return ReadVariable(name, 0);
    }

    // The name's call, or its variable's read, with the arguments that
    // follow it, from the "(".
    [[gnu::noinline]] Value ParseCall(NameRef name, const tokens::BuiltinEntry* builtin) {
        Arguments<kMode> arguments{0, Known(0.0), 0};
        ReadArguments(name, arguments);
        if (EvalErrorPending()) return Known(0.0);
        if (builtin != nullptr) return CallBuiltin(*builtin, name, arguments);
        return ReadVariable(name, arguments.count);
    }

    // A built-in's call run at once, from the "(".  Its one argument, the
    // common case, has its cell only accounted by the heap: the cell would
    // be released as soon as the function, which takes no other block, had
    // its value.
    [[gnu::noinline]] Value CallAtOnce(const tokens::BuiltinEntry& builtin, NameRef name) requires kAtOnce {
        if (!AdvanceAndTellIfMore()) return Fail(kErrorMissingParenthesis);
        Value value = ParseArgumentAtOnce();
        if (EvalErrorPending()) return value;
        if (!At(')')) return CallOnArgumentsAtOnce(builtin, name, value);
        Advance();
        double result = CallOnOneArgument(builtin, value.value);
        if (EvalErrorPending()) PlaceAt(NameStart(name));
        return Known(result);
    }

    // The first argument of a built-in's call run at once.  A short decimal
    // alone, with or without a sign, that the ")" follows at once is read
    // without a level of its own, as the expression level would read it: a
    // call on a number is the common one.
    [[gnu::always_inline]] inline Value ParseArgumentAtOnce() requires kAtOnce {
        // One comparison for the signs, the point and the digits, which lie
        // from "+" to "9" with only "," and "/" among them.
        bool may_be_number = !Exhausted() && static_cast<unsigned char>(Current() - '+') <= '9' - '+';
        return may_be_number ? ParseNumberArgumentAtOnce() : ParseExpression();
    }

    // Out of line, not to widen CallAtOnce's frame.
    [[gnu::noinline]] Value ParseNumberArgumentAtOnce() requires kAtOnce {
        const char* sign = next_;
        const char* digits = *sign == '-' || *sign == '+' ? sign + 1 : sign;
        real::ShortDecimal decimal = real::ScanShortDecimal(digits, end_);
        if (decimal.end == nullptr || decimal.end == end_ || *decimal.end != ')') return ParseExpression();
        next_ = decimal.end;
        double value = real::ShortDecimalDouble(decimal.significand, decimal.places);
        return Known(*sign == '-' ? 0.0 - value : value);  // a zero stays +0
    }

    // The same with more arguments than one, or a list not closed, from the
    // first argument's value on: the arguments read as ParseCall reads them.
    // Out of line, for its frame to stay out of CallAtOnce's.
    [[gnu::noinline]] Value CallOnArgumentsAtOnce(const tokens::BuiltinEntry& builtin, const NameRef& name,
                                                  Value first) requires kAtOnce {
        Arguments<kMode> arguments{0, Known(0.0), 0};
        ReadArgumentsFrom(first, name, arguments);
        if (EvalErrorPending()) return Known(0.0);
        return CallBuiltin(builtin, name, arguments);
    }

    // ---- The levels --------------------------------------------------------
    // The term and factor levels are in line in the expression level, so
    // that a level of nesting, past a "(" or into an argument list, costs
    // one frame of ParseExpression (and one of ParseCall for an
    // argument list).

    // factor = "(" expression ")" | number | identifier
    [[gnu::always_inline]] inline Value ParseFactor() {
        if (Exhausted()) return Fail(kErrorExpectedFactor);
        char c = Current();
        if (c == '(') {
            Advance();
            Value value = ParseExpression();
            if (EvalErrorPending()) return value;
            return Accept(')') ? value : Fail(kErrorMissingParenthesis);
        }
        if (base::IsDecimalDigit(c) || c == '.') return ParseNumber();
        if (IsIdentifierStart(c)) return ParseIdentifier();
        return Fail(kErrorExpectedExpression);
    }

    // term = factor { ( "*" | "/" ) factor }
    // An operation's error is at its operator.
    [[gnu::always_inline]] inline Value ParseTerm() {
        if (Exhausted()) return Fail(kErrorExpectedTerm);
        Value value = ParseFactor();
        if (EvalErrorPending()) return value;
        while (!Exhausted()) {
            const char* op = next_;
            if (*op != '*' && *op != '/') break;
            Advance();
            Value right = ParseFactor();
            if (EvalErrorPending()) break;
            value = Operate(*op == '*' ? StepKind::kMultiply : StepKind::kDivide, value, right, op);
            if (EvalErrorPending()) break;
        }
        return value;
    }

    // expression = [ "+" | "-" ] term { ( "+" | "-" ) term }
    // The sign applies to the first term; a negated zero stays zero.  An
    // operation's error is at its operator.
    Value ParseExpression() noexcept {
        if (Exhausted()) return Fail(kErrorExpectedExpression);
        const char* sign = next_;
        bool negative = Accept('-');
        if (!negative) Accept('+');
        Value value = ParseTerm();
        if (EvalErrorPending()) return value;
        if (negative) {
            if (value.constant) {
                value.value = 0.0 - value.value;  // a zero stays +0
            } else {
                Emit(StepAt(StepKind::kNegate, sign));
            }
        }
        while (!Exhausted()) {
            const char* op = next_;
            if (*op != '+' && *op != '-') break;
            Advance();
            Value right = ParseTerm();
            if (EvalErrorPending()) break;
            value = Operate(*op == '+' ? StepKind::kAdd : StepKind::kSubtract, value, right, op);
            if (EvalErrorPending()) break;
        }
        return value;
    }

    const char* const text_;
    const char* next_;  // the next character
    const char* const end_;  // the text is exhausted when next_ reaches it
    Program* const program_;  // compiling: the program built
    state::Script* const script_;  // at once: the script whose variables are read
};

// The error compiling met, as the program's last word; the record is
// cleared of it.
void KeepFinalError(Program& program) {
    program.fails = true;
    program.final_error = FinalError{eval_error_state.code, eval_error_state.position, eval_error_state.message};
    DropEvalError();
}

}  // namespace

void CompileText(std::string_view text, Program& program) noexcept {
    Parser<Mode::kCompile> parser(text, &program, nullptr);
    Operand<Mode::kCompile> result = parser.Descend();
    if (EvalErrorPending()) return KeepFinalError(program);
    if (result.constant) parser.EmitConstant(result.value);
}

// No run is started: each name is bound where it is met, and the run keeps
// no stack.
bool EvaluateWhileCompiling(state::Script& script, std::string_view text, RealWord& value) noexcept {
    Parser<Mode::kAtOnce> parser(text, nullptr, &script);
    Operand<Mode::kAtOnce> result = parser.Descend();
    if (EvalErrorPending()) {
        AbandonRun();
        return false;
    }
    value = WordOfValue(result.value);
    return true;
}

}  // namespace rivevare::eval
