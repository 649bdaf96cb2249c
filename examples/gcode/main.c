/*
 * gcode [--strict] [--svg FILE.svg] FILE.nc - reads a G-code program, prints
 * its moves with absolute coordinates in the program's units and a summary,
 * and draws the toolpath.
 *
 * Errors name the line, the column and the word; the reader reports each
 * and goes on, or with --strict stops at the first.  Exit status: 0 no
 * error, 1 errors were reported or a file could not be used, 2 usage.
 */
#include <errno.h>
#include <string.h>

#include "gcode.h"

/* A keyword that no G-code word can match: the tokenizer classifies nothing
 * while the object has no keyword, and in alpha mode no word of two letters
 * or more is ever read. */
enum { KW_PLACEHOLDER = 1000 };

typedef struct Options {
    int strict;
    const char *svg;
    const char *program;
} Options;

static int read_options(int argc, char **argv, Options *options) {
    int i;
    memset(options, 0, sizeof *options);
    for (i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--strict") == 0)
            options->strict = 1;
        else if (strcmp(argv[i], "--svg") == 0 && i + 1 < argc)
            options->svg = argv[++i];
        else if (argv[i][0] != '-' && options->program == NULL)
            options->program = argv[i];
        else
            return 0;
    }
    return options->program != NULL;
}

/* Reads one line without its end (LF, CR LF or a lone CR) into line
 * (MAX_LINE + 1 bytes); gives its length, MAX_LINE + 1 when it is longer
 * (the rest is left unread), or -1 at the end of the file.  A NUL byte
 * becomes a blank, and *nul the column of the first. */
static long read_line(FILE *file, char *line, int *nul) {
    long length = 0;
    int c;
    *nul = 0;
    while ((c = getc(file)) != EOF && c != '\n') {
        if (c == '\r') {
            c = getc(file);
            if (c != '\n' && c != EOF) ungetc(c, file);
            break;
        }
        if (length == MAX_LINE) {
            ++length;
            break;
        }
        if (c == '\0') {
            if (*nul == 0) *nul = (int)length + 1;
            c = ' ';
        }
        line[length++] = (char)c;
    }
    if (c == EOF && length == 0) return -1;
    line[length <= MAX_LINE ? length : 0] = '\0';
    return length;
}

/* Reads on to the end of a line longer than MAX_LINE, a line's length at a
 * time. */
static void skip_rest_of_line(FILE *file, char *line) {
    int nul;
    while (read_line(file, line, &nul) > MAX_LINE) continue;
}

/* Steps over a UTF-8 byte order mark, which some editors write first.  Only
 * its first byte is read before it is known to be one, since a pipe can take
 * back no more than a byte, and a file cannot be read again from its start. */
static void skip_byte_order_mark(FILE *file) {
    unsigned char rest[2];
    int c = getc(file);
    if (c != 0xef) {
        ungetc(c, file);
        return;
    }
    if (fread(rest, 1, 2, file) != 2 || memcmp(rest, "\xbb\xbf", 2) != 0) rewind(file);
}

/* Creates the reader's script object; gives its index, or -1. */
static int16_t start_library(void) {
    int16_t object = CREATESCROBJECT();
    if (object < 0) return -1;
    SETALPHAMODE(-1);
    if (ADDKEYWORD("GCODE", KW_PLACEHOLDER) >= 0 && calc_start()) return object;
    DESTROYSCROBJECT(object);
    return -1;
}

/* Reads the program to its end, to M2 or M30, or to the "%" that closes it. */
static void read_program(FILE *file, Reporter *reporter, Machine *machine) {
    static char line[MAX_LINE + 1];
    static Block block;
    long length;
    int number = 0, nul, begun = 0;
    while (!reporter->stopped && !machine->ended && (length = read_line(file, line, &nul)) >= 0) {
        enum LineKind kind;
        ++number;
        if (length > MAX_LINE) {
            /* Reported before the rest is read, so that --strict stops at
             * once, even on input without end. */
            report(reporter, number, 0, NULL, "longer than %d characters", MAX_LINE);
            if (!reporter->stopped) skip_rest_of_line(file, line);
            continue;
        }
        if (nul > 0) report(reporter, number, nul, NULL, "a NUL byte");
        kind = read_block(reporter, number, line, &block);
        if (kind == LINE_PERCENT && begun) break;
        if (kind == LINE_DELETED) printf("line %d  %-7s block deleted\n", number, "/");
        if (kind == LINE_COMMAND)
            printf("line %d  %-7s controller command, passed over\n", number, "$");
        if (kind != LINE_WORDS || reporter->stopped) continue;
        if (block.count > 0) begun = 1;
        run_block(reporter, machine, &block);
    }
}

static int draw(const Options *options, FILE *records, const Machine *machine) {
    const char *name = strrchr(options->program, '/');
    FILE *out;
    int ok;
    /* The records are read back from the start, which forgets a failed write. */
    if (fflush(records) != 0 || ferror(records)) {
        perror("gcode: a temporary file for the drawing");
        return 0;
    }
    out = fopen(options->svg, "w");
    if (out == NULL) {
        perror(options->svg);
        return 0;
    }
    ok = svg_write(records, out, machine->plane, name != NULL ? name + 1 : options->program);
    if (fclose(out) != 0 || !ok) {
        fprintf(stderr, "%s: the drawing could not be written\n", options->svg);
        return 0;
    }
    return 1;
}

/* Whether all that was printed reached the standard output; else says why.
 * A full disk or a closed descriptor shows when the output is flushed, on
 * some file systems only when it is closed; a closed standard output that
 * nothing was written to is no failure. */
static int output_written(void) {
    int failed = ferror(stdout);
    errno = 0;
    if (fflush(stdout) != 0 || (fclose(stdout) != 0 && errno != EBADF)) failed = 1;
    if (failed && errno != 0)
        fprintf(stderr, "gcode: write error: %s\n", strerror(errno));
    else if (failed)
        fprintf(stderr, "gcode: write error\n");
    return !failed;
}

int main(int argc, char **argv) {
    Options options;
    Reporter reporter = {0, 0, 0};
    Machine machine;
    FILE *file, *records = NULL;
    int16_t object;
    int status;
    if (!read_options(argc, argv, &options)) {
        fprintf(stderr, "usage: gcode [--strict] [--svg FILE.svg] FILE.nc\n");
        return 2;
    }
    file = fopen(options.program, "rb");
    if (file == NULL) {
        perror(options.program);
        return 1;
    }
    if (options.svg != NULL && (records = tmpfile()) == NULL) {
        perror("gcode: a temporary file for the drawing");
        fclose(file);
        return 1;
    }
    object = start_library();
    if (object < 0) {
        fprintf(stderr, "gcode: the library refused the reader's script object\n");
        return 1;
    }
    reporter.strict = options.strict;
    skip_byte_order_mark(file);
    machine_start(&machine);
    toolpath_start(records);
    read_program(file, &reporter, &machine);
    toolpath_summary(&machine, reporter.errors);
    status = reporter.errors > 0;
    if (ferror(file)) {
        perror(options.program);
        status = 1;
    }
    if (records != NULL) {
        if (!draw(&options, records, &machine)) status = 1;
        fclose(records);
    }
    fclose(file);
    DESTROYSCROBJECT(object);
    if (!output_written()) status = 1;
    return status;
}
