/* Running a program: one statement a line, chosen by its first token. */
#define _POSIX_C_SOURCE 200809L /* isatty */

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "basic.h"

#define MAX_GOSUB 32
#define MAX_FOR 16
#define PRINT_ZONE 14 /* ',' in PRINT moves on to the next multiple of it */

typedef struct ForLoop {
    char name[256];  /* the counter, upper-cased */
    char limit[256]; /* the value of the TO expression */
    char step[256];  /* the value of the STEP expression */
    int counts_down; /* the step is negative */
    int body;        /* the line after FOR */
} ForLoop;

typedef struct Run {
    const Program *program;
    int line;        /* index of the line being run */
    int next;        /* index of the line to run next */
    int ended;       /* END was reached or an error was reported */
    int failed;
    int column;      /* characters printed on the current output line */
    int zone_pending;
    int returns[MAX_GOSUB];
    int return_depth;
    ForLoop loops[MAX_FOR];
    int loop_depth;
} Run;

static void execute(Run *run, Cursor *cursor);

/* ---- Output and errors ---------------------------------------------- */

static void end_line(Run *run) {
    putchar('\n');
    run->column = 0;
    run->zone_pending = 0;
}

static void print_item(Run *run, const char *text) {
    if (run->zone_pending) {
        int pad = PRINT_ZONE - run->column % PRINT_ZONE;
        run->column += printf("%*s", pad, "");
        run->zone_pending = 0;
    }
    run->column += printf("%s", text);
}

static void report(Run *run, const char *format, va_list args) {
    if (run->column > 0) end_line(run);
    fflush(stdout);
    fprintf(stderr, "line %d: ", run->line + 1);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    run->failed = 1;
    run->ended = 1;
}

/* Reports an error with the number of the line and stops the program. */
static void fail(Run *run, const char *format, ...) {
    va_list args;
    va_start(args, format);
    report(run, format, args);
    va_end(args);
}

/* The same, followed by the line and a caret under its character at column
 * (from 0; no caret for a negative one). */
static void fail_at(Run *run, int column, const char *format, ...) {
    const char *line = run->program->lines[run->line];
    va_list args;
    int i;
    va_start(args, format);
    report(run, format, args);
    va_end(args);
    if (column < 0) return;
    fprintf(stderr, "  %s\n  ", line);
    /* A tab stays a tab, so that the caret stands under its character. */
    for (i = 0; i < column; ++i) fputc(line[i] == '\t' ? '\t' : ' ', stderr);
    fputs("^\n", stderr);
}

/* The column of the line at which the library found the last error, in a
 * text that begins at column start of the line (-1: a text not from the
 * line). */
static int error_column(int start) {
    int16_t position = rv_eval_error_position();
    return start < 0 || position == 0 ? -1 : start + position - 1;
}

/* ---- The library's evaluation ---------------------------------------- */

static int is_blank(const char *text) { return text[strspn(text, " \t")] == '\0'; }

/* Evaluates an expression that begins at column start of the line (-1: a
 * text made by the interpreter) into value (256 bytes); 0 after reporting. */
static int evaluate(Run *run, const char *expression, int start, char *value) {
    ShortText result;
    int16_t code = RV_EVAL_NOT_EVALUATED;
    if (is_blank(expression)) {
        fail(run, "an expression is missing");
        return 0;
    }
    EVALEXPRESSION(&result, expression, &code);
    if (code != RV_EVAL_OK) {
        /* A failed evaluation gives the error message instead of a value. */
        fail_at(run, code > 0 ? error_column(start) : -1, "%.*s (error %d)", result.length, result.chars, code);
        return 0;
    }
    memcpy(value, result.chars, result.length);
    value[result.length] = '\0';
    return 1;
}

/* Compares two expressions; 0 after reporting why the test was not made.
 * starts holds the columns of the line at which left, op and right begin,
 * or is NULL for texts made by the interpreter. */
static int compare(Run *run, const char *left, const char *op, const char *right, const int *starts,
                   int *holds) {
    ShortText message;
    int16_t tested = RV_TEST_NOT_MADE, code = 0, input;
    int16_t result = TESTNUMEXPR(left, op, right, &tested);
    if (tested == RV_TEST_MADE) {
        *holds = result == RV_TEST_TRUE;
        return 1;
    }
    /* The reason waits in the library until it is read, or until the next
     * evaluation drops it; its place stays after the reading. */
    EVALERRORSTRING(&message, &code);
    input = rv_eval_error_input();
    if (code == 0)
        fail(run, "a comparison too long to be tested");
    else
        fail_at(run, starts != NULL && input >= RV_INPUT_LEFT ? error_column(starts[input - RV_INPUT_LEFT]) : -1,
                "%.*s (error %d)", message.length, message.chars, code);
    return 0;
}

/* ---- Variables ------------------------------------------------------- */

static void upper(char *name) {
    for (; *name != '\0'; ++name)
        if (*name >= 'a' && *name <= 'z') *name = (char)(*name - 'a' + 'A');
}

/* Reads the name of a variable to assign into name (256 bytes). */
static int read_target(Run *run, Cursor *cursor, char *name) {
    int16_t code = cursor_next(cursor);
    strcpy(name, cursor->text);
    if ((code == NT_VARIABLE || code == NT_NOT_A_TOKEN) && is_variable_name(name)) {
        upper(name);
        return 1;
    }
    if (code == NT_PAST_EOF)
        fail(run, "a variable name is missing");
    else if (code == NT_LABEL)
        fail(run, "%s is a label, not a variable", name);
    else if (code == NT_BUILTIN)
        fail(run, "%s is a built-in function, not a variable", name);
    else if (code >= KW_PRINT)
        fail(run, "%s is a keyword, not a variable", name);
    else
        fail(run, "'%s' is not a variable name", name);
    return 0;
}

/* Sets a variable, adding it with type new_type when it does not exist yet;
 * gives the library's code (negative when refused). */
static int16_t assign(const char *name, const char *value, int16_t new_type) {
    ShortText current;
    int16_t type = -1;
    GETVARIABLE(&current, name, &type);
    return type >= 0 ? SETVARIABLE(name, value) : ADDVARIABLE(name, new_type, value);
}

static int assign_or_fail(Run *run, const char *name, const char *value, int16_t new_type) {
    int16_t code = assign(name, value, new_type);
    if (code == RV_VAR_BAD_NUMBER)
        fail(run, "%s is an integer variable and cannot hold %s", name, value);
    else if (code < 0)
        fail(run, "the variable %s was refused (code %d)", name, code);
    return code >= 0;
}

/* ---- Taking statements apart ------------------------------------------ */

static int is_stop(int16_t code, const int16_t *stops, int count) {
    int i;
    for (i = 0; i < count; ++i)
        if (stops[i] == code) return 1;
    return 0;
}

/* Reads tokens up to the first stop token outside parentheses, or to the end
 * of the line, and gives the text before it and the column at which it
 * begins; the cursor then holds the stop token (NT_PAST_EOF at the end). */
static int read_expression(Cursor *cursor, const int16_t *stops, int count, char *out) {
    int16_t from = cursor->pos;
    int depth = 0;
    for (;;) {
        int16_t code = cursor_next(cursor);
        if (code == NT_PAST_EOF || (depth == 0 && is_stop(code, stops, count))) break;
        if (code == RV_OP_LPAREN) ++depth;
        if (code == RV_OP_RPAREN && depth > 0) --depth;
    }
    cursor_slice(cursor, from, out);
    return from < 0 ? (int)strlen(cursor->line) : from;
}

static int expect_end(Run *run, Cursor *cursor) {
    if (cursor_next(cursor) == NT_PAST_EOF) return 1;
    fail(run, "unexpected '%s'", cursor->text);
    return 0;
}

/* Reads a label and gives the index of the line it stands on. */
static int read_label(Run *run, Cursor *cursor, int *target) {
    ShortText value;
    int16_t type = -1;
    int16_t code = cursor_next(cursor);
    if (code != NT_LABEL) {
        if (code == NT_PAST_EOF)
            fail(run, "a label is missing");
        else
            fail(run, "%s is not a label", cursor->text);
        return 0;
    }
    GETVARIABLE(&value, cursor->text, &type);
    *target = atoi(value.chars) - 1;
    return 1;
}

/* ---- Statements ------------------------------------------------------- */

/* LET keeps the value exactly as the library computed it: a variable takes
 * it without a text in between, and a new one, a real variable, is added
 * with the shortest text that reads back the same. */
static void do_let(Run *run, Cursor *cursor) {
    char name[256], value[256];
    const char *expression;
    ShortText result;
    int16_t code;
    if (!read_target(run, cursor, name)) return;
    if (cursor_next(cursor) != RV_OP_EQUALS) {
        fail(run, "'=' is missing after %s", name);
        return;
    }
    expression = cursor->line + cursor->pos;
    if (is_blank(expression)) {
        fail(run, "an expression is missing");
        return;
    }
    code = rv_eval_assign(&result, name, expression);
    if (code == RV_ASSIGN_NOT_KNOWN) {
        code = rv_eval_text(&result, expression, RV_DECIMALS_SHORTEST);
        if (code == RV_EVAL_OK) {
            memcpy(value, result.chars, result.length);
            value[result.length] = '\0';
            assign_or_fail(run, name, value, RV_TYPE_REAL);
            return;
        }
    }
    if (code == RV_ASSIGN_NOT_WHOLE || code == RV_ASSIGN_OUT_OF_RANGE) {
        if (evaluate(run, expression, cursor->pos, value))
            fail(run, "%s is an integer variable and cannot hold %s", name, value);
    } else if (code != RV_EVAL_OK) {
        fail_at(run, code > 0 ? error_column(cursor->pos) : -1, "%.*s (error %d)", result.length, result.chars,
                code);
    }
}

static void do_print(Run *run, Cursor *cursor) {
    static const int16_t separators[] = {RV_OP_SEMICOLON, RV_OP_COMMA};
    int16_t last = NT_PAST_EOF; /* the separator after the last item */
    char item[MAX_LINE + 1], value[256];
    while (!run->ended && cursor_peek(cursor) != NT_PAST_EOF) {
        if (cursor_peek(cursor) == NT_STRING) {
            cursor_next(cursor);
            print_item(run, cursor->text);
            last = cursor_next(cursor);
            if (!is_stop(last, separators, 2) && last != NT_PAST_EOF)
                fail(run, "';' or ',' is missing before '%s'", cursor->text);
        } else {
            int start = read_expression(cursor, separators, 2, item);
            last = cursor->code;
            if (!is_blank(item) && evaluate(run, item, start, value)) print_item(run, value);
        }
        if (last == RV_OP_COMMA) run->zone_pending = 1;
    }
    if (!run->ended && last == NT_PAST_EOF) end_line(run);
}

static void do_input(Run *run, Cursor *cursor) {
    char name[256], prompt[256] = "? ", answer[MAX_LINE + 2];
    size_t length;
    if (cursor_peek(cursor) == NT_STRING) {
        cursor_next(cursor);
        strcpy(prompt, cursor->text);
        if (cursor_next(cursor) != RV_OP_SEMICOLON) {
            fail(run, "';' is missing after the prompt");
            return;
        }
    }
    if (!read_target(run, cursor, name) || !expect_end(run, cursor)) return;
    print_item(run, prompt);
    fflush(stdout);
    if (fgets(answer, sizeof answer, stdin) == NULL) {
        fail(run, "INPUT found no more input");
        return;
    }
    length = strcspn(answer, "\r\n");
    while (length > 0 && (answer[length - 1] == ' ' || answer[length - 1] == '\t')) --length;
    answer[length] = '\0';
    /* Echo what was read from a pipe, so that the output reads as it would on
     * a terminal. */
    if (!isatty(STDIN_FILENO)) printf("%s", answer);
    end_line(run);
    if (assign(name, answer + strspn(answer, " "), RV_TYPE_REAL) < 0)
        fail(run, "INPUT: '%s' is not a number", answer);
}

static void do_if(Run *run, Cursor *cursor) {
    static const int16_t comparisons[] = {RV_OP_EQUALS, RV_OP_LESS, RV_OP_GREATER};
    static const int16_t then[] = {KW_THEN};
    char left[MAX_LINE + 1], right[MAX_LINE + 1], op[3];
    int holds = 0, starts[3];
    starts[0] = read_expression(cursor, comparisons, 3, left);
    if (cursor->code == NT_PAST_EOF) {
        fail(run, "IF needs a comparison: = < > <= >= <>");
        return;
    }
    /* <=, >= and <> are two operator tokens. */
    op[0] = cursor->text[0];
    op[1] = op[2] = '\0';
    starts[1] = cursor->start + (int)strspn(cursor->line + cursor->start, " \t");
    if (cursor->line[cursor->pos] == '=' || (op[0] == '<' && cursor->line[cursor->pos] == '>'))
        op[1] = cursor->line[cursor->pos++];
    starts[2] = read_expression(cursor, then, 1, right);
    if (cursor->code != KW_THEN) {
        fail(run, "IF needs THEN");
        return;
    }
    if (!compare(run, left, op, right, starts, &holds) || !holds) return;
    if (cursor_peek(cursor) == NT_PAST_EOF) {
        fail(run, "THEN needs a label or a statement");
        return;
    }
    if (cursor_peek(cursor) == NT_LABEL) {
        int target;
        if (read_label(run, cursor, &target) && expect_end(run, cursor)) run->next = target;
        return;
    }
    execute(run, cursor);
}

static void do_goto(Run *run, Cursor *cursor, int is_gosub) {
    int target;
    if (!read_label(run, cursor, &target) || !expect_end(run, cursor)) return;
    if (is_gosub) {
        if (run->return_depth == MAX_GOSUB) {
            fail(run, "GOSUB nested more than %d deep", MAX_GOSUB);
            return;
        }
        run->returns[run->return_depth++] = run->line + 1;
    }
    run->next = target;
}

static void do_return(Run *run, Cursor *cursor) {
    if (!expect_end(run, cursor)) return;
    if (run->return_depth == 0) {
        fail(run, "RETURN without GOSUB");
        return;
    }
    run->next = run->returns[--run->return_depth];
}

/* A number that an integer variable takes: up to nine digits. */
static int is_whole(const char *value) {
    size_t digits = strspn(value + (*value == '-'), "0123456789");
    return digits > 0 && digits <= 9 && value[(*value == '-') + digits] == '\0';
}

/* FOR makes its counter an integer variable when it starts and steps by
 * whole numbers, else a real one.  Its body runs at least once: NEXT tests
 * the limit. */
static void do_for(Run *run, Cursor *cursor) {
    static const int16_t to[] = {KW_TO}, step[] = {KW_STEP};
    char text[MAX_LINE + 1], start[256];
    ForLoop loop;
    int i, column;
    if (!read_target(run, cursor, loop.name)) return;
    if (cursor_next(cursor) != RV_OP_EQUALS) {
        fail(run, "'=' is missing after %s", loop.name);
        return;
    }
    column = read_expression(cursor, to, 1, text);
    if (cursor->code != KW_TO) {
        fail(run, "FOR needs TO");
        return;
    }
    if (!evaluate(run, text, column, start)) return;
    column = read_expression(cursor, step, 1, text);
    if (!evaluate(run, text, column, loop.limit)) return;
    strcpy(loop.step, "1");
    if (cursor->code == KW_STEP && !evaluate(run, cursor->line + cursor->pos, cursor->pos, loop.step)) return;
    if (!compare(run, loop.step, "<", "0", NULL, &loop.counts_down)) return;
    if (!assign_or_fail(run, loop.name, start,
                        is_whole(start) && is_whole(loop.step) ? RV_TYPE_INTEGER : RV_TYPE_REAL))
        return;
    /* A loop entered again replaces itself and the loops inside it. */
    for (i = 0; i < run->loop_depth; ++i)
        if (strcmp(run->loops[i].name, loop.name) == 0) run->loop_depth = i;
    if (run->loop_depth == MAX_FOR) {
        fail(run, "FOR nested more than %d deep", MAX_FOR);
        return;
    }
    loop.body = run->line + 1;
    run->loops[run->loop_depth++] = loop;
}

static void do_next(Run *run, Cursor *cursor) {
    ForLoop *loop;
    char name[256], sum[sizeof loop->name + sizeof loop->step + 4], value[256];
    int more = 0;
    if (run->loop_depth == 0) {
        fail(run, "NEXT without FOR");
        return;
    }
    loop = &run->loops[run->loop_depth - 1];
    if (cursor_peek(cursor) != NT_PAST_EOF) {
        if (!read_target(run, cursor, name)) return;
        if (strcmp(name, loop->name) != 0) {
            fail(run, "NEXT %s does not match FOR %s", name, loop->name);
            return;
        }
    }
    if (!expect_end(run, cursor)) return;
    sprintf(sum, "%s+(%s)", loop->name, loop->step);
    if (!evaluate(run, sum, -1, value) || !assign_or_fail(run, loop->name, value, RV_TYPE_REAL)) return;
    if (!compare(run, loop->name, loop->counts_down ? ">=" : "<=", loop->limit, NULL, &more)) return;
    if (more)
        run->next = loop->body;
    else
        --run->loop_depth;
}

static void execute(Run *run, Cursor *cursor) {
    int16_t code = cursor_next(cursor);
    switch (code) {
        case NT_PAST_EOF:
        case KW_REM: break;
        case KW_LET: do_let(run, cursor); break;
        case KW_PRINT: do_print(run, cursor); break;
        case KW_INPUT: do_input(run, cursor); break;
        case KW_IF: do_if(run, cursor); break;
        case KW_GOTO: do_goto(run, cursor, 0); break;
        case KW_GOSUB: do_goto(run, cursor, 1); break;
        case KW_RETURN: do_return(run, cursor); break;
        case KW_FOR: do_for(run, cursor); break;
        case KW_NEXT: do_next(run, cursor); break;
        case KW_END:
            if (expect_end(run, cursor)) run->ended = 1;
            break;
        default: fail(run, "'%s' is not a statement", cursor->text);
    }
}

static void run_line(Run *run, const char *line) {
    Cursor cursor, label;
    cursor_start(&cursor, line, 0);
    label = cursor;
    /* The label of a line only marks it. */
    if (cursor_next(&label) == NT_LABEL && cursor_next(&label) == RV_OP_COLON) cursor = label;
    execute(run, &cursor);
}

int run_program(const Program *program) {
    Run run;
    memset(&run, 0, sizeof run);
    run.program = program;
    for (run.line = 0; !run.ended && run.line < program->count; run.line = run.next) {
        run.next = run.line + 1;
        run_line(&run, program->lines[run.line]);
    }
    if (run.column > 0) end_line(&run);
    return run.failed ? -1 : 0;
}
