/* basic SCRIPT.bas - runs a BASIC program with librivevare (see basic.h). */
#include <stdio.h>
#include <string.h>

#include "basic.h"

int main(int argc, char **argv) {
    Program program;
    int16_t object;
    int status = 1;
    memset(&program, 0, sizeof program);
    if (argc != 2 || argv[1][0] == '-') {
        fprintf(stderr, "usage: basic SCRIPT.bas\n");
        return 2;
    }
    /* The thread's script object holds the keywords and the variables. */
    object = CREATESCROBJECT();
    if (object < 0) {
        fprintf(stderr, "basic: no script object could be created\n");
        return 1;
    }
    if (define_keywords() != 0)
        fprintf(stderr, "basic: the keywords were refused\n");
    else if (load_program(&program, argv[1]) == 0)
        status = run_program(&program) == 0 ? 0 : 1;
    free_program(&program);
    DESTROYSCROBJECT(object);
    return status;
}
