/* The public header compiled as C99 with -pedantic-errors: the records have
 * the sizes and offsets of the interface, and a call links and runs. */
#include <stddef.h>
#include <stdio.h>

#include <rivevare/rivevare.h>

/* The first failed check ends main with 1, so a later check runs only when those before it held.
   The do-while wrapper makes a use with its semicolon a single statement. */
#define CHECK(cond)                                             \
    do {                                                        \
        if (!(cond)) {                                          \
            fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                           \
        }                                                       \
    } while (0)

int main(void) {
    ScrObjectSlot slot;
    ShortText text;
    CHECK(sizeof(ShortText) == 256);
    CHECK(offsetof(ShortText, chars) == 1);
    CHECK(sizeof(ScrObjectSlot) == 12);
    CHECK(offsetof(ScrObjectSlot, Memory) == 2);
    CHECK(offsetof(ScrObjectSlot, State) == 4);
    CHECK(offsetof(ScrObjectSlot, Size) == 8);
    CHECK(offsetof(ScrObjectSlot, Loaded) == 10);
    CHECK(offsetof(ScrObjectSlot, InUse) == 11);
    CHECK(CREATESCROBJECT() == 0);
    CHECK(PEEKSCRIPTDATABASE(0, &slot) == 0);
    CHECK(slot.Size == 42509 && slot.InUse == 1 && slot.Loaded == 1);
    CHECK(ADDVARIABLE("X", RV_TYPE_REAL, "0") == 0);
    CHECK(rv_eval_assign(&text, "X", "1/3") == RV_EVAL_OK);
    /* The leading '1' shows that X kept enough of 1/3 for the product to print as 1; a value cut
       short would print as 0.999 and fail. */
    CHECK(rv_eval_text(&text, "X*3", RV_DECIMALS_SHORTEST) == RV_EVAL_OK && text.chars[0] == '1');
    CHECK(rv_eval_text(&text, "1+", 2) == RV_EVAL_EXPECTED_TERM);
    /* The position counts from 1: "1+" has two characters, and the term is missed at 3, just past
       them. */
    CHECK(rv_eval_error_position() == 3 && rv_eval_error_input() == RV_INPUT_EXPRESSION);
    DESTROYSCROBJECT(0);
    return 0;
}
