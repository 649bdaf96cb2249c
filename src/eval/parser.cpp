#include "eval/parser.h"

#include <array>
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

bool Exhausted() { return scan.next == scan.end; }
char Current() { return *scan.next; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(char c) { return c == '_' || platform::IsCharAlpha(c); }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsIdentifierChar(char upper) { return upper == '_' || platform::IsCharAlphaNumeric(upper); }

// True when the next character is c; it is then consumed.
bool Accept(char c) {
    if (Exhausted() || Current() != c) return false;
    ++scan.next;
    return true;
}

Value Fail(std::int16_t code) {
    RaiseEvalError({}, code);
    return kZeroValue;
}

void SkipBlanks() {
    char* next = scan.next;
    while (next != scan.end && IsBlank(*next)) ++next;
    scan.next = next;
}

// ---- Operands --------------------------------------------------------------

// The end of the number text from start: digits and points, where every
// digit or point may be followed by "E" or "e" and that in turn by "+" or
// "-".  The form is judged by the conversion, which sees the text as written.
char* NumberEnd(char* start) {
    char* next = start;
    char* end = scan.end;
    while (next != end && (IsDigit(*next) || *next == '.')) {
        ++next;
        if (next != end && (*next == 'E' || *next == 'e')) {
            ++next;
            if (next != end && (*next == '+' || *next == '-')) ++next;
        }
    }
    return next;
}

// number = ( digit | "." ) { digit | "." }, where every digit or "." may be
//          followed by "E" or "e" and that in turn by "+" or "-".
// Most numbers are short decimals, read in one pass: when their digits end
// at a character that cannot continue a number text, they are the whole of
// it.  Any other number text goes to the conversion as written.
// The operands are kept out of line so that the frames of the levels, which
// recur once per nesting, stay small.
[[gnu::noinline]] Value ParseNumber() {
    char* start = scan.next;
    text::RealWord value;
    const char* stop = text::ReadShortDecimal(start, scan.end, value);
    if (stop != nullptr && (stop == scan.end || (*stop != '.' && *stop != 'E' && *stop != 'e'))) {
        scan.next = start + (stop - start);
        return ValueOf(value);
    }
    scan.next = NumberEnd(start);
    std::string_view number(start, static_cast<std::size_t>(scan.next - start));
    if (!ParseReal(number, value)) RaiseEvalError(number, kErrorSyntax);
    return ValueOf(value);
}

// The identifier's characters from the current one, upper-cased in place by
// the ASCII rule.  stored tells whether the platform's upper-casing leaves
// them as they are, which makes the name's first 16 characters the name as
// the variables store it.
std::string_view CollectName(bool& stored) {
    char* start = scan.next;
    char* next = start;
    stored = true;
    for (; next != scan.end; ++next) {
        char upper = AsciiUpper(*next);
        if (!IsIdentifierChar(upper)) break;
        *next = upper;
        stored = stored && platform::AnsiUpper(upper) == upper;
    }
    scan.next = next;
    return std::string_view(start, static_cast<std::size_t>(next - start));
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

// The built-in names as keys: their bytes, first in the low byte, and their
// length in the top byte.  Every one has 2 to 6 characters.
constexpr std::size_t kLongestBuiltin = 6;

constexpr std::uint64_t NameKey(std::string_view name) {
    std::uint64_t key = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    }
    return key;
}

constexpr auto kBuiltinKeys = [] {
    std::array<std::uint64_t, tokens::kBuiltinNames.size()> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = NameKey(tokens::kBuiltinNames[i]);
    return keys;
}();

// The number (1 to 9) of the built-in function name is, or 0.
int BuiltinNumber(std::string_view name) {
    if (name.size() > kLongestBuiltin) return 0;
    std::uint64_t key = NameKey(name);
    for (std::size_t i = 0; i < kBuiltinKeys.size(); ++i) {
        if (key == kBuiltinKeys[i]) return static_cast<int>(i) + 1;
    }
    return 0;
}

Value ReadStoreValue(std::uint8_t type, const std::uint8_t* block) {
    if (type == vars::kStoreReal) return Loaded(block);
    auto bits = static_cast<std::uint32_t>(block[0]) | static_cast<std::uint32_t>(block[1]) << 8 |
                static_cast<std::uint32_t>(block[2]) << 16 | static_cast<std::uint32_t>(block[3]) << 24;
    return ValueOf(text::WordFromInt32(static_cast<std::int32_t>(bits)));
}

// A name that is not a built-in function: a numeric variable of the store.
// A name found in the store is in the store's cache, which gives its type,
// its kind and its value block without a further search.
Value ReadVariable(std::string_view name, bool stored, const ArgumentCell* arguments) {
    std::int16_t index =
        stored ? vars::FindStoredVariable(Cut(name, kMaxNameLength)) : vars::FindVariable(name);
    if (index == -1) {
        RaiseEvalError(name, kErrorUnknownIdentifier);
        return kZeroValue;
    }
    if (index != kInSymbolStore) return Fail(kErrorTypeMismatch);
    const vars::SymbolNode& found = Working().Symbols.FoundCopy;
    std::uint8_t type = found.ValueType;
    if (type != vars::kStoreInteger && type != vars::kStoreReal) return Fail(kErrorTypeMismatch);
    if (found.Kind == vars::kKindVariable && arguments != nullptr) return Fail(kErrorParametersNotAllowed);
    return ReadStoreValue(type, found.Value);
}

// identifier = start { character } [ "(" arguments ]
// A built-in name is called, with no arguments when no list follows;
// any other name is read as a variable.  The argument cells are released
// whatever happened.
[[gnu::noinline]] Value ParseIdentifier() {
    bool stored = true;
    std::string_view name = CollectName(stored);
    ArgumentCell* arguments = nullptr;
    SkipBlanks();
    if (Accept('(')) ReadArguments(name, arguments);
    Value value = kZeroValue;
    if (!EvalErrorPending()) {
        int number = BuiltinNumber(name);
        value = number != 0 ? CallBuiltin(number, arguments, name) : ReadVariable(name, stored, arguments);
    }
    if (arguments != nullptr) ReleaseArguments(arguments);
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
        ++scan.next;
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
        ++scan.next;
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
        ++scan.next;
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
bool EvaluateText(std::string_view text, text::RealWord& value) noexcept {
    DropEvalError();
    value = text::kZeroWord;
    std::size_t length = Cut(text, kMaxExpressionLength).size();
    if (length == 0) return true;
    std::memmove(scan.text, text.data(), length);
    scan.next = scan.text;
    scan.end = scan.text + length;

    Value result = ParseExpression();
    if (!EvalErrorPending()) {
        SkipBlanks();
        if (Exhausted()) {
            value = WordOf(result);
            return true;
        }
        RaiseEvalError({}, kErrorTrailingCharacters);
    }
    if (std::memchr(scan.text, '=', length) != nullptr) RaiseEvalError({}, kErrorEquate);
    return false;
}

}  // namespace rivevare::eval
