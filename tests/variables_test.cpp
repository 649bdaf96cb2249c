// The variable calls through the C interface: codes and their order, text
// and numeric values, listing, and several tasks.
#include <gtest/gtest.h>

#include <string>

#include "base/heap.h"
#include "objects/script_database.h"
#include "rivevare/rivevare.h"
#include "support/task_thread.h"
#include "vars/symbol_store.h"
#include "vars/variables.h"

namespace rivevare {
namespace {

// Exercises the variable calls on the loaded script object, where types 2 and 3 go to the symbol
// store as numbers and the other accepted types go to a table of 128 entries. ADDVARIABLE gives
// the table index, or 0 for a number, and a negative code when it refuses. Get looks a variable up
// by name and Peek by its place in the listing, table first; both return text and type together.
// The fixture creates a new object before each of its tests, while the last test gives two tasks
// an object each.
struct Variable {
    std::string value;
    int16_t type;
};

Variable Get(const char* name) {
    ShortText text;
    // 99 is not a type used here, so seeing it in a result would mean that the call left the type
    // unwritten.
    int16_t type = 99;
    GETVARIABLE(&text, name, &type);
    return {std::string(text.chars, text.length), type};
}

// Here the text is the variable's name, not its value, so Peek(1).value compares with a name.
Variable Peek(int16_t index) {
    ShortText text;
    int16_t type = 99;
    PEEKVARIABLE(&text, index, &type);
    return {std::string(text.chars, text.length), type};
}

class VariablesTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp makes the framework skip the test body, so no test runs without
    // its object.
    void SetUp() override { ASSERT_EQ(CREATESCROBJECT(), 0); }
};

TEST_F(VariablesTest, AddGivesTableIndicesOrZeroForNumbers) {
    EXPECT_EQ(ADDVARIABLE("first", 0, "one"), 0);
    EXPECT_EQ(ADDVARIABLE("second", 1, "two"), 1);
    EXPECT_EQ(ADDVARIABLE("count", 2, "42"), 0);
    EXPECT_EQ(ADDVARIABLE("ratio", 3, "12.5"), 0);
    // Index 2 and not 4: the two numbers before it took no table entry. They still count below, 3
    // in the table and 2 in the store.
    EXPECT_EQ(ADDVARIABLE("proc", 4, "100"), 2);
    EXPECT_EQ(VARIABLECOUNT(), 5);
    EXPECT_EQ(SYMBOLSPACEUSED(), 39 + 41);
}

TEST_F(VariablesTest, AddRefusesWithTheFirstFaultInOrder) {
    const std::string long_name(17, 'A');
    const std::string max_name(16, 'A');
    ASSERT_EQ(ADDVARIABLE("TAKEN", 0, ""), 0);
    ASSERT_EQ(ADDVARIABLE("NUMBER", 2, "1"), 0);
    struct Case {
        std::string name;
        int16_t type;
        std::string value;
        int16_t expected;
    };
    // Codes: -5 type, -2 character in the name, -4 name length, -3 name taken, -7 value length, -6
    // not a number, -1 not added. Rows with two faults fix which test comes first. For -254 the 16
    // bits are 0xFF02, whose low byte is 2, so the value is still tested as an integer before the
    // add is refused.
    const Case cases[] = {
        {"T7", 7, "", -5},
        {"T", 32767, "", -5},
        {"A B", 0, "", -2},
        {"A B" + long_name, 0, "", -2},  // a blank before the length
        {long_name, 7, "", -5},          // the type before the length
        {long_name, 0, "", -4},
        {"taken", 0, "", -3},
        {"Number", 3, "1", -3},
        {"A+B", 0, "", -2},
        {"A,B", 0, "", -2},
        {"A=", 0, "", -2},
        {"\"Q", 0, "", -2},
        {"I", 2, "x", -6},
        {"I", 2, "", -6},
        {"I", 2, "1 ", -6},
        {"I", 2, "1.5", -6},
        {"R", 3, "1,5", -6},
        {"S", 0, std::string(256, 'v'), -7},
        {"I", 2, std::string(256, '1'), -7},  // the length before the number
        {"NEG", -254, "5", -1},               // low 8 bits say integer: nothing added
        {"NEG", -254, "x", -6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ADDVARIABLE(c.name.c_str(), c.type, c.value.c_str()), c.expected)
            << '"' << c.name << "\" type " << c.type;
    }
    EXPECT_EQ(VARIABLECOUNT(), 2);
    EXPECT_EQ(Get("NEG").type, -1);
}

TEST_F(VariablesTest, AcceptedNamesAndValues) {
    const std::string max_name(16, 'Z');
    EXPECT_EQ(ADDVARIABLE(max_name.c_str(), 0, std::string(255, 'v').c_str()), 0);
    EXPECT_EQ(ADDVARIABLE("A\tB", 0, ""), 1);
    EXPECT_EQ(ADDVARIABLE("_x.y", 0, ""), 2);
    EXPECT_EQ(ADDVARIABLE("9lives", 0, ""), 3);
    EXPECT_EQ(ADDVARIABLE("minus", -1, "m"), 4);
    // Here -1 is the type the variable was added with, the same number Get gives for an unknown
    // name; index 4 above shows that it was stored.
    EXPECT_EQ(Get("MINUS").type, -1);
    EXPECT_EQ(Get(max_name.c_str()).value.size(), 255u);
    EXPECT_EQ(Get("a\tb").type, 0);
}

TEST_F(VariablesTest, NumericValuesReadBackAsText) {
    struct Case {
        const char* name;
        int16_t type;
        const char* value;
        const char* text;
    };
    // Numbers are stored in binary and written out anew, so the text read back may differ: 1e3
    // becomes 1000, and $FFFFFFFF fills all 32 bits and reads as -1. Leading blanks are accepted,
    // whereas a trailing one is refused with -6.
    const Case cases[] = {
        {"R1", 3, "12.5", "12.5"},        {"R2", 3, "100", "100"},
        {"R3", 3, "1e3", "1000"},         {"R4", 3, "  -0.5", "-0.5"},
        {"I1", 2, "42", "42"},            {"I2", 2, "$ff", "255"},
        {"I3", 2, "-2147483648", "-2147483648"}, {"I4", 2, "$FFFFFFFF", "-1"},
        {"I5", 2, "  7", "7"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ADDVARIABLE(c.name, c.type, c.value), 0) << c.name;
        Variable v = Get(c.name);
        EXPECT_EQ(v.value, c.text) << c.name;
        EXPECT_EQ(v.type, c.type) << c.name;
    }
}

TEST_F(VariablesTest, GetOfUnknownAndOverlongNames) {
    ADDVARIABLE("abcdefghijklmnop", 0, "sixteen");
    Variable unknown = Get("nobody");
    EXPECT_EQ(unknown.value, "");
    EXPECT_EQ(unknown.type, -1);
    // The first 16 characters match the variable above, yet the C interface refuses the longer
    // name before any match can count.
    Variable overlong = Get("abcdefghijklmnopq");
    EXPECT_EQ(overlong.value, "");
    EXPECT_EQ(overlong.type, -4);
    EXPECT_EQ(SETVARIABLE("abcdefghijklmnopq", "x"), -4);
    // Inside the library a longer name finds the variable of its first 16.
    EXPECT_EQ(vars::FindVariable(objects::LoadedScript(), "ABCDEFGHIJKLMNOPQRSTU"), 0);
}

TEST_F(VariablesTest, SetGivesTheTypeOrRefuses) {
    ADDVARIABLE("LBL", 6, "10");
    ADDVARIABLE("TXT", 0, "a");
    ADDVARIABLE("I", 2, "1");
    ADDVARIABLE("R", 3, "1");
    // Success gives the variable's type, so 0 is a success for TXT, and only negative results are
    // refusals.
    EXPECT_EQ(SETVARIABLE("lbl", "20"), 6);
    EXPECT_EQ(Get("LBL").value, "20");
    EXPECT_EQ(SETVARIABLE("TXT", "b c"), 0);
    EXPECT_EQ(Get("TXT").value, "b c");
    EXPECT_EQ(SETVARIABLE("I", "-70000"), 2);
    EXPECT_EQ(Get("I").value, "-70000");
    EXPECT_EQ(SETVARIABLE("I", "1.5"), -6);
    // The refused text left the earlier value in place.
    EXPECT_EQ(Get("I").value, "-70000");
    EXPECT_EQ(SETVARIABLE("R", "2.25"), 3);
    EXPECT_EQ(Get("R").value, "2.25");
    EXPECT_EQ(SETVARIABLE("R", "x"), -6);
    EXPECT_EQ(SETVARIABLE("TXT", std::string(256, 'v').c_str()), -7);
    EXPECT_EQ(SETVARIABLE("NOBODY", "1"), -1);
    EXPECT_EQ(SETVARIABLE(nullptr, "1"), -1);
}

TEST_F(VariablesTest, ListingGivesTheTableThenTheStore) {
    ADDVARIABLE("ONE", 0, "1");
    ADDVARIABLE("real", 3, "2");
    ADDVARIABLE("two", 6, "3");
    EXPECT_EQ(VARIABLECOUNT(), 3);
    struct Case {
        int16_t index;
        const char* name;
        int16_t type;
    };
    // Places count from 1. REAL was added second but comes third, because every table entry is
    // listed before the store.
    const Case cases[] = {{1, "ONE", 0}, {2, "TWO", 6}, {3, "REAL", 3},
                          {0, "", -1},   {4, "", -1},   {-1, "", -1}};
    for (const Case& c : cases) {
        Variable v = Peek(c.index);
        EXPECT_EQ(v.value, c.name) << c.index;
        EXPECT_EQ(v.type, c.type) << c.index;
    }
}

TEST_F(VariablesTest, TheTableHolds128AndThenRefusesEveryType) {
    for (int i = 0; i < 128; ++i) {
        ASSERT_EQ(ADDVARIABLE(("V" + std::to_string(i)).c_str(), 0, ""), i);
    }
    EXPECT_EQ(ADDVARIABLE("MORE", 0, ""), -1);
    // The store is empty, yet a full table refuses a number too. The invalid type 7 below gives -1
    // and not -5, so the room test comes before the type test.
    EXPECT_EQ(ADDVARIABLE("MORE", 2, "1"), -1);
    EXPECT_EQ(ADDVARIABLE("MORE", 7, "1"), -1);
    EXPECT_EQ(VARIABLECOUNT(), 128);
}

// VARIABLECOUNT is signed 16-bit: table and store together stop at 32767,
// so that every count stays exact and the zap still reaches every node.
TEST_F(VariablesTest, TableAndStoreTogetherHoldAtMost32767) {
    // Taken after the fixture has created its object, so the comparison after the zap covers only
    // what the variables allocated.
    const std::size_t blocks = base::HeapLiveBlocks();
    ASSERT_EQ(ADDVARIABLE("V0", 2, "7"), 0);
    ASSERT_EQ(ADDVARIABLE("TEXT", 0, "t"), 0);
    // 32765 reals join the integer and the text: 32765 + 2 = 32767.
    for (int i = 2; i < 32767; ++i) {
        ASSERT_EQ(ADDVARIABLE(("V" + std::to_string(i)).c_str(), 3, "1.5"), 0) << i;
    }
    EXPECT_EQ(VARIABLECOUNT(), 32767);
    EXPECT_EQ(ADDVARIABLE("MORE", 2, "1"), -1);
    EXPECT_EQ(ADDVARIABLE("MORE", 3, "1"), -1);
    EXPECT_EQ(ADDVARIABLE("MORE", 0, "x"), -1);
    EXPECT_EQ(ADDVARIABLE("V0", 2, "1"), -1);  // a full set hides every other fault
    EXPECT_EQ(VARIABLECOUNT(), 32767);
    EXPECT_EQ(Get("MORE").type, -1);
    EXPECT_EQ(Get("V0").value, "7");
    EXPECT_EQ(Get("V32766").value, "1.5");
    // One table entry comes first, so place 32767 is store node 32766, the last one added.
    EXPECT_EQ(Peek(32767).value, "V32766");
    ZAPVARIABLES();
    EXPECT_EQ(VARIABLECOUNT(), 0);
    EXPECT_EQ(base::HeapLiveBlocks(), blocks);
    EXPECT_EQ(ADDVARIABLE("V0", 2, "8"), 0);
}

TEST_F(VariablesTest, ZapEmptiesBothButKeepsTheByteCount) {
    ADDVARIABLE("T", 0, "x");
    ADDVARIABLE("I", 2, "1");
    ADDVARIABLE("R", 3, "1");
    ZAPVARIABLES();
    EXPECT_EQ(VARIABLECOUNT(), 0);
    EXPECT_EQ(Get("T").type, -1);
    EXPECT_EQ(Get("I").type, -1);
    // 39 for the integer and 41 for the real; the table's text adds nothing to this count.
    EXPECT_EQ(SYMBOLSPACEUSED(), 80);
    EXPECT_EQ(ADDVARIABLE("T", 0, "y"), 0);
}

TEST_F(VariablesTest, EmptyNames) {
    EXPECT_EQ(ADDVARIABLE("", 0, "text"), 0);
    EXPECT_EQ(Get("").value, "text");
    // The table does find an empty name, so a second one is a duplicate there, unlike in the store
    // below.
    EXPECT_EQ(ADDVARIABLE("", 0, "again"), -3);
    ZAPVARIABLES();
    EXPECT_EQ(ADDVARIABLE(nullptr, 2, "5"), 0);
    EXPECT_EQ(ADDVARIABLE("", 2, "6"), 0);  // the store never finds an empty name
    EXPECT_EQ(VARIABLECOUNT(), 2);
    EXPECT_EQ(Get("").type, -1);
    // The listing goes by place and so still reaches a nameless number.
    EXPECT_EQ(Peek(2).type, 2);
}

TEST_F(VariablesTest, NullValuesAreEmptyTexts) {
    EXPECT_EQ(ADDVARIABLE("T", 0, nullptr), 0);
    EXPECT_EQ(Get("T").value, "");
    EXPECT_EQ(SETVARIABLE("T", "x"), 0);
    EXPECT_EQ(SETVARIABLE("T", nullptr), 0);
    EXPECT_EQ(Get("T").value, "");
    // An empty text is no number, so the null value is refused here.
    EXPECT_EQ(ADDVARIABLE("I", 2, nullptr), -6);
}

TEST_F(VariablesTest, ShortMemoryAddsNoNumberAndSaysSo) {
    // Ten bytes are too few for either number, which need 39 and 41.
    base::HeapSetBudget(base::HeapBytesInUse() + 10);
    EXPECT_EQ(ADDVARIABLE("I", 2, "1"), -1);
    EXPECT_EQ(ADDVARIABLE("R", 3, "1"), -1);
    EXPECT_EQ(ADDVARIABLE("T", 0, "text"), 0);  // the table needs no memory
    base::HeapResetKnobs();
    EXPECT_EQ(VARIABLECOUNT(), 1);
    EXPECT_EQ(Get("I").type, -1);
    EXPECT_EQ(SYMBOLSPACEUSED(), 0);
    EXPECT_EQ(ADDVARIABLE("I", 2, "1"), 0);
}

TEST(VariablesTasksTest, EachTaskHasItsOwnVariablesAndPeekDoesNotSelect) {
    testing::TaskThread first, second;
    first.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("MINE", 0, "first");
    });
    second.Run([] {
        CREATESCROBJECT();
        ADDVARIABLE("YOURS", 2, "2");
        ADDVARIABLE("MORE", 2, "3");
    });
    // Repeated rounds make the two objects take turns as the loaded one, so each must come back
    // intact after the other was in use.
    for (int round = 0; round < 3; ++round) {
        first.Run([] {
            EXPECT_EQ(VARIABLECOUNT(), 1);
            EXPECT_EQ(Get("MINE").value, "first");
            EXPECT_EQ(Get("YOURS").type, -1);
        });
        second.Run([] {
            EXPECT_EQ(VARIABLECOUNT(), 2);
            EXPECT_EQ(Get("YOURS").value, "2");
        });
    }
    // The last selecting call was the second task's: the first lists its
    // variables until it selects its own object again.
    first.Run([] {
        EXPECT_EQ(Peek(1).value, "YOURS");
        // Called only for its effect: it selects the calling task's object, which Peek does not
        // do.
        VARIABLECOUNT();
        EXPECT_EQ(Peek(1).value, "MINE");
    });
}

}  // namespace
}  // namespace rivevare
