/* A host as a user of the installed package builds it: C99, the installed
 * header only.  Prints what one evaluation gives and the library's version. */
#include <stdio.h>

#include <rivevare/rivevare.h>

int main(void) {
    ShortText result;
    int16_t code = -1;
    int16_t object = CREATESCROBJECT();
    if (object < 0) return 1;
    EVALEXPRESSION(&result, "2.5*2 + SQRT(16)", &code);
    printf("%d %.*s %s\n", code, result.length, result.chars, rv_version());
    DESTROYSCROBJECT(object);
    return code == 0 ? 0 : 1;
}
