/* Reading a program's lines. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "basic.h"

static int append_line(Program *program, const char *text, size_t length) {
    char **lines = realloc(program->lines, (size_t)(program->count + 1) * sizeof *lines);
    if (lines == NULL) return -1;
    program->lines = lines;
    lines[program->count] = malloc(length + 1);
    if (lines[program->count] == NULL) return -1;
    memcpy(lines[program->count], text, length);
    lines[program->count][length] = '\0';
    ++program->count;
    return 0;
}

/* One line of the file as read: its first MAX_LINE characters, and how many
 * it has and whether one of them is a NUL (which would end it early for
 * every later reader).  Loading stops at a line that holds a NUL or is too
 * long, so the reading of such a line stops as soon as it is known to be
 * bad: the first NUL, or the first character past MAX_LINE.  A file without
 * end, such as /dev/zero, is refused at once. */
typedef struct Line {
    char text[MAX_LINE + 1];
    size_t length;
    int holds_nul;
} Line;

static void put_char(Line *line, int c) {
    if (line->length < MAX_LINE) line->text[line->length] = (char)c;
    ++line->length;
    if (c == '\0') line->holds_nul = 1;
}

/* Reads the next line without its '\n' and the '\r's just before it (a
 * '\r' elsewhere stays); 0 when the file has no more lines.  The '\r's are
 * held back until a character other than a line end follows them, so that
 * they never count towards the length. */
static int read_line(FILE *file, Line *line) {
    size_t carriage_returns = 0;
    int c, any = 0;
    line->length = 0;
    line->holds_nul = 0;
    while ((c = getc(file)) != EOF) {
        any = 1;
        if (c == '\n') break;
        if (c == '\r') {
            ++carriage_returns;
            continue;
        }
        for (; carriage_returns > 0; --carriage_returns) put_char(line, '\r');
        put_char(line, c);
        if (line->holds_nul || line->length > MAX_LINE) break;
    }
    return any;
}

/* Reads the lines of the file, without their line ends. */
static int read_lines(Program *program, FILE *file) {
    Line line;
    while (read_line(file, &line)) {
        int number = program->count + 1;
        if (line.holds_nul) {
            fprintf(stderr, "line %d: holds a NUL character\n", number);
            return -1;
        }
        if (line.length > MAX_LINE) {
            fprintf(stderr, "line %d: longer than %d characters\n", number, MAX_LINE);
            return -1;
        }
        if (append_line(program, line.text, line.length) != 0) {
            fprintf(stderr, "line %d: out of memory\n", number);
            return -1;
        }
    }
    return ferror(file) ? -1 : 0;
}

int load_program(Program *program, const char *path) {
    FILE *file = fopen(path, "r");
    int status;
    memset(program, 0, sizeof *program);
    if (file == NULL) {
        fprintf(stderr, "%s: %s\n", path, strerror(errno));
        return -1;
    }
    status = read_lines(program, file);
    if (status != 0 && ferror(file)) fprintf(stderr, "%s: %s\n", path, strerror(errno));
    fclose(file);
    return status == 0 ? compile_program(program) : status;
}

void free_program(Program *program) {
    int i;
    for (i = 0; i < program->count; ++i) free(program->lines[i]);
    free(program->lines);
    free(program->statements);
    pool_free(&program->pool);
    memset(program, 0, sizeof *program);
}
