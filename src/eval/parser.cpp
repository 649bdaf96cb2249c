#include "eval/parser.h"

#include <array>
#include <iterator>
#include <cstring>

#include "eval/eval_error.h"
#include "eval/guarded.h"
#include "frame/limits.h"
#include "frame/object_state.h"
#include "frame/script_database.h"
#include "platform/charset.h"
#include "text/number_text.h"
#include "text/real6_decimal.h"
#include "text/short_text.h"
#include "tokens/keywords.h"
#include "vars/symbol_store.h"
#include "vars/variables.h"

namespace rivevare::eval {
namespace {

constinit EvalScanState scan{};

RealWord ParseExpression() noexcept;

// ---- Reading characters ----------------------------------------------------
// Blanks may stand between any two elements and nowhere else matters, so
// every step that consumes an element or an operator skips the blanks after
// it: between the steps, the next character is never a blank.

bool Exhausted() { return scan.next == scan.end; }
char Current() { return *scan.next; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierStart(char c) { return c == '_' || platform::IsCharAlpha(c); }
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsIdentifierChar(char upper) { return upper == '_' || platform::IsCharAlphaNumeric(upper); }

// Every character as an identifier takes it: upper-cased by the ASCII rule
// when that makes an identifier character, else 0 (which is none).  Made
// once from the platform's classes, to take a name in one load a character.
using NameCharacters = std::array<char, 256>;
const NameCharacters& NameCharacterTable() {
    static const NameCharacters table = [] {
        NameCharacters characters{};
        for (unsigned code = 1; code < characters.size(); ++code) {
            char upper = AsciiUpper(static_cast<char>(code));
            if (IsIdentifierChar(upper)) characters[code] = upper;
        }
        return characters;
    }();
    return table;
}

// Moves to the first character from next on that is not a blank.
void SkipBlanksFrom(const char* next) {
    const char* end = scan.end;
    while (next != end && IsBlank(*next)) ++next;
    scan.next = next;
}

// Consumes the current character.
void Advance() { SkipBlanksFrom(scan.next + 1); }

// Consumes the current character; tells whether any character, a blank
// included, came after it.
bool AdvanceAndTellIfMore() {
    bool more = scan.next + 1 != scan.end;
    Advance();
    return more;
}

// True when the next character is c.
bool At(char c) { return !Exhausted() && Current() == c; }

// True when the next character is c; it is then consumed.
bool Accept(char c) {
    if (!At(c)) return false;
    Advance();
    return true;
}

// ---- Raising errors at their place -----------------------------------------

// Gives the error just raised its place: the character at where, or the end
// of the text + 1.
void PlaceAt(const char* where) {
    PlaceEvalError(static_cast<std::int16_t>(where - scan.text + 1), RV_INPUT_EXPRESSION);
}

void RaiseAt(const char* where, std::string_view detail, std::int16_t code) {
    RaiseEvalError(detail, code);
    PlaceAt(where);
}

// Raises an error without detail at the current character.
RealWord Fail(std::int16_t code) {
    RaiseAt(scan.next, {}, code);
    return text::kZeroWord;
}

// ---- Operands --------------------------------------------------------------

// The end of the number text from start: digits and points, where every
// digit or point may be followed by "E" or "e" and that in turn by "+" or
// "-".
const char* NumberEnd(const char* start) {
    const char* next = start;
    const char* end = scan.end;
    while (next != end && (IsDigit(*next) || *next == '.')) {
        ++next;
        if (next != end && (*next == 'E' || *next == 'e')) {
            ++next;
            if (next != end && (*next == '+' || *next == '-')) ++next;
        }
    }
    return next;
}

// A number text that is not a short decimal, from start: it goes to the
// conversion as written, which judges its form.  Out of line, to keep the
// frame of the levels, which recurs once per nesting, small.
[[gnu::noinline]] RealWord ParseLongNumber(const char* start) {
    const char* end = NumberEnd(start);
    std::string_view number(start, static_cast<std::size_t>(end - start));
    RealWord value;
    if (!ParseReal(number, value)) RaiseAt(start, number, kErrorSyntax);
    SkipBlanksFrom(end);
    return value;
}

// number = ( digit | "." ) { digit | "." }, where every digit or "." may be
//          followed by "E" or "e" and that in turn by "+" or "-".
// Most numbers are short decimals, read in one pass: when their digits end
// at a character that cannot continue a number text, they are the whole of
// it.
[[gnu::always_inline]] inline RealWord ParseNumber() {
    const char* start = scan.next;
    text::ShortDecimal decimal = text::ScanShortDecimal(start, scan.end);
    const char* stop = decimal.end;
    if (stop == nullptr || (stop != scan.end && (*stop == '.' || *stop == 'E' || *stop == 'e'))) {
        return ParseLongNumber(start);
    }
    SkipBlanksFrom(stop);
    return text::ShortDecimalValue(decimal.significand, decimal.places);
}

// Names of up to 7 characters as keys: their bytes, first in the low byte,
// and their length in the top byte.  No name has the key 0.
constexpr std::size_t kLongestKeyedName = 7;

constexpr std::uint64_t NameKey(std::string_view name) {
    if (name.empty() || name.size() > kLongestKeyedName) return 0;
    std::uint64_t key = static_cast<std::uint64_t>(name.size()) << 56;
    for (std::size_t i = 0; i < name.size(); ++i) {
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
    }
    return key;
}

// An identifier as collected: where its characters start in the text, how
// many there are, and whether all of them are ASCII ones, which the
// platform's upper-casing leaves as they are once a to z are upper case:
// the name's first 16 characters, upper-cased by the ASCII rule, are then
// the name as the variables store it.  Its upper-cased text is made only
// where it is wanted, for a search of the variables or an error's detail.
struct CollectedName {
    const char* start;
    std::uint32_t length;
    bool ascii;
};

// The name from the current character on, and its key (NameKey of the
// upper-cased name).
[[gnu::always_inline]] inline CollectedName CollectName(std::uint64_t& key) {
    const char* start = scan.next;
    const char* end = scan.end;
    const char* next = start;
    const NameCharacters& characters = NameCharacterTable();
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
    key = 0;
    if (length >= 1 && length <= kLongestKeyedName) key = last_eight >> (64 - 8 * length) | std::uint64_t{length} << 56;
    return CollectedName{start, length, bits < 0x80};
}

// The name upper-cased by the ASCII rule into the names' copy, at the place
// it has in the text.
std::string_view NameText(CollectedName name) {
    char* copy = scan.names + (name.start - scan.text);
    const NameCharacters& characters = NameCharacterTable();
    for (std::uint32_t i = 0; i < name.length; ++i) copy[i] = characters[static_cast<unsigned char>(name.start[i])];
    return std::string_view(copy, name.length);
}

// arguments = "(" expression { "," expression } ")", from the "(", pushed
// onto scan.arguments.  In line, in ParseIdentifier's frame.  The list goes
// on after "(" and "," while any character follows, so blanks alone there
// are a missing expression (13), not a missing ")" (7).  An argument that
// finds no room is the function's error, at its name.
[[gnu::always_inline]] inline void ReadArguments(CollectedName name) {
    bool closed = false;
    bool more = AdvanceAndTellIfMore();
    while (!closed && more) {
        RealWord value = ParseExpression();
        if (EvalErrorPending()) return;
        if (!PushArgument(scan.arguments, value)) return PlaceAt(name.start);
        if (Exhausted()) break;
        if (Accept(')')) {
            closed = true;
        } else if (Current() == ',') {
            more = AdvanceAndTellIfMore();
        } else {
            RaiseAt(scan.next, NameText(name), kErrorExpectedComma);
            return;
        }
    }
    if (!closed) Fail(kErrorMissingParenthesis);
}

// The built-in names in a table of 16 slots, each in the slot its key's
// hash gives: a multiplier that gives the nine names nine slots is chosen
// when the library is compiled.  A slot holds a key and its function's
// number; an empty slot the key 0, which no name has, and the number 0.
struct BuiltinSlot {
    std::uint64_t key;
    int number;
};
constexpr int kBuiltinSlotBits = 4;

constexpr std::size_t BuiltinSlotOf(std::uint64_t key, std::uint64_t multiplier) {
    return static_cast<std::size_t>((key * multiplier) >> (64 - kBuiltinSlotBits));
}

constexpr bool SpreadsBuiltins(std::uint64_t multiplier) {
    bool taken[1 << kBuiltinSlotBits] = {};
    for (std::string_view name : tokens::kBuiltinNames) {
        std::size_t slot = BuiltinSlotOf(NameKey(name), multiplier);
        if (taken[slot]) return false;
        taken[slot] = true;
    }
    return true;
}

constexpr std::uint64_t kBuiltinMultiplier = [] {
    std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    while (!SpreadsBuiltins(multiplier)) multiplier += 2;
    return multiplier;
}();

constexpr auto kBuiltinSlots = [] {
    std::array<BuiltinSlot, 1 << kBuiltinSlotBits> slots{};
    int number = 1;
    for (std::string_view name : tokens::kBuiltinNames) {
        slots[BuiltinSlotOf(NameKey(name), kBuiltinMultiplier)] = BuiltinSlot{NameKey(name), number++};
    }
    return slots;
}();
static_assert([] {
    for (std::string_view name : tokens::kBuiltinNames) {
        if (NameKey(name) == 0) return false;
    }
    return true;
}());

// The number (1 to 9) of the built-in function whose name has the key, or 0.
int BuiltinNumber(std::uint64_t key) {
    const BuiltinSlot& slot = kBuiltinSlots[BuiltinSlotOf(key, kBuiltinMultiplier)];
    return slot.key == key ? slot.number : 0;
}

// The store's nodes of names found before.  A node keeps its name, type,
// kind and value block (a new value is written into the block) until its
// store releases it, which raises the store's count of releases; the working
// store is another one as soon as the working state is replaced or reset,
// which raises the working generation.  Neither 64-bit counter ever comes
// back to a value it had, so the nodes found stay right while both are as
// they were.  Adding a node leaves them right too: a name is held once.
struct NodeOfName {
    std::uint64_t key;  // NameKey of the name
    const vars::SymbolNode* node;
};
struct KnownNodes {
    NodeOfName nodes[8];
    std::size_t count;
    std::uint64_t generation;
    std::uint64_t node_releases;
};
constinit KnownNodes known{};

// Forgets every node when the store may have lost some.
void CheckKnownNodes() {
    std::uint64_t generation = frame::WorkingGeneration();
    std::uint64_t node_releases = vars::NodeReleases();
    if (known.generation == generation && known.node_releases == node_releases) return;
    known.count = 0;
    known.generation = generation;
    known.node_releases = node_releases;
}

const vars::SymbolNode* FindKnown(std::uint64_t key) {
    for (std::size_t i = 0; i < known.count; ++i) {
        if (known.nodes[i].key == key) return known.nodes[i].node;
    }
    return nullptr;
}

void Know(std::uint64_t key, const vars::SymbolNode* node) {
    if (key == 0 || known.count == std::size(known.nodes)) return;
    known.nodes[known.count++] = NodeOfName{key, node};
}

// The node the store holds for name, or nullptr: FindVariable gives
// InSymbolStore exactly when the store holds the name, whatever the
// variable table holds.
const vars::SymbolNode* StoreNode(CollectedName name, std::uint64_t key) {
    if (const vars::SymbolNode* node = key != 0 ? FindKnown(key) : nullptr) return node;
    vars::SymbolStore& store = Working().Symbols;
    std::string_view text = NameText(name);
    const vars::SymbolNode* node =
        name.ascii ? vars::FindStored(store, Cut(text, kMaxNameLength)) : vars::Find(store, text);
    if (node != nullptr) Know(key, node);
    return node;
}

RealWord ReadStoreValue(std::uint8_t type, const std::uint8_t* block) {
    if (type == vars::kStoreReal) return Loaded(block);
    auto bits = static_cast<std::uint32_t>(block[0]) | static_cast<std::uint32_t>(block[1]) << 8 |
                static_cast<std::uint32_t>(block[2]) << 16 | static_cast<std::uint32_t>(block[3]) << 24;
    return text::WordFromInt32(static_cast<std::int32_t>(bits));
}

// Raises an error about a name; the caller places it.
RealWord FailName(std::string_view detail, std::int16_t code) {
    RaiseEvalError(detail, code);
    return text::kZeroWord;
}

// A name that is not a built-in function: a numeric variable of the store.
// A name the store does not hold is looked up in the variable table: a name
// in neither means nothing, one in the table alone is of the wrong type.
// Out of line, not to widen ParseIdentifier's frame, which recurs.
[[gnu::noinline]] RealWord ReadVariable(CollectedName name, std::uint64_t key, const ArgumentCell* arguments) {
    const vars::SymbolNode* node = StoreNode(name, key);
    if (node == nullptr) {
        std::string_view text = NameText(name);
        std::int16_t index =
            name.ascii ? vars::FindStoredVariable(Cut(text, kMaxNameLength)) : vars::FindVariable(text);
        if (index != -1) return FailName({}, kErrorTypeMismatch);
        return FailName(text, kErrorUnknownIdentifier);
    }
    std::uint8_t type = node->ValueType;
    if (type != vars::kStoreInteger && type != vars::kStoreReal) return FailName({}, kErrorTypeMismatch);
    if (node->Kind == vars::kKindVariable && arguments != nullptr) {
        return FailName({}, kErrorParametersNotAllowed);
    }
    return ReadStoreValue(type, node->Value);
}

// identifier = start { character } [ "(" arguments ]
// A built-in name is called, with no arguments when no list follows;
// any other name is read as a variable; either one's error is at the name.
// The argument cells are released whatever happened.  The cells of this identifier's list are the stack
// scan.arguments, that of an enclosing one is put aside meanwhile: so no
// local of this frame, which recurs once per nesting, has its address taken.
[[gnu::noinline]] RealWord ParseIdentifier() {
    std::uint64_t key = 0;
    CollectedName collected = CollectName(key);
    ArgumentCell* enclosing = scan.arguments;
    scan.arguments = nullptr;
    if (At('(')) ReadArguments(collected);
    RealWord value = text::kZeroWord;
    if (!EvalErrorPending()) {
        // A built-in name is the upper-cased name itself.
        int number = BuiltinNumber(key);
        value = number != 0 ? ApplyBuiltin(number, scan.arguments, tokens::kBuiltinNames[number - 1])
                            : ReadVariable(collected, key, scan.arguments);
        if (EvalErrorPending()) PlaceAt(collected.start);
    }
    if (scan.arguments != nullptr) ReleaseArguments(scan.arguments);
    scan.arguments = enclosing;
    return EvalErrorPending() ? text::kZeroWord : value;
}

// ---- The levels ------------------------------------------------------------
// The term and factor levels are in line in the expression level, so that
// a level of nesting, past a "(" or into an argument list, costs one frame
// of ParseExpression (and one of ParseIdentifier for an argument list).

// factor = "(" expression ")" | number | identifier
[[gnu::always_inline]] inline RealWord ParseFactor() {
    if (Exhausted()) return Fail(kErrorExpectedFactor);
    char c = Current();
    if (c == '(') {
        Advance();
        RealWord value = ParseExpression();
        if (EvalErrorPending()) return value;
        return Accept(')') ? value : Fail(kErrorMissingParenthesis);
    }
    if (IsDigit(c) || c == '.') return ParseNumber();
    if (IsIdentifierStart(c)) return ParseIdentifier();
    return Fail(kErrorExpectedExpression);
}

// term = factor { ( "*" | "/" ) factor }
// An operation's error is at its operator.
[[gnu::always_inline]] inline RealWord ParseTerm() {
    if (Exhausted()) return Fail(kErrorExpectedTerm);
    RealWord value = ParseFactor();
    if (EvalErrorPending()) return value;
    while (!Exhausted()) {
        const char* op = scan.next;
        if (*op != '*' && *op != '/') break;
        Advance();
        RealWord right = ParseFactor();
        if (EvalErrorPending()) break;
        value = *op == '*' ? GuardedMultiply(value, right) : GuardedDivide(value, right);
        if (EvalErrorPending()) {
            PlaceAt(op);
            break;
        }
    }
    return value;
}

// expression = [ "+" | "-" ] term { ( "+" | "-" ) term }
// The sign applies to the first term; a negated zero stays zero.  An
// operation's error is at its operator.
RealWord ParseExpression() noexcept {
    if (Exhausted()) return Fail(kErrorExpectedExpression);
    bool negative = Accept('-');
    if (!negative) Accept('+');
    RealWord value = ParseTerm();
    if (EvalErrorPending()) return value;
    if (negative) value = Negate(value);
    while (!Exhausted()) {
        const char* op = scan.next;
        if (*op != '+' && *op != '-') break;
        Advance();
        RealWord right = ParseTerm();
        if (EvalErrorPending()) break;
        value = *op == '+' ? GuardedAdd(value, right) : GuardedSubtract(value, right);
        if (EvalErrorPending()) {
            PlaceAt(op);
            break;
        }
    }
    return value;
}

}  // namespace

// An equals sign anywhere refuses the text with error 19, whatever else is
// wrong with it.  No element of an expression can hold one, so a text that
// parses holds none: the search is made only after a failure, whose error
// it then replaces.  Nothing else of a failed evaluation can be seen.
bool EvaluateText(std::string_view text, RealWord& value) noexcept {
    DropEvalError();
    value = text::kZeroWord;
    std::size_t length = Cut(text, kMaxExpressionLength).size();
    if (length == 0) return true;
    scan.text = text.data();
    scan.end = scan.text + length;
    scan.arguments = nullptr;
    CheckKnownNodes();
    SkipBlanksFrom(scan.text);

    RealWord result = ParseExpression();
    if (!EvalErrorPending()) {
        if (Exhausted()) {
            value = result;
            return true;
        }
        Fail(kErrorTrailingCharacters);
    }
    if (const void* equals = std::memchr(scan.text, '=', length)) {
        RaiseAt(static_cast<const char*>(equals), {}, kErrorEquate);
    }
    return false;
}

}  // namespace rivevare::eval
