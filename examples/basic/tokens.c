/* The language's keywords and the cursor that walks a line with NEXTTOKEN. */
#include <string.h>

#include "basic.h"

/* Registers the language's words with the tokenizer and steps through a line token by token.
   cursor_start must come first; cursor_next then moves the position and records the token's code,
   text and start, from which cursor_slice cuts out the raw text ahead of that token. The cursor
   holds only a pointer to the line, so the line must outlive it. */
static const struct {
    const char *name;
    int16_t token;
} keywords[] = {
    {"PRINT", KW_PRINT}, {"LET", KW_LET},     {"IF", KW_IF},       {"THEN", KW_THEN},
    {"GOTO", KW_GOTO},   {"GOSUB", KW_GOSUB}, {"RETURN", KW_RETURN}, {"FOR", KW_FOR},
    {"TO", KW_TO},       {"STEP", KW_STEP},   {"NEXT", KW_NEXT},   {"INPUT", KW_INPUT},
    {"REM", KW_REM},     {"END", KW_END},
};

int define_keywords(void) {
    size_t i;
    for (i = 0; i < sizeof keywords / sizeof keywords[0]; ++i)
        if (ADDKEYWORD(keywords[i].name, keywords[i].token) < 0) return -1;
    return 0;
}

void cursor_start(Cursor *cursor, const char *line, int16_t pos) {
    cursor->line = line;
    cursor->pos = pos;
    cursor->start = pos;
    cursor->code = NT_PAST_EOF;
    cursor->text[0] = '\0';
}

int16_t cursor_next(Cursor *cursor) {
    ShortText text;
    text.length = 0;
    /* Saved before NEXTTOKEN moves pos, so that cursor_slice can stop short of this token. */
    cursor->start = cursor->pos;
    NEXTTOKEN(&text, &cursor->pos, cursor->line, &cursor->code);
    memcpy(cursor->text, text.chars, text.length);
    cursor->text[text.length] = '\0';
    return cursor->code;
}

int16_t cursor_peek(const Cursor *cursor) {
    ShortText text;
    int16_t code = NT_PAST_EOF;
    PEEKNEXTTOKEN(&text, cursor->pos, cursor->line, &code);
    return code;
}

void cursor_slice(const Cursor *cursor, int16_t from, char *out) {
    size_t length = strlen(cursor->line);
    /* With no token read yet, or none left, the slice runs to the end of the line; otherwise from
       3 and start 5 copy characters 3 and 4. */
    size_t end = cursor->code == NT_PAST_EOF || cursor->start < 0 ? length : (size_t)cursor->start;
    size_t begin = from < 0 ? length : (size_t)from;
    if (end > length) end = length;
    if (begin > end) begin = end;
    memcpy(out, cursor->line + begin, end - begin);
    out[end - begin] = '\0';
}

static int is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
static int is_digit(char c) { return c >= '0' && c <= '9'; }

int is_variable_name(const char *name) {
    /* This also turns away an empty name, whose terminator is not a letter. */
    if (!is_letter(*name)) return 0;
    for (; *name != '\0'; ++name)
        if (!is_letter(*name) && !is_digit(*name)) return 0;
    return 1;
}
