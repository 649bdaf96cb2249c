/* basic SCRIPT.bas - runs a BASIC program with librivevare (see basic.h). */
#include <errno.h>
#include <stdio.h>
#include <string.h>

#include "basic.h"

/* Whether all that the program printed reached the standard output; else
 * says why.  A full disk or a closed descriptor is found when the last of
 * the output is flushed, and on some file systems only when the descriptor
 * is closed.  A closed standard output that nothing was written to is no
 * failure. */
static int output_written(void) {
    int failed = ferror(stdout);
    errno = 0;
    if (fflush(stdout) != 0 || (fclose(stdout) != 0 && errno != EBADF)) failed = 1;
    if (failed && errno != 0)
        fprintf(stderr, "basic: write error: %s\n", strerror(errno));
    else if (failed)
        fprintf(stderr, "basic: write error\n");
    return !failed;
}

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
    if (!output_written()) status = 1;
    return status;
}
