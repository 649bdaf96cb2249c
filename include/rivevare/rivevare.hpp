/*
 * rivevare.hpp - a header-only C++ layer over the C interface of librivevare.
 *
 * Every function here is one call of rivevare.h with C++ types around it:
 * texts come in as std::string_view (a NUL inside a view ends the text, as it
 * would for the C call) and go out as std::string; codes stay the library's
 * own numbers, documented in rivevare.h, and have enum class names here
 * (VarType, EvalCode, ...; to_code gives the number).  Nothing here adds
 * behaviour: no caching, no checks of its own, no exceptions but
 * std::bad_alloc from the strings.  Works from C++17 on.  Link with the
 * library as for the C header (rivevare::rivevare, or -lrivevare).
 *
 *     rivevare::ScriptObject object;             // this thread's script object
 *     rivevare::add_keyword("PRINT", 100);
 *     for (const rivevare::Token& token : rivevare::tokens("PRINT 1+2"))
 *         std::cout << token.code << ' ' << token.text << '\n';
 *     rivevare::Evaluation sum = rivevare::evaluate("1+2");
 *     std::cout << (sum.ok() ? sum.value : sum.message) << '\n';
 */
#ifndef RIVEVARE_HPP
#define RIVEVARE_HPP

#include <rivevare/rivevare.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rivevare {

namespace detail {

// A NUL-terminated copy of a view, for the text parameters of the C calls.
class CText {
public:
    explicit CText(std::string_view text) : text_(text) {}
    const char* c_str() const noexcept { return text_.c_str(); }
    std::size_t size() const noexcept { return text_.size(); }

private:
    std::string text_;
};

inline std::string ToString(const ShortText& text) {
    return std::string(text.chars, text.length);
}

// The keyword file calls take their file name as a ShortText: at most 255
// characters of the view are passed.
inline ShortText ToShortText(std::string_view text) noexcept {
    ShortText result{};
    std::size_t length = std::min<std::size_t>(text.size(), sizeof result.chars);
    result.length = static_cast<uint8_t>(length);
    std::memcpy(result.chars, text.data(), length);
    return result;
}

// The buffer that the word calls copy into: a word of a line is never longer
// than the line, and no word is longer than 32767 characters.
inline std::string WordBuffer(std::size_t line_length) {
    return std::string(std::min<std::size_t>(line_length, 32767) + 1, '\0');
}

inline std::string TakeCString(std::string& buffer) {
    buffer.resize(std::strlen(buffer.c_str()));
    return std::move(buffer);
}

}  // namespace detail

// ---- Named codes -------------------------------------------------------------
// The codes of rivevare.h as scoped enumerations.

enum class VarType : int16_t {
    text0 = RV_TYPE_TEXT0,
    text = RV_TYPE_TEXT,
    integer = RV_TYPE_INTEGER,
    real = RV_TYPE_REAL,
    procedure = RV_TYPE_PROCEDURE,
    function = RV_TYPE_FUNCTION,
    label = RV_TYPE_LABEL,
};

enum class VarCode : int16_t {
    table_full = RV_VAR_TABLE_FULL,
    not_known = RV_VAR_NOT_KNOWN,
    bad_character = RV_VAR_BAD_CHARACTER,
    name_in_use = RV_VAR_NAME_IN_USE,
    name_too_long = RV_VAR_NAME_TOO_LONG,
    bad_type = RV_VAR_BAD_TYPE,
    bad_number = RV_VAR_BAD_NUMBER,
    value_too_long = RV_VAR_VALUE_TOO_LONG,
};

enum class KeywordCode : int16_t {
    table_full = RV_KEYWORD_TABLE_FULL,
    no_token = RV_KEYWORD_NO_TOKEN,
    bad_name = RV_KEYWORD_BAD_NAME,
    name_taken = RV_KEYWORD_NAME_TAKEN,
    name_too_long = RV_KEYWORD_NAME_TOO_LONG,
    token_too_low = RV_KEYWORD_TOKEN_TOO_LOW,
    file_failed = RV_KEYWORD_FILE_FAILED,
};

// The operator tokens, 1..25.
enum class Operator : int16_t {
    plus = RV_OP_PLUS, minus = RV_OP_MINUS, star = RV_OP_STAR, slash = RV_OP_SLASH,
    quote = RV_OP_QUOTE, apostrophe = RV_OP_APOSTROPHE, semicolon = RV_OP_SEMICOLON,
    colon = RV_OP_COLON, lbracket = RV_OP_LBRACKET, rbracket = RV_OP_RBRACKET,
    lbrace = RV_OP_LBRACE, rbrace = RV_OP_RBRACE, lparen = RV_OP_LPAREN, rparen = RV_OP_RPAREN,
    exclamation = RV_OP_EXCLAMATION, at = RV_OP_AT, hash = RV_OP_HASH, dollar = RV_OP_DOLLAR,
    percent = RV_OP_PERCENT, caret = RV_OP_CARET, ampersand = RV_OP_AMPERSAND,
    equals = RV_OP_EQUALS, less = RV_OP_LESS, greater = RV_OP_GREATER, comma = RV_OP_COMMA,
};

// The built-in functions' tokens, 32..40, and the first free keyword token.
enum class Builtin : int16_t {
    abs = RV_TOKEN_ABS, arctan = RV_TOKEN_ARCTAN, cos = RV_TOKEN_COS, exp = RV_TOKEN_EXP,
    ln = RV_TOKEN_LN, pi = RV_TOKEN_PI, sin = RV_TOKEN_SIN, sqr = RV_TOKEN_SQR, sqrt = RV_TOKEN_SQRT,
};
constexpr int16_t first_keyword_token = RV_TOKEN_FIRST_KEYWORD;

// The classes of NEXTTOKEN's codes below 0.
enum class TokenClass : int16_t {
    past_eof = NT_PAST_EOF,
    no_keywords = NT_NO_KEYWORDS,
    not_a_token = NT_NOT_A_TOKEN,
    no_memory = NT_NO_MEMORY,
    variable = NT_VARIABLE,
    label = NT_LABEL,
    function = NT_FUNCTION,
    procedure = NT_PROCEDURE,
    number = NT_NUMBER,
    string = NT_STRING,
    builtin = NT_BUILTIN,
};

// Every code an evaluation call gives: the errors 1..19, -1, and the
// refusals of evaluate_text and assign.
enum class EvalCode : int16_t {
    ok = RV_EVAL_OK,
    syntax = RV_EVAL_SYNTAX,
    parameter_missing = RV_EVAL_PARAMETER_MISSING,
    parameter_count = RV_EVAL_PARAMETER_COUNT,
    invalid_parameter = RV_EVAL_INVALID_PARAMETER,
    overflow = RV_EVAL_OVERFLOW,
    expected_comma = RV_EVAL_EXPECTED_COMMA,
    missing_parenthesis = RV_EVAL_MISSING_PARENTHESIS,
    type_mismatch = RV_EVAL_TYPE_MISMATCH,
    invalid_identifier = RV_EVAL_INVALID_IDENTIFIER,
    parameters_not_allowed = RV_EVAL_PARAMETERS_NOT_ALLOWED,
    expected_factor = RV_EVAL_EXPECTED_FACTOR,
    expected_term = RV_EVAL_EXPECTED_TERM,
    expected_expression = RV_EVAL_EXPECTED_EXPRESSION,
    divide_by_zero = RV_EVAL_DIVIDE_BY_ZERO,
    out_of_memory = RV_EVAL_OUT_OF_MEMORY,
    trailing_characters = RV_EVAL_TRAILING_CHARACTERS,
    equate_failure = RV_EVAL_EQUATE_FAILURE,
    unknown_identifier = RV_EVAL_UNKNOWN_IDENTIFIER,
    equate = RV_EVAL_EQUATE,
    not_evaluated = RV_EVAL_NOT_EVALUATED,
    composed = RV_EVAL_COMPOSED,
    bad_decimals = RV_BAD_DECIMALS,
    name_too_long = RV_ASSIGN_NAME_TOO_LONG,
    not_known = RV_ASSIGN_NOT_KNOWN,
    not_numeric = RV_ASSIGN_NOT_NUMERIC,
    not_whole = RV_ASSIGN_NOT_WHOLE,
    out_of_range = RV_ASSIGN_OUT_OF_RANGE,
};

// The text that an error's position counts in.
enum class Input : int16_t {
    none = RV_INPUT_NONE,
    expression = RV_INPUT_EXPRESSION,
    left = RV_INPUT_LEFT,
    op = RV_INPUT_OPERATOR,
    right = RV_INPUT_RIGHT,
};

// The library's number of a named code.
template <class Code>
constexpr int16_t to_code(Code code) noexcept {
    return static_cast<int16_t>(code);
}

// ---- Script objects --------------------------------------------------------

// The calling thread's script object: created (CREATESCROBJECT) on
// construction, destroyed (DESTROYSCROBJECT) on destruction.  The library
// keeps one object per thread, so a thread holds one ScriptObject at a time;
// a second one on the same thread would stand for the same slot.
class ScriptObject {
public:
    ScriptObject() noexcept : index_(CREATESCROBJECT()) {}
    ~ScriptObject() { reset(); }

    ScriptObject(const ScriptObject&) = delete;
    ScriptObject& operator=(const ScriptObject&) = delete;
    ScriptObject(ScriptObject&& other) noexcept : index_(std::exchange(other.index_, -1)) {}
    ScriptObject& operator=(ScriptObject&& other) noexcept {
        if (this != &other) {
            reset();
            index_ = std::exchange(other.index_, -1);
        }
        return *this;
    }

    // False when creation was refused (all 17 slots in use, memory short).
    bool valid() const noexcept { return index_ >= 0; }
    explicit operator bool() const noexcept { return valid(); }
    // The slot index that creation gave, or -1.
    int16_t index() const noexcept { return index_; }

    // Destroys the object now; the ScriptObject is then empty.
    void reset() noexcept {
        if (index_ >= 0) DESTROYSCROBJECT(std::exchange(index_, int16_t{-1}));
    }

private:
    int16_t index_;
};

inline bool select(uint16_t task) noexcept { return SELECTSCROBJECT(task) != 0; }
inline int16_t current_handle() noexcept { return GETCURRENTSCRHANDLE(); }
inline std::optional<ScrObjectSlot> peek_slot(int16_t index) noexcept {
    ScrObjectSlot slot;
    if (PEEKSCRIPTDATABASE(index, &slot) < 0) return std::nullopt;
    return slot;
}
inline int32_t symbol_space_used() noexcept { return SYMBOLSPACEUSED(); }
// The unload sequence (WEP): every object destroyed.
inline int16_t unload() noexcept { return WEP(0); }

// ---- Word utilities --------------------------------------------------------

// The next word from pos (PARSESTR); pos moves past it, or becomes -1 and the
// word is empty when none is left.
inline std::string parse_word(int16_t& pos, std::string_view line, std::string_view delimiters) {
    detail::CText c_line(line), c_delimiters(delimiters);
    std::string buffer = detail::WordBuffer(line.size());
    char* dest = buffer.data();
    PARSESTR(&pos, c_line.c_str(), c_delimiters.c_str(), &dest, static_cast<uint16_t>(buffer.size()));
    return detail::TakeCString(buffer);
}

// PARSEUNTIL's text and its result code (see rivevare.h).
struct UntilResult {
    std::string text;
    int16_t result;
};

inline UntilResult parse_until(int16_t& pos, std::string_view line, std::string_view stop_chars) {
    detail::CText c_line(line), c_stops(stop_chars);
    std::string buffer = detail::WordBuffer(line.size());
    char* dest = buffer.data();
    int16_t result = PARSEUNTIL(&pos, c_line.c_str(), c_stops.c_str(), &dest,
                                static_cast<uint16_t>(buffer.size()));
    return {detail::TakeCString(buffer), result};
}

inline int16_t word_count(std::string_view line, std::string_view delimiters) {
    return WORDCOUNT(detail::CText(line).c_str(), detail::CText(delimiters).c_str());
}

// Word number index (from 1), or nullopt where GETWORDAT gives -1.
inline std::optional<std::string> word_at(int16_t index, std::string_view line,
                                          std::string_view delimiters) {
    detail::CText c_line(line), c_delimiters(delimiters);
    std::string buffer = detail::WordBuffer(line.size());
    char* dest = buffer.data();
    if (GETWORDAT(index, c_line.c_str(), c_delimiters.c_str(), &dest,
                  static_cast<uint16_t>(buffer.size())) < 0)
        return std::nullopt;
    return detail::TakeCString(buffer);
}

inline int16_t locate_word(int16_t index, std::string_view line, std::string_view delimiters) {
    return LOCATEWORD(index, detail::CText(line).c_str(), detail::CText(delimiters).c_str());
}

inline std::string pack_spaces(std::string_view text) {
    std::string packed(text);
    char* chars = packed.data();
    PACKSPACES(&chars);
    packed.resize(std::strlen(packed.c_str()));
    return packed;
}

// ---- Variables -------------------------------------------------------------

// The variable types of ADDVARIABLE as plain numbers (VarType names them too).
namespace var_type {
constexpr int16_t text = RV_TYPE_TEXT0;
constexpr int16_t integer = RV_TYPE_INTEGER;
constexpr int16_t real = RV_TYPE_REAL;
constexpr int16_t procedure = RV_TYPE_PROCEDURE;
constexpr int16_t function = RV_TYPE_FUNCTION;
constexpr int16_t label = RV_TYPE_LABEL;
}  // namespace var_type

// A name or a value with its type; a negative type is the refusal code.
struct TypedText {
    std::string text;
    int16_t type;
};

inline int16_t add_variable(std::string_view name, int16_t type, std::string_view value) {
    return ADDVARIABLE(detail::CText(name).c_str(), type, detail::CText(value).c_str());
}
inline int16_t add_variable(std::string_view name, VarType type, std::string_view value) {
    return add_variable(name, to_code(type), value);
}
// The name and type of the variable at place index, from 1 (PEEKVARIABLE).
inline TypedText peek_variable(int16_t index) {
    ShortText name{};
    int16_t type = -1;
    PEEKVARIABLE(&name, index, &type);
    return {detail::ToString(name), type};
}
// The value and type of a variable (GETVARIABLE).
inline TypedText get_variable(std::string_view name) {
    ShortText value{};
    int16_t type = -1;
    GETVARIABLE(&value, detail::CText(name).c_str(), &type);
    return {detail::ToString(value), type};
}
inline int16_t set_variable(std::string_view name, std::string_view value) {
    return SETVARIABLE(detail::CText(name).c_str(), detail::CText(value).c_str());
}
inline void zap_variables() noexcept { ZAPVARIABLES(); }
inline int16_t variable_count() noexcept { return VARIABLECOUNT(); }

// ---- Keywords --------------------------------------------------------------

inline int16_t add_keyword(std::string_view name, int16_t token) {
    return ADDKEYWORD(detail::CText(name).c_str(), token);
}
inline int16_t keyword_count() noexcept { return KEYWORDCOUNT(); }
// The name of keyword n, from 1 (GETKEYWORD).
inline std::string keyword(int16_t n) {
    ShortText name{};
    GETKEYWORD(&name, n);
    return detail::ToString(name);
}
inline int16_t keyword_token(std::string_view name) {
    return GETKEYWORDTOKEN(detail::CText(name).c_str());
}
inline std::string token_keyword(int16_t token) {
    ShortText name{};
    GETTOKENKEYWORD(&name, token);
    return detail::ToString(name);
}
inline void zap_keywords() noexcept { ZAPKEYWORDS(); }

inline int16_t save_keywords(std::string_view file_name) noexcept {
    ShortText name = detail::ToShortText(file_name);
    return SAVEKEYWORDS(&name);
}
inline int16_t load_keywords(std::string_view file_name) noexcept {
    ShortText name = detail::ToShortText(file_name);
    return LOADKEYWORDS(&name);
}

// ---- Tokens ----------------------------------------------------------------

// One token: its text, its code (NT_... or a token number) and the position
// that NEXTTOKEN left after it.
struct Token {
    std::string text;
    int16_t code;
    int16_t pos;
};

inline Token next_token(int16_t& pos, std::string_view line) {
    ShortText text{};
    int16_t code = NT_PAST_EOF;
    NEXTTOKEN(&text, &pos, detail::CText(line).c_str(), &code);
    return {detail::ToString(text), code, pos};
}
inline Token peek_next_token(int16_t pos, std::string_view line) {
    ShortText text{};
    int16_t code = NT_PAST_EOF;
    PEEKNEXTTOKEN(&text, pos, detail::CText(line).c_str(), &code);
    return {detail::ToString(text), code, pos};
}
inline std::string code_string(int16_t code) {
    ShortText name{};
    NT_CODESTRING(&name, code);
    return detail::ToString(name);
}
inline std::string operators() {
    ShortText chars{};
    NT_OPERATORS(&chars);
    return detail::ToString(chars);
}
inline std::string token_delimiters() {
    ShortText chars{};
    DEFTOKENDELIMS(&chars);
    return detail::ToString(chars);
}
inline void set_alpha_mode(bool on) noexcept { SETALPHAMODE(on ? -1 : 0); }

// The tokens of one line, as NEXTTOKEN gives them from a start position up to
// NT_PAST_EOF (which is not part of the range):
//     for (const rivevare::Token& token : rivevare::tokens(line)) ...
// A token that leaves the position where it was (NT_NO_KEYWORDS: the object
// has no keywords) is the last one, since the next call would give it again.
class TokenRange {
public:
    explicit TokenRange(std::string_view line, int16_t pos = 0) : line_(line), start_(pos) {}

    // The end of the range: an iterator equals it once NT_PAST_EOF came.
    struct sentinel {};

    class iterator {
    public:
        using value_type = Token;
        using difference_type = std::ptrdiff_t;
        using reference = const Token&;
        using pointer = const Token*;
        using iterator_category = std::input_iterator_tag;

        iterator() = default;
        reference operator*() const noexcept { return token_; }
        pointer operator->() const noexcept { return &token_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        // All four, since C++17 derives none of them from the others.
        friend bool operator==(const iterator& it, sentinel) noexcept { return it.done_; }
        friend bool operator==(sentinel, const iterator& it) noexcept { return it.done_; }
        friend bool operator!=(const iterator& it, sentinel) noexcept { return !it.done_; }
        friend bool operator!=(sentinel, const iterator& it) noexcept { return !it.done_; }

    private:
        friend class TokenRange;
        iterator(const detail::CText* line, int16_t pos) : line_(line), pos_(pos) { Read(); }

        void Advance() {
            if (token_.pos == before_) {
                done_ = true;
                return;
            }
            Read();
        }
        void Read() {
            ShortText text{};
            int16_t code = NT_PAST_EOF;
            before_ = pos_;
            NEXTTOKEN(&text, &pos_, line_->c_str(), &code);
            token_ = {detail::ToString(text), code, pos_};
            done_ = code == NT_PAST_EOF;
        }

        const detail::CText* line_ = nullptr;
        int16_t pos_ = 0;
        int16_t before_ = 0;
        Token token_{{}, NT_PAST_EOF, -1};
        bool done_ = true;
    };

    iterator begin() const { return iterator(&line_, start_); }
    sentinel end() const noexcept { return {}; }

private:
    detail::CText line_;
    int16_t start_;
};

inline TokenRange tokens(std::string_view line, int16_t pos = 0) { return TokenRange(line, pos); }

// ---- Evaluation ------------------------------------------------------------

// Where the last evaluation failed (rv_eval_error_position and
// rv_eval_error_input): a position from 1 in one of the texts, or 0 and
// Input::none.
struct ErrorPlace {
    int16_t position;
    Input input;
};

inline ErrorPlace error_place() noexcept {
    return {rv_eval_error_position(), static_cast<Input>(rv_eval_error_input())};
}

namespace detail {
// The place of an error whose code is one of the evaluation's own, 1..19;
// the other codes are refusals made before or after evaluating.
inline ErrorPlace PlaceOf(int16_t code) noexcept {
    if (code > 0) return error_place();
    return {0, Input::none};
}
}  // namespace detail

// An EVALEXPRESSION: on success value holds the value text and code is 0; on
// failure message holds the error message, code its code (-1: the
// expression was longer than 255 characters and was not evaluated) and
// place where it was found (none for -1).
struct Evaluation {
    std::string value;
    int16_t code;
    std::string message;
    ErrorPlace place{0, Input::none};
    bool ok() const noexcept { return code == 0; }
};

inline Evaluation evaluate(std::string_view expression) {
    ShortText text{};
    int16_t code = -1;
    EVALEXPRESSION(&text, detail::CText(expression).c_str(), &code);
    if (code == 0) return {detail::ToString(text), code, {}};
    return {{}, code, detail::ToString(text), detail::PlaceOf(code)};
}

// Why an evaluate_text or an assign failed: the code, the message, and where
// the evaluation found the error (position 0 and Input::none for a refusal
// made before or after evaluating).
struct EvalError {
    EvalCode code;
    std::string message;
    int16_t position;
    Input input;
};

namespace detail {
inline EvalError ErrorOf(int16_t code, const ShortText& message) {
    ErrorPlace place = PlaceOf(code);
    return {static_cast<EvalCode>(code), ToString(message), place.position, place.input};
}
}  // namespace detail

// A value written as text (rv_eval_text), or the error.
struct TextValue {
    std::string text;
    std::optional<EvalError> error;
    bool ok() const noexcept { return !error; }
};

// The decimals that ask for the shortest text that reads back exactly.
constexpr int16_t shortest = RV_DECIMALS_SHORTEST;

// The value with decimals digits after the point (0..11), or by default the
// shortest text that reads back to the same 6-byte real.
inline TextValue evaluate_text(std::string_view expression, int16_t decimals = shortest) {
    ShortText text{};
    int16_t code = rv_eval_text(&text, detail::CText(expression).c_str(), decimals);
    if (code == RV_EVAL_OK) return {detail::ToString(text), std::nullopt};
    return {{}, detail::ErrorOf(code, text)};
}

// Evaluates expression into the integer or real variable name, without
// text in between (rv_eval_assign); nullopt when it was assigned.
inline std::optional<EvalError> assign(std::string_view name, std::string_view expression) {
    ShortText text{};
    int16_t code = rv_eval_assign(&text, detail::CText(name).c_str(), detail::CText(expression).c_str());
    if (code == RV_EVAL_OK) return std::nullopt;
    return detail::ErrorOf(code, text);
}

// The pending error (EVALERRORSTRING): its message and code, or "No Error"
// and code 0 when none is pending.  Reading it clears it.
struct ErrorText {
    std::string message;
    int16_t code;
};

inline ErrorText error_string() {
    ShortText message{};
    int16_t code = 0;
    EVALERRORSTRING(&message, &code);
    return {detail::ToString(message), code};
}

// A TESTNUMEXPR: holds is the comparison's outcome when tested is true (error
// is then empty, code 0).  When the comparison was not made, error is the
// reason, read with error_string() as a host must before its next evaluation
// ("No Error", code 0, for texts and operators too long to be looked at),
// and place where it was found, in the left or right text or the operator.
struct Comparison {
    bool holds;
    bool tested;
    ErrorText error;
    ErrorPlace place{0, Input::none};
};

inline Comparison compare(std::string_view left, std::string_view op, std::string_view right) {
    int16_t tested = 0;
    int16_t holds = TESTNUMEXPR(detail::CText(left).c_str(), detail::CText(op).c_str(),
                                detail::CText(right).c_str(), &tested);
    if (tested != 0) return {holds != 0, true, {{}, 0}};
    ErrorText error = error_string();
    ErrorPlace place = error.code != 0 ? error_place() : ErrorPlace{0, Input::none};
    return {false, false, std::move(error), place};
}

}  // namespace rivevare

#endif  // RIVEVARE_HPP
