/* The public header compiled as C99 with -pedantic-errors: the records have
 * the sizes and offsets of the interface, and a call links and runs. */
#include <stddef.h>
#include <stdio.h>

#include <rivevare/rivevare.h>

#define CHECK(cond)                                             \
    do {                                                        \
        if (!(cond)) {                                          \
            fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                           \
        }                                                       \
    } while (0)

int main(void) {
    ScrObjectSlot slot;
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
    DESTROYSCROBJECT(0);
    return 0;
}
