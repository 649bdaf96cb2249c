/*
 * words.c - one line of G-code taken apart into words by the library's
 * tokenizer in alpha mode.
 *
 *   line    = ["/" | "%" | "$"] {word | comment} [";" any text]
 *   word    = letter [sign] (number | "[" expression "]")
 *   comment = "(" {any text | comment} ")"
 */
#include <string.h>

#include "gcode.h"

/* The letters of the words the reader knows. */
static const char known_letters[] = "NOGMXYZABCIJKRFSTPQHDL";

/* Where the token read from pos begins: past the delimiters, the characters
 * with codes 1 to 32. */
static int token_start(const char *line, int16_t pos) {
    int i = pos < 0 ? (int)strlen(line) : pos;
    while (line[i] != '\0' && (unsigned char)line[i] <= 32) ++i;
    return i;
}

/* Skips a comment whose "(" has just been read, with the comments nested in
 * it; 0 when the line ends first.  PARSEUNTIL finds the next parenthesis;
 * the comment's text is not wanted, so it is given no buffer. */
static int skip_comment(const char *line, int16_t *pos) {
    int16_t length = (int16_t)strlen(line);
    char *nowhere = NULL;
    int depth = 1;
    while (depth > 0) {
        PARSEUNTIL(pos, line, "()", &nowhere, 0);
        if (*pos < 0 || *pos >= length) return 0;
        depth += line[*pos] == '(' ? 1 : -1;
        ++*pos;
    }
    return 1;
}

static char upper(char c) {
    return c >= 'a' && c <= 'z' ? (char)(c - 'a' + 'A') : c;
}

/* A letter is a word of its own in alpha mode; the letters that name the
 * reader's variables (the axes) come back as variables. */
static int is_letter(const ShortText *text, int16_t code) {
    char c = upper(text->chars[0]);
    return (code == NT_NOT_A_TOKEN || code == NT_VARIABLE) && text->length == 1 && c >= 'A' &&
           c <= 'Z';
}

/* The word's text from its first character up to pos, for messages. */
static void spell(Word *word, const char *line, int16_t pos) {
    int start = word->column - 1;
    int end = pos < 0 ? (int)strlen(line) : pos;
    printable(word->written, sizeof word->written, line + start, (size_t)(end - start));
}

enum Value { VALUE_READ, VALUE_MISSING, VALUE_LOST };

/* Reads the number or bracketed expression after the word's letter into
 * expression (300 bytes).  After reporting: VALUE_MISSING when the reading
 * can go on after the letter, VALUE_LOST when not even where the value ends
 * is known. */
static enum Value read_value(Reporter *reporter, int number, const char *line, int16_t *pos,
                             Word *word, char *expression) {
    ShortText text;
    int16_t code = NT_PAST_EOF, before = *pos;
    expression[0] = '\0';
    NEXTTOKEN(&text, pos, line, &code);
    if (code == OP_PLUS || code == OP_MINUS) {
        strcpy(expression, code == OP_MINUS ? "-" : "");
        before = *pos;
        NEXTTOKEN(&text, pos, line, &code);
    }
    if (code == NT_NUMBER && text.length == 255) {
        /* The token's text holds only the first 255 characters. */
        spell(word, line, *pos);
        report_at(reporter, number, word, "number too long");
        return VALUE_MISSING;
    }
    if (code == NT_NUMBER) {
        size_t used = strlen(expression);
        memcpy(expression + used, text.chars, text.length);
        expression[used + text.length] = '\0';
        return VALUE_READ;
    }
    if (code == OP_LBRACKET) {
        char inner[256];
        int ok = read_expression(line, pos, inner);
        spell(word, line, *pos);
        if (!ok) {
            report_at(reporter, number, word, "%s", inner);
            return VALUE_LOST;
        }
        strcat(expression, "(");
        strcat(expression, inner);
        strcat(expression, ")");
        return VALUE_READ;
    }
    if (code == OP_HASH) {
        PEEKNEXTTOKEN(&text, *pos, line, &code);
        if (code == NT_NUMBER) NEXTTOKEN(&text, pos, line, &code);
        spell(word, line, *pos);
        report_at(reporter, number, word, "parameters (#) are not supported");
        return VALUE_MISSING;
    }
    *pos = before;
    report_at(reporter, number, word, "needs a number");
    return VALUE_MISSING;
}

/* Reads the word whose letter has just been read and adds it to block; 0
 * when the rest of the line cannot be read. */
static int read_word(Reporter *reporter, int number, const char *line, int16_t *pos, int column,
                     Block *block) {
    char expression[300];
    Number value;
    Word word;
    word.letter = upper(line[column - 1]);
    word.column = column;
    spell(&word, line, *pos);
    switch (read_value(reporter, number, line, pos, &word, expression)) {
    case VALUE_READ: break;
    case VALUE_MISSING: return 1;
    case VALUE_LOST: return 0;
    }
    spell(&word, line, *pos);
    if (!calc(&value, "%s", expression))
        report_at(reporter, number, &word, "%s", calc_failure());
    else if (strchr(known_letters, word.letter) == NULL)
        report_at(reporter, number, &word, "unknown word");
    else if (block->count == MAX_WORDS)
        report_at(reporter, number, &word, "more than %d words on a line", MAX_WORDS);
    else {
        strcpy(word.value, value.text);
        block->words[block->count++] = word;
    }
    return 1;
}

/* Reports a token that cannot stand where it stands. */
static void unexpected(Reporter *reporter, int number, const char *line, int column, int16_t pos) {
    char written[48];
    int end = pos < 0 ? (int)strlen(line) : pos;
    printable(written, sizeof written, line + column - 1, (size_t)(end - column + 1));
    if (line[column - 1] == '#')
        report(reporter, number, column, written, "parameters (#) are not supported");
    else
        report(reporter, number, column, written, "not a G-code word");
}

enum LineKind read_block(Reporter *reporter, int number, const char *line, Block *block) {
    ShortText text;
    int16_t pos = 0, code = NT_PAST_EOF;
    block->line = number;
    block->count = 0;
    PEEKNEXTTOKEN(&text, 0, line, &code);
    if (code == OP_DIVIDE) return LINE_DELETED;
    if (code == OP_PERCENT) return LINE_PERCENT;
    if (code == OP_DOLLAR) return LINE_COMMAND;
    while (!reporter->stopped) {
        int column = token_start(line, pos) + 1;
        NEXTTOKEN(&text, &pos, line, &code);
        if (code == NT_PAST_EOF || code == OP_SEMICOLON) break;
        if (code == OP_LPAREN) {
            if (!skip_comment(line, &pos)) {
                report(reporter, number, column, NULL, "comment not closed");
                break;
            }
        } else if (is_letter(&text, code)) {
            if (!read_word(reporter, number, line, &pos, column, block)) break;
        } else {
            /* What follows a stray character is not read: one error a line. */
            unexpected(reporter, number, line, column, pos);
            break;
        }
    }
    return LINE_WORDS;
}
