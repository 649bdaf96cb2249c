/* Reading a program's lines. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "basic.h"

static int append_line(Program *program, const char *text) {
    size_t length = strlen(text);
    char **lines = realloc(program->lines, (size_t)(program->count + 1) * sizeof *lines);
    if (lines == NULL) return -1;
    program->lines = lines;
    lines[program->count] = malloc(length + 1);
    if (lines[program->count] == NULL) return -1;
    memcpy(lines[program->count], text, length + 1);
    ++program->count;
    return 0;
}

/* Reads the lines of the file, without their line ends. */
static int read_lines(Program *program, FILE *file) {
    char buffer[MAX_LINE + 2];
    while (fgets(buffer, sizeof buffer, file) != NULL) {
        size_t length = strlen(buffer);
        int complete = length > 0 && buffer[length - 1] == '\n';
        if (complete) buffer[--length] = '\0';
        if (length > 0 && buffer[length - 1] == '\r') buffer[--length] = '\0';
        if (length > MAX_LINE || (!complete && !feof(file))) {
            fprintf(stderr, "line %d: longer than %d characters\n", program->count + 1, MAX_LINE);
            return -1;
        }
        if (append_line(program, buffer) != 0) {
            fprintf(stderr, "line %d: out of memory\n", program->count + 1);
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
