/*
 * basic.h - a small BASIC interpreter built on librivevare.
 *
 * The library keeps the language's keywords and the program's variables,
 * classifies every token of a line (NEXTTOKEN) and does all the arithmetic
 * (EVALEXPRESSION, TESTNUMEXPR); the interpreter only decides what the tokens
 * mean.  A program is a text file with one statement a line:
 *
 *   [LABEL:] REM any text
 *   [LABEL:] LET NAME = EXPR
 *   [LABEL:] PRINT [ITEM {; | , ITEM}] [; | ,]   ITEM is "text" or an EXPR
 *   [LABEL:] INPUT ["prompt";] NAME
 *   [LABEL:] IF EXPR OP EXPR THEN LABEL | THEN STATEMENT   OP: = < > <= >= <>
 *   [LABEL:] GOTO LABEL | GOSUB LABEL | RETURN | END
 *   [LABEL:] FOR NAME = EXPR TO EXPR [STEP EXPR]  ...  NEXT [NAME]
 */
#ifndef BASIC_H
#define BASIC_H

#include <stdint.h>

#include <rivevare/rivevare.h>

/* The keywords' token numbers: any numbers from RV_TOKEN_FIRST_KEYWORD on
 * would do.  Operator characters come as their RV_OP_ tokens. */
enum Keyword {
    KW_PRINT = RV_TOKEN_FIRST_KEYWORD, KW_LET, KW_IF, KW_THEN, KW_GOTO, KW_GOSUB, KW_RETURN,
    KW_FOR, KW_TO, KW_STEP, KW_NEXT, KW_INPUT, KW_REM, KW_END
};

/* The longest script line the interpreter takes. */
#define MAX_LINE 1023

/* Adds the keywords to the caller's script object; 0, or -1 when one was
 * refused. */
int define_keywords(void);

/* ---- Walking a line with NEXTTOKEN ------------------------------------- */

typedef struct Cursor {
    const char *line;
    int16_t pos;    /* where the next token is read from */
    int16_t start;  /* where the last token was read from */
    int16_t code;   /* the last token's code */
    char text[256]; /* the last token's text */
} Cursor;

void cursor_start(Cursor *cursor, const char *line, int16_t pos);
/* Reads the next token; gives its code. */
int16_t cursor_next(Cursor *cursor);
/* The code of the token after the last one, without moving. */
int16_t cursor_peek(const Cursor *cursor);
/* The text from position from up to where the last token was read from (all
 * of the rest of the line when it was the end), into out of MAX_LINE + 1. */
void cursor_slice(const Cursor *cursor, int16_t from, char *out);
/* Whether a name can be read back in an expression: a letter or underscore,
 * then letters, digits and underscores. */
int is_variable_name(const char *name);

/* ---- The program ----------------------------------------------------- */

typedef struct Program {
    char **lines;
    int count;
} Program;

/* Reads the program file and defines its labels as label variables
 * whose value is the number of the line they stand on; reports a problem on
 * the standard error and gives -1. */
int load_program(Program *program, const char *path);
void free_program(Program *program);

/* Runs the program from its first line; 0 when it ended without error. */
int run_program(const Program *program);

#endif /* BASIC_H */
