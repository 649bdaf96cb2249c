/*
 * basic.h - a small BASIC interpreter built on librivevare.
 *
 * The library keeps the language's keywords and the program's variables,
 * classifies every token of a line (NEXTTOKEN) and does all the arithmetic
 * (EVALEXPRESSION, TESTNUMEXPR, rv_eval_assign); the interpreter only decides
 * what the tokens mean.  A program is a text file with one statement a line:
 *
 *   [NUMBER] [LABEL:] REM any text
 *   [NUMBER] [LABEL:] LET NAME = EXPR
 *   [NUMBER] [LABEL:] PRINT [ITEM {; | , ITEM}] [; | ,]   ITEM is "text" or an EXPR
 *   [NUMBER] [LABEL:] INPUT ["prompt" ; | ,] NAME
 *   [NUMBER] [LABEL:] IF EXPR OP EXPR THEN TARGET | THEN STATEMENT   OP: = < > <= >= <>
 *   [NUMBER] [LABEL:] GOTO TARGET | GOSUB TARGET | RETURN | END
 *   [NUMBER] [LABEL:] FOR NAME = EXPR TO EXPR [STEP EXPR]  ...  NEXT [NAME]
 *
 * TARGET is a label or a line number.  Line numbers are optional, whole and
 * rising from line to line; lines run in the order of the file.  A program
 * has at most 128 labels (the library's variable table holds them).  PRINT
 * writes a number with a blank after it and, unless it is negative, one
 * before; ',' moves on to the next column of 14.  INPUT asks with "? ", after
 * the prompt when a ';' follows it.  A variable reads 0 until it is
 * assigned; LET, INPUT and FOR make real variables, which hold any number.
 *
 * Every line is taken apart once, when the program is loaded: its statement
 * and the texts of its expressions are kept, its jumps resolved to line
 * indexes, and the values of FOR's expressions that hold no name worked
 * out.  Running hands the kept texts to the library, so that no line is
 * read again.  A statement that cannot be understood is reported when it
 * runs, as any other error: with the number of its line in the file, and a
 * caret under the place where an expression failed.
 */
#ifndef BASIC_H
#define BASIC_H

#include <stddef.h>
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

/* ---- Memory for a loaded program ------------------------------------- */

/* Blocks that hold what loading makes, all freed together. */
typedef struct PoolBlock PoolBlock;
typedef struct Pool {
    PoolBlock *blocks;
    size_t used; /* bytes taken from the newest block */
} Pool;

/* size bytes aligned for any record, or NULL when memory is short. */
void *pool_take(Pool *pool, size_t size);
/* A NUL-terminated copy of length characters of text, or NULL. */
char *pool_copy(Pool *pool, const char *text, size_t length);
void pool_free(Pool *pool);

/* ---- Statements ------------------------------------------------------ */

/* A text for the library and the column of the line at which it begins. */
typedef struct Expression {
    const char *text;
    int16_t column;
} Expression;

typedef enum StatementKind {
    ST_NOTHING, /* an empty line, a remark or a line of a label alone */
    ST_LET,
    ST_PRINT,
    ST_INPUT,
    ST_IF,
    ST_GOTO,
    ST_GOSUB,
    ST_RETURN,
    ST_FOR,
    ST_NEXT,
    ST_END
} StatementKind;

typedef enum PrintItemKind {
    ITEM_TEXT,
    ITEM_EXPRESSION,
    ITEM_SEPARATOR, /* a blank item: only its separator counts */
    ITEM_FAULT      /* the fault that ends the items: its message */
} PrintItemKind;

/* One item of PRINT and the separator that follows it, 0 at the end. */
typedef struct PrintItem {
    PrintItemKind kind;
    Expression value;
    int16_t separator; /* RV_OP_SEMICOLON, RV_OP_COMMA or 0 */
} PrintItem;

typedef struct Statement Statement;
struct Statement {
    StatementKind kind;
    const char *fault; /* why the statement cannot run, or NULL */
    union {
        struct {
            const char *name; /* upper-cased */
            Expression value;
        } let;
        struct {
            const PrintItem *items;
            int count;
        } print;
        struct {
            const char *prompt;
            int asks; /* "? " follows the prompt */
            const char *name;
        } input;
        struct {
            Expression left, op, right;
            int target;           /* the line THEN jumps to, or -1 */
            const Statement *then; /* else the statement THEN runs */
        } test;
        struct {
            int target; /* index of the line GOTO or GOSUB goes to */
        } jump;
        struct {
            const char *name;
            Expression start, limit, step; /* step.text NULL: 1 */
            /* The shortest texts of their values where they hold no name,
             * worked out at load ("1" for a step left out), else NULL. */
            const char *start_value, *limit_value, *step_value;
        } loop;
        struct {
            const char *name; /* NULL: the innermost loop's */
        } next;
    } as;
};

/* ---- The program ----------------------------------------------------- */

typedef struct Program {
    char **lines;           /* as the file holds them */
    Statement *statements;  /* one a line */
    int count;
    Pool pool;
} Program;

/* Reads the program file and takes its lines apart (see compile_program);
 * reports a problem on the standard error and gives -1. */
int load_program(Program *program, const char *path);
void free_program(Program *program);

/* Makes the statements of the program's lines, after defining its labels
 * as label variables whose value is the number of the line they stand on;
 * reports a problem of the program's labels and line numbers, or a lack of
 * memory, on the standard error and gives -1. */
int compile_program(Program *program);

/* Runs the program from its first line; 0 when it ended without error. */
int run_program(const Program *program);

#endif /* BASIC_H */
