#include "eval/parser.h"

#include <cstring>

#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "frame/limits.h"
#include "frame/object_state.h"
#include "platform/charset.h"
#include "text/number_text.h"
#include "text/short_text.h"
#include "tokens/keywords.h"
#include "vars/symbol_store.h"
#include "vars/variables.h"

namespace rivevare::eval {
namespace {

constinit EvalScanState scan{};

Value ParseExpression() noexcept;

// ---- Reading characters ----------------------------------------------------

bool Exhausted() { return scan.position >= scan.length; }
char Current() { return scan.text.chars[scan.position]; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(char c) { return c == '_' || platform::IsCharAlpha(c); }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsIdentifierChar(char upper) { return upper == '_' || platform::IsCharAlphaNumeric(upper); }

// True when the next character is c; it is then consumed.
bool Accept(char c) {
    if (Exhausted() || Current() != c) return false;
    ++scan.position;
    return true;
}

std::string_view Since(std::uint16_t start) {
    return std::string_view(scan.text.chars + start, scan.position - start);
}

Value Fail(std::int16_t code) {
    RaiseEvalError({}, code);
    return kZeroValue;
}

void SkipBlanks() {
    while (!Exhausted() && IsBlank(Current())) ++scan.position;
}

// ---- Operands --------------------------------------------------------------

// number = ( digit | "." ) { digit | "." }, where every digit or "." may be
//          followed by "E" or "e" and that in turn by "+" or "-".
// The form is judged by the conversion, which sees the text as written.
// The operands are kept out of line so that the frames of the levels, which
// recur once per nesting, stay small.
[[gnu::noinline]] Value ParseNumber() {
    std::uint16_t start = scan.position;
    while (!Exhausted() && (IsDigit(Current()) || Current() == '.')) {
        ++scan.position;
        if (Accept('E') || Accept('e')) {
            if (!Accept('+')) Accept('-');
        }
    }
    text::RealWord value;
    if (!ParseReal(Since(start), value)) RaiseEvalError(Since(start), kErrorSyntax);
    return ValueOf(value);
}

// The identifier's characters, upper-cased in place by the ASCII rule.
std::string_view CollectName() {
    std::uint16_t start = scan.position;
    while (!Exhausted()) {
        char upper = AsciiUpper(Current());
        if (!IsIdentifierChar(upper)) break;
        scan.text.chars[scan.position++] = upper;
    }
    return Since(start);
}

// arguments = expression { "," expression } ")", after the "(".
void ReadArguments(std::string_view name, ArgumentCell*& arguments) {
    bool closed = false;
    while (!closed && !Exhausted()) {
        Value value = ParseExpression();
        if (EvalErrorPending() || !PushArgument(arguments, value)) return;
        SkipBlanks();
        if (Exhausted()) break;
        if (Accept(')')) {
            closed = true;
        } else if (!Accept(',')) {
            RaiseEvalError(name, kErrorExpectedComma);
            return;
        }
    }
    if (!closed) RaiseEvalError({}, kErrorMissingParenthesis);
}

Value ReadStoreValue(std::uint8_t type) {
    const std::uint8_t* block = vars::FoundValue(Working().Symbols);
    if (type == vars::kStoreReal) {
        Real6 value;
        std::memcpy(value.bytes, block, sizeof value.bytes);
        return Loaded(value);
    }
    auto bits = static_cast<std::uint32_t>(block[0]) | static_cast<std::uint32_t>(block[1]) << 8 |
                static_cast<std::uint32_t>(block[2]) << 16 | static_cast<std::uint32_t>(block[3]) << 24;
    return ValueOf(text::WordFromInt32(static_cast<std::int32_t>(bits)));
}

// A name that is not a built-in function: a numeric variable of the store.
// The store's cache, filled by the lookup, answers the type, the kind and
// the value block without a further search.
Value ReadVariable(std::string_view name, const ArgumentCell* arguments) {
    std::int16_t index = vars::FindVariable(name);
    if (index == -1) {
        RaiseEvalError(name, kErrorUnknownIdentifier);
        return kZeroValue;
    }
    if (index != kInSymbolStore) return Fail(kErrorTypeMismatch);
    vars::SymbolStore& store = Working().Symbols;
    std::uint8_t type = vars::ValueTypeOf(store, name);
    if (type != vars::kStoreInteger && type != vars::kStoreReal) return Fail(kErrorTypeMismatch);
    if (vars::KindOf(store, name) == vars::kKindVariable && arguments != nullptr) {
        return Fail(kErrorParametersNotAllowed);
    }
    return ReadStoreValue(type);
}

Value Resolve(std::string_view name, ArgumentCell*& arguments) {
    int number = 1;
    for (std::string_view builtin : tokens::kBuiltinNames) {
        if (name == builtin) return CallBuiltin(number, arguments, name);
        ++number;
    }
    return ReadVariable(name, arguments);
}

// identifier = start { character } [ "(" arguments ]
// A built-in name is called, with no arguments when no list follows;
// any other name is read as a variable.  The argument cells are released
// whatever happened.
[[gnu::noinline]] Value ParseIdentifier() {
    std::string_view name = CollectName();
    ArgumentCell* arguments = nullptr;
    SkipBlanks();
    if (Accept('(')) ReadArguments(name, arguments);
    Value value = kZeroValue;
    if (!EvalErrorPending()) value = Resolve(name, arguments);
    ReleaseArguments(arguments);
    return EvalErrorPending() ? kZeroValue : value;
}

// ---- The levels ------------------------------------------------------------
// Each level reads its first operand itself and leaves the operators after
// it to a function of its own: nesting recurs through the first operands, so
// the frames on that path stay a few words each.

// factor = "(" expression ")" | number | identifier
Value ParseFactor() {
    SkipBlanks();
    if (Exhausted()) return Fail(kErrorExpectedFactor);
    char c = Current();
    if (c == '(') {
        ++scan.position;
        Value value = ParseExpression();
        if (EvalErrorPending()) return value;
        SkipBlanks();
        return Accept(')') ? value : Fail(kErrorMissingParenthesis);
    }
    if (IsDigit(c) || c == '.') return ParseNumber();
    if (IsIdentifierStart(c)) return ParseIdentifier();
    return Fail(kErrorExpectedExpression);
}

// { ( "*" | "/" ) factor }, value being the factors before.
[[gnu::noinline]] Value MoreFactors(Value value) {
    while (!EvalErrorPending()) {
        SkipBlanks();
        if (Exhausted()) break;
        char op = Current();
        if (op != '*' && op != '/') break;
        ++scan.position;
        Value right = ParseFactor();
        if (EvalErrorPending()) break;
        value = op == '*' ? GuardedMultiply(value, right) : GuardedDivide(value, right);
    }
    return value;
}

// term = factor { ( "*" | "/" ) factor }
Value ParseTerm() {
    SkipBlanks();
    if (Exhausted()) return Fail(kErrorExpectedTerm);
    Value value = ParseFactor();
    if (EvalErrorPending()) return value;
    return MoreFactors(value);
}

// { ( "+" | "-" ) term }, value being the terms before.
[[gnu::noinline]] Value MoreTerms(Value value) {
    for (;;) {
        SkipBlanks();
        if (Exhausted()) return value;
        char op = Current();
        if (op != '+' && op != '-') return value;
        ++scan.position;
        Value right = ParseTerm();
        if (EvalErrorPending()) return value;
        value = op == '+' ? GuardedAdd(value, right) : GuardedSubtract(value, right);
        if (EvalErrorPending()) return value;
    }
}

// expression = [ "+" | "-" ] term { ( "+" | "-" ) term }
// The sign applies to the first term; a negated zero stays zero.
Value ParseExpression() noexcept {
    SkipBlanks();
    if (Exhausted()) return Fail(kErrorExpectedExpression);
    bool negative = Accept('-');
    if (!negative) Accept('+');
    Value value = ParseTerm();
    if (EvalErrorPending()) return value;
    if (negative) value = ValueOf(Negate(WordOf(value)));
    return MoreTerms(value);
}

}  // namespace

// An equals sign anywhere refuses the text with error 19, whatever else is
// wrong with it.  No element of an expression can hold one, so a text that
// parses holds none: the search is made only after a failure, whose error
// it then replaces.  Nothing else of a failed evaluation can be seen.
bool EvaluateText(std::string_view text, Real6& value) noexcept {
    DropEvalError();
    value = kRealZero;
    Assign(scan.text, text);
    scan.length = scan.text.length;
    scan.position = 0;
    if (scan.length == 0) return true;

    Value result = ParseExpression();
    if (!EvalErrorPending()) {
        SkipBlanks();
        if (Exhausted()) {
            value = result.real;
            return true;
        }
        RaiseEvalError({}, kErrorTrailingCharacters);
    }
    if (View(scan.text).find('=') != std::string_view::npos) RaiseEvalError({}, kErrorEquate);
    return false;
}

}  // namespace rivevare::eval
