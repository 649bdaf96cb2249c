/*
 * expression.c - bracketed expressions, X[1+2*[3-1]], rewritten for the
 * library's evaluator.
 *
 *   expression = [sign] operand {("+" | "-" | "*" | "/") [sign] operand}
 *   operand    = number | "[" expression "]" | function "[" expression "]"
 *
 * Brackets become parentheses.  The library takes a sign only where an
 * expression begins, so a sign after an operator is wrapped with its operand:
 * [2*-3] becomes (2*(-3)).  SIN and COS take degrees here, as machine
 * controllers have them, and radians in the library.
 */
#include <string.h>

#include "gcode.h"

typedef struct Function {
    const char *name, *opening, *closing;
} Function;

static const Function functions[] = {
    {"ABS", "ABS(", ")"},
    {"SQRT", "SQRT(", ")"},
    {"EXP", "EXP(", ")"},
    {"LN", "LN(", ")"},
    {"SIN", "SIN(PI/180*(", "))"},
    {"COS", "COS(PI/180*(", "))"},
};

enum { MAX_DEPTH = 32, MAX_NAME = 8 };

/* One open bracket: what closes it, and the signs waiting for the operand
 * that follows them. */
typedef struct Level {
    const char *closing;
    int signs;
} Level;

typedef struct Translation {
    const char *line;
    int16_t *pos;
    char *out; /* 256 bytes: the expression, or the reason it failed */
    size_t used;
    Level levels[MAX_DEPTH];
    int depth;
    int expect_operand; /* after "[" or an operator */
    int level_start;    /* right after "[", where the library takes a sign */
    int failed;
} Translation;

static void fail(Translation *t, const char *reason) {
    if (t->failed) return;
    t->failed = 1;
    strcpy(t->out, reason);
}

static void append(Translation *t, const char *text) {
    size_t length = strlen(text);
    if (t->failed) return;
    if (t->used + length > 255) {
        fail(t, "expression too long");
        return;
    }
    memcpy(t->out + t->used, text, length + 1);
    t->used += length;
}

static void operand_read(Translation *t) {
    Level *level = &t->levels[t->depth];
    for (; level->signs > 0; --level->signs) append(t, ")");
    t->expect_operand = 0;
    t->level_start = 0;
}

static void open_level(Translation *t, const char *opening, const char *closing) {
    if (t->depth + 1 == MAX_DEPTH) {
        fail(t, "brackets nested too deep");
        return;
    }
    append(t, opening);
    t->levels[++t->depth].closing = closing;
    t->levels[t->depth].signs = 0;
    t->expect_operand = 1;
    t->level_start = 1;
}

static void sign(Translation *t, const char *text) {
    if (!t->expect_operand) {
        append(t, text);
        t->expect_operand = 1;
    } else if (t->level_start) {
        append(t, text);
        t->level_start = 0;
    } else {
        append(t, "(");
        append(t, text);
        ++t->levels[t->depth].signs;
    }
}

static int is_letter(const ShortText *text) {
    char c = text->chars[0];
    return text->length == 1 && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

/* Reads a function name, one letter a token in alpha mode, and opens its
 * bracket. */
static void function(Translation *t, ShortText *text) {
    char name[MAX_NAME + 1];
    size_t length = 0, i;
    int16_t code = NT_PAST_EOF;
    for (;;) {
        char c = text->chars[0];
        if (length == MAX_NAME) {
            fail(t, "unknown function");
            return;
        }
        name[length++] = c >= 'a' ? (char)(c - 'a' + 'A') : c;
        PEEKNEXTTOKEN(text, *t->pos, t->line, &code);
        if (!is_letter(text)) break;
        NEXTTOKEN(text, t->pos, t->line, &code);
    }
    name[length] = '\0';
    NEXTTOKEN(text, t->pos, t->line, &code);
    for (i = 0; i < sizeof functions / sizeof functions[0]; ++i)
        if (strcmp(name, functions[i].name) == 0) break;
    if (i == sizeof functions / sizeof functions[0]) {
        fail(t, "unknown function");
    } else if (code != OP_LBRACKET) {
        fail(t, "a function needs its argument in brackets");
    } else if (!t->expect_operand) {
        fail(t, "operator missing");
    } else {
        open_level(t, functions[i].opening, functions[i].closing);
    }
}

static void close_level(Translation *t) {
    if (t->expect_operand) {
        fail(t, "operand missing");
        return;
    }
    if (t->depth == 0) return;
    append(t, t->levels[t->depth--].closing);
    operand_read(t);
}

static void binary(Translation *t, int16_t code) {
    if (t->expect_operand) {
        fail(t, code == OP_TIMES ? "operand missing (** is not supported)" : "operand missing");
        return;
    }
    append(t, code == OP_TIMES ? "*" : "/");
    t->expect_operand = 1;
}

int read_expression(const char *line, int16_t *pos, char *out) {
    Translation t;
    ShortText text;
    int16_t code = NT_PAST_EOF;
    memset(&t, 0, sizeof t);
    t.line = line;
    t.pos = pos;
    t.out = out;
    t.out[0] = '\0';
    t.expect_operand = 1;
    t.level_start = 1;
    while (!t.failed) {
        NEXTTOKEN(&text, pos, line, &code);
        if (code == OP_RBRACKET) {
            int outermost = t.depth == 0;
            close_level(&t);
            if (outermost) break;
        } else if (code == NT_NUMBER) {
            char number[256];
            memcpy(number, text.chars, text.length);
            number[text.length] = '\0';
            if (!t.expect_operand) fail(&t, "operator missing");
            if (text.length == 255) fail(&t, "number too long");
            append(&t, number);
            operand_read(&t);
        } else if (code == OP_PLUS || code == OP_MINUS) {
            sign(&t, code == OP_PLUS ? "+" : "-");
        } else if (code == OP_TIMES || code == OP_DIVIDE) {
            binary(&t, code);
        } else if (code == OP_LBRACKET) {
            if (!t.expect_operand) fail(&t, "operator missing");
            open_level(&t, "(", ")");
        } else if (is_letter(&text)) {
            function(&t, &text);
        } else if (code == NT_PAST_EOF) {
            fail(&t, "] missing");
        } else {
            fail(&t, "not understood in an expression");
        }
    }
    return !t.failed;
}
