// The C++ layer: each wrapper hands its arguments to the C call and brings the
// results back as the C call gave them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <rivevare/rivevare.hpp>
#include <string>
#include <vector>

namespace {

using rivevare::Token;

// A view that is not NUL-terminated where it ends: the wrapper must copy it.
std::string_view Unterminated(const std::string& text, std::size_t length) {
    // Nothing is copied here: the view points into text, so the string has to outlive it, which is
    // why the callers keep theirs in named variables. A length beyond the end is cut to the text's
    // size by substr.
    return std::string_view(text).substr(0, length);
}

// Follows slot 0 through the object's life, so the test counts on that slot being free when it
// starts.
TEST(CppHeader, ScriptObjectIsCreatedAndDestroyedWithItsScope) {
    {
        rivevare::ScriptObject object;
        ASSERT_TRUE(object.valid());
        EXPECT_EQ(object.index(), 0);
        std::optional<ScrObjectSlot> slot = rivevare::peek_slot(0);
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->InUse, 1);
        EXPECT_EQ(rivevare::current_handle(), static_cast<int16_t>(slot->Task));

        // The move hands slot 0 over and leaves the source invalid. Both variables end with this
        // block, yet only moved still has a slot to give back.
        rivevare::ScriptObject moved(std::move(object));
        EXPECT_FALSE(object.valid());
        EXPECT_EQ(moved.index(), 0);
    }
    // A released slot can still be peeked and merely reads as not in use, while an index such as
    // 17 gives an empty optional.
    EXPECT_EQ(rivevare::peek_slot(0)->InUse, 0);
    EXPECT_FALSE(rivevare::peek_slot(17).has_value());
    EXPECT_EQ(rivevare::current_handle(), -1);
}

TEST(CppHeader, ResetDestroysOnceAndMoveAssignmentDestroysTheOldObject) {
    rivevare::ScriptObject object;
    object.reset();
    EXPECT_FALSE(object.valid());
    EXPECT_EQ(rivevare::peek_slot(0)->InUse, 0);
    // The temporary dies at the end of this statement. Had the assignment left it owning the slot,
    // its destructor would release the slot and InUse would read 0 below.
    object = rivevare::ScriptObject();
    EXPECT_TRUE(object.valid());
    EXPECT_EQ(rivevare::peek_slot(0)->InUse, 1);
}

// Each token's pos counts the characters consumed up to its end, not its start: LET ends at 3, X
// at 5, = at 7 and 3.5 at 11.
TEST(CppHeader, TokenRangeWalksALineUpToPastEof) {
    rivevare::ScriptObject object;
    ASSERT_EQ(rivevare::add_keyword("LET", 101), 0);
    ASSERT_EQ(rivevare::add_variable("X", rivevare::var_type::integer, "0"), 0);
    std::string line = "LET X = 3.5 and more";
    std::vector<Token> tokens;
    // The first 11 characters are "LET X = 3.5". Reading past the view would add tokens for "and
    // more" and break the count of four.
    for (const Token& token : rivevare::tokens(Unterminated(line, 11))) tokens.push_back(token);
    // Has to stop the test on a wrong count, since the loop below indexes expected by the number
    // of tokens found.
    ASSERT_EQ(tokens.size(), 4u);
    const Token expected[] = {{"LET", 101, 3}, {"X", NT_VARIABLE, 5}, {"=", 22, 7}, {"3.5", NT_NUMBER, 11}};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].text, expected[i].text) << i;
        EXPECT_EQ(tokens[i].code, expected[i].code) << i;
        EXPECT_EQ(tokens[i].pos, expected[i].pos) << i;
    }
    EXPECT_TRUE(rivevare::tokens("").begin() == rivevare::tokens("").end());
}

// With an empty keyword table the line is not split at all: four words give the single code
// NT_NO_KEYWORDS, and the range has to end there.
TEST(CppHeader, TokenRangeWithoutKeywordsEndsAfterOneToken) {
    rivevare::ScriptObject object;
    std::vector<int16_t> codes;
    for (const Token& token : rivevare::tokens("LET X = 1")) codes.push_back(token.code);
    EXPECT_EQ(codes, std::vector<int16_t>{NT_NO_KEYWORDS});
}

TEST(CppHeader, NextTokenAndPeekMoveThePositionAsTheCallsDo) {
    rivevare::ScriptObject object;
    ASSERT_EQ(rivevare::add_keyword("PRINT", 100), 0);
    int16_t pos = 0;
    // Peeking leaves pos at 0, so the next call still returns the first word. The lower-case word
    // matches the keyword, and its text comes back as the line spells it.
    EXPECT_EQ(rivevare::peek_next_token(pos, "print \"a b\";").code, 100);
    EXPECT_EQ(rivevare::next_token(pos, "print \"a b\";").text, "print");
    Token string = rivevare::next_token(pos, "print \"a b\";");
    EXPECT_EQ(string.text, "a b");
    EXPECT_EQ(string.code, NT_STRING);
    // The string's text lacks its quotes, but the position counts them: 5 for print, 1 for the
    // space, 5 for the quoted part. The semicolon is still unread.
    EXPECT_EQ(pos, 11);
    EXPECT_EQ(rivevare::code_string(NT_VARIABLE), "VARIABLE");
    EXPECT_EQ(rivevare::operators().size(), 25u);
    EXPECT_EQ(rivevare::token_delimiters().size(), 32u);
}

// A result fills either value or message and leaves the other empty; ok() tells which.
TEST(CppHeader, EvaluationCarriesValueOrMessageAndCode) {
    rivevare::ScriptObject object;
    rivevare::Evaluation five = rivevare::evaluate("2.5*2");
    EXPECT_TRUE(five.ok());
    EXPECT_EQ(five.value, "5");
    EXPECT_EQ(five.message, "");

    rivevare::Evaluation divide = rivevare::evaluate("1/0");
    EXPECT_FALSE(divide.ok());
    EXPECT_EQ(divide.code, 14);
    EXPECT_EQ(divide.message, "Divide by Zero");
    EXPECT_EQ(divide.value, "");

    // 256 digits are refused with code -1 rather than shortened to a number that fits.
    EXPECT_EQ(rivevare::evaluate(std::string(256, '1')).code, -1);
    std::string sum = "1+2+junk";
    // Only "1+2" lies inside the view; reading on would bring in "+junk".
    EXPECT_EQ(rivevare::evaluate(Unterminated(sum, 3)).value, "3");
}

TEST(CppHeader, ComparisonReadsThePendingReasonWhenNotTested) {
    rivevare::ScriptObject object;
    rivevare::Comparison holds = rivevare::compare("1+1", "=", "2");
    EXPECT_TRUE(holds.tested);
    EXPECT_TRUE(holds.holds);
    EXPECT_FALSE(rivevare::compare("1", "<>", "1").holds);

    rivevare::Comparison failed = rivevare::compare("1/0", "!=", "1");
    EXPECT_FALSE(failed.tested);
    EXPECT_EQ(failed.error.code, 14);
    EXPECT_EQ(failed.error.message, "Divide by Zero");
    // The comparison has already fetched the pending reason into its error field, so asking again
    // finds nothing left to report.
    rivevare::ErrorText after = rivevare::error_string();
    EXPECT_EQ(after.message, "No Error");
    EXPECT_EQ(after.code, 0);
}

// The position carries from one call to the next. The double space yields no empty word, the
// 300-character word comes back uncut, and running out of words gives an empty string and position
// -1.
TEST(CppHeader, WordCallsCopyWholeWords) {
    rivevare::ScriptObject object;
    std::string line = "alpha  beta " + std::string(300, 'w');
    int16_t pos = 0;
    EXPECT_EQ(rivevare::parse_word(pos, line, " "), "alpha");
    EXPECT_EQ(rivevare::parse_word(pos, line, " "), "beta");
    EXPECT_EQ(rivevare::parse_word(pos, line, " "), std::string(300, 'w'));
    EXPECT_EQ(rivevare::parse_word(pos, line, " "), "");
    EXPECT_EQ(pos, -1);

    EXPECT_EQ(rivevare::word_count("alpha beta", " "), 2);
    EXPECT_EQ(rivevare::word_at(2, "alpha beta", " "), "beta");
    EXPECT_FALSE(rivevare::word_at(3, "alpha beta", " ").has_value());
    // Word numbers and the returned place both count from 1: alpha fills 1 to 5, the space is 6,
    // beta starts at 7.
    EXPECT_EQ(rivevare::locate_word(2, "alpha beta", " "), 7);
    // Runs of spaces and tabs shrink to one space, at both ends too; nothing is trimmed away.
    EXPECT_EQ(rivevare::pack_spaces("  a \t b  "), " a b ");

    pos = 0;
    rivevare::UntilResult key = rivevare::parse_until(pos, "key=value", "=");
    EXPECT_EQ(key.text, "key");
    EXPECT_EQ(key.result, 2);
    // The position stops after the three characters of key, so the delimiter is not yet consumed.
    EXPECT_EQ(pos, 3);
}

TEST(CppHeader, VariablesAndKeywordsRoundTrip) {
    rivevare::ScriptObject object;
    EXPECT_EQ(rivevare::add_variable("title", rivevare::var_type::text, "a b c"), 0);
    EXPECT_EQ(rivevare::add_variable("r", rivevare::var_type::real, "12.5"), 0);
    // Names match in either case, and the call answers with the variable's type. The text is read
    // as a number, so 1e3 comes back as 1000.
    EXPECT_EQ(rivevare::set_variable("R", "1e3"), rivevare::var_type::real);
    rivevare::TypedText r = rivevare::get_variable("r");
    EXPECT_EQ(r.text, "1000");
    EXPECT_EQ(r.type, rivevare::var_type::real);
    EXPECT_EQ(rivevare::get_variable("nothing").type, -1);
    EXPECT_EQ(rivevare::variable_count(), 2);
    rivevare::TypedText first = rivevare::peek_variable(1);
    EXPECT_EQ(first.text, "TITLE");
    EXPECT_EQ(first.type, rivevare::var_type::text);
    rivevare::zap_variables();
    EXPECT_EQ(rivevare::variable_count(), 0);

    // Adding returns an index from 0, whereas keyword() below counts from 1.
    EXPECT_EQ(rivevare::add_keyword("print", 300), 0);
    EXPECT_EQ(rivevare::keyword_count(), 1);
    EXPECT_EQ(rivevare::keyword(1), "PRINT");
    EXPECT_EQ(rivevare::keyword_token("PRINT"), 300);
    EXPECT_EQ(rivevare::token_keyword(300), "PRINT");

    // Must be a writable array, because mkstemp puts the generated name in place of the X
    // characters.
    char path[] = "/tmp/rivevare_hpp_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(rivevare::save_keywords(path), 0);
    // Emptying the table first proves that the keyword found afterwards came from the file.
    rivevare::zap_keywords();
    EXPECT_EQ(rivevare::keyword_count(), 0);
    EXPECT_EQ(rivevare::load_keywords(path), 0);
    EXPECT_EQ(rivevare::keyword(1), "PRINT");
    std::remove(path);
}

TEST(CppHeader, NamedCodesAreTheLibrarysNumbers) {
    rivevare::ScriptObject object;
    EXPECT_EQ(rivevare::add_variable("I", rivevare::VarType::integer, "1"), 0);
    // A taken name is refused even with another type, and the first variable keeps its own.
    EXPECT_EQ(rivevare::add_variable("I", rivevare::VarType::real, "1"), rivevare::to_code(rivevare::VarCode::name_in_use));
    EXPECT_EQ(rivevare::get_variable("I").type, rivevare::to_code(rivevare::VarType::integer));
    EXPECT_EQ(rivevare::keyword_token("("), rivevare::to_code(rivevare::Operator::lparen));
    EXPECT_EQ(rivevare::keyword_token("SQRT"), rivevare::to_code(rivevare::Builtin::sqrt));
    EXPECT_EQ(rivevare::add_keyword("LOW", 31), rivevare::to_code(rivevare::KeywordCode::token_too_low));
    // Index 0 also shows that the refused LOW took up no record. The table must not be empty for
    // the next_token call below, which would otherwise report NT_NO_KEYWORDS.
    EXPECT_EQ(rivevare::add_keyword("FIRST", rivevare::first_keyword_token), 0);
    int16_t pos = 0;
    // next_token gives the class shared by built-in functions, while keyword_token above gives the
    // function's own code.
    EXPECT_EQ(rivevare::next_token(pos, "SIN").code, rivevare::to_code(rivevare::TokenClass::builtin));
    EXPECT_EQ(rivevare::evaluate("1/0").code, rivevare::to_code(rivevare::EvalCode::divide_by_zero));
}

// Positions count from 1. The unfinished "2*(3+" has five characters and fails at 6, just past its
// end; 0 means the error has no place in the text.
TEST(CppHeader, ErrorsCarryTheirPlace) {
    rivevare::ScriptObject object;
    rivevare::Evaluation failed = rivevare::evaluate("2*(3+");
    EXPECT_EQ(failed.place.position, 6);
    EXPECT_EQ(failed.place.input, rivevare::Input::expression);
    EXPECT_EQ(rivevare::evaluate(std::string(256, '1')).place.position, 0);
    EXPECT_EQ(rivevare::evaluate("1").place.input, rivevare::Input::none);

    rivevare::Comparison right = rivevare::compare("1", "<", "1 2");
    EXPECT_EQ(right.error.code, 16);
    // In "1 2" the stray second number is the third character, and input names the operand it
    // stands in.
    EXPECT_EQ(right.place.position, 3);
    EXPECT_EQ(right.place.input, rivevare::Input::right);
    rivevare::Comparison op = rivevare::compare("1", "=>", "2");
    EXPECT_EQ(op.place.input, rivevare::Input::op);
    EXPECT_EQ(rivevare::compare("1", "=", "1").place.input, rivevare::Input::none);

    rivevare::TextValue text = rivevare::evaluate_text("  foo");
    // Stops the test here if no error came back, because the lines below dereference it.
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error->code, rivevare::EvalCode::unknown_identifier);
    EXPECT_EQ(text.error->message, "Identifier is invalid for Variable or Function [FOO]");
    EXPECT_EQ(text.error->position, 3);
    EXPECT_EQ(text.error->input, rivevare::Input::expression);
}

// Without a count, evaluate_text gives the digits the value needs. A count fixes the decimals,
// padding 0.25 to 0.250 for 3 and giving 0 for 0; 12 is refused.
TEST(CppHeader, ValuesAtFullPrecision) {
    rivevare::ScriptObject object;
    EXPECT_EQ(rivevare::evaluate_text("1/4").text, "0.25");
    EXPECT_EQ(rivevare::evaluate_text("1/4", 0).text, "0");
    EXPECT_EQ(rivevare::evaluate_text("1/4", 3).text, "0.250");
    EXPECT_EQ(rivevare::evaluate_text("1", 12).error->code, rivevare::EvalCode::bad_decimals);
    EXPECT_EQ(rivevare::evaluate_text("1", 12).error->position, 0);

    ASSERT_EQ(rivevare::add_variable("X", rivevare::VarType::real, "0"), 0);
    ASSERT_EQ(rivevare::add_variable("N", rivevare::VarType::integer, "0"), 0);
    // An empty optional means success. X keeps the unrounded third, so X*3 gives exactly 1; a
    // stored 0.333 would give 0.999.
    EXPECT_FALSE(rivevare::assign("x", "1/3").has_value());
    EXPECT_EQ(rivevare::evaluate("X*3").value, "1");
    std::optional<rivevare::EvalError> not_whole = rivevare::assign("N", "X");
    ASSERT_TRUE(not_whole.has_value());
    EXPECT_EQ(not_whole->code, rivevare::EvalCode::not_whole);
    // The expression X itself evaluated well and only its value does not fit an integer variable,
    // so no input is blamed.
    EXPECT_EQ(not_whole->input, rivevare::Input::none);
    // Assigning never creates a variable: Z was not added, so it is reported as not known.
    EXPECT_EQ(rivevare::assign("Z", "1")->code, rivevare::EvalCode::not_known);
    std::optional<rivevare::EvalError> divide = rivevare::assign("N", "1/0");
    EXPECT_EQ(divide->code, rivevare::EvalCode::divide_by_zero);
    EXPECT_EQ(divide->message, "Divide by Zero");
    // When the expression itself fails, its own error comes through with its place, here the slash
    // as second character.
    EXPECT_EQ(divide->position, 2);
}

}  // namespace
