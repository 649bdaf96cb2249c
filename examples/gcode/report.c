/*
 * report.c - error messages that name the line, the column and the word.
 */
#include <stdarg.h>

#include "gcode.h"

/* Writes diagnostics to stderr and counts them in the caller's Reporter. Both report functions
   pack their variable arguments into a va_list and meet in vreport, which also sets stopped for a
   strict Reporter, the flag that read_block tests before it reads another token. The text that
   names a word is made beforehand by printable. */
static void vreport(Reporter *reporter, int line, int column, const char *word, const char *format,
                    va_list arguments) {
    fprintf(stderr, "line %d", line);
    if (column > 0) fprintf(stderr, ", column %d", column);
    fprintf(stderr, ": ");
    if (word != NULL) fprintf(stderr, "%s: ", word);
    vfprintf(stderr, format, arguments);
    fprintf(stderr, "\n");
    ++reporter->errors;
    if (reporter->strict) reporter->stopped = 1;
}

void report(Reporter *reporter, int line, int column, const char *word, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    vreport(reporter, line, column, word, format, arguments);
    va_end(arguments);
}

void report_at(Reporter *reporter, int line, const Word *word, const char *format, ...) {
    va_list arguments;
    va_start(arguments, format);
    vreport(reporter, line, word ? word->column : 0, word ? word->written : NULL, format,
            arguments);
    va_end(arguments);
}

void printable(char *out, size_t size, const char *text, size_t length) {
    static const char hex[] = "0123456789abcdef";
    size_t i, used = 0;
    for (i = 0; i < length; ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c >= 32 && c < 127 && c != '\\') {
            if (used + 1 >= size) break;
            out[used++] = (char)c;
        } else {
            /* An escape is written whole or not at all, since it needs four bytes besides the
               terminator. With size 8 and used 4, a tab ends the text instead of adding \x09. */
            if (used + 4 >= size) break;
            out[used++] = '\\';
            out[used++] = 'x';
            out[used++] = hex[c >> 4];
            out[used++] = hex[c & 15];
        }
    }
    out[used] = '\0';
}
