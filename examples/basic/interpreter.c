/* Running a program: the statements made when it was loaded, one a line.
 * Each hands its kept texts to the library as they are. */
#define _POSIX_C_SOURCE 200809L /* isatty */

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "basic.h"

#define MAX_GOSUB 32
#define MAX_FOR 16
#define PRINT_ZONE 14 /* ',' in PRINT moves on to the next multiple of it */
/* evaluate() with this writes a value as EVALEXPRESSION does, as PRINT
 * shows it; other decimals are rv_eval_text's. */
#define AS_PRINTED (-100)

/* The longest name of a variable, and of the shortest text of a value. */
#define MAX_NAME 16
#define MAX_SHORTEST 25

typedef struct ForLoop {
    const char *name;                          /* the counter, upper-cased */
    char increment[MAX_NAME + MAX_SHORTEST + 2]; /* NAME+STEP: the counter's next value */
    char limit[MAX_SHORTEST + 1];              /* the TO value, exactly */
    const char *test;   /* whether the counter is still within the limit */
    int body;           /* the line after FOR */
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

static void execute(Run *run, const Statement *statement);

/* ---- Output and errors ---------------------------------------------- */

static void end_line(Run *run) {
    putchar('\n');
    run->column = 0;
    run->zone_pending = 0;
}

/* Moves the column on by count characters, a line's length at most.  Only
 * its place in a zone and whether it is past the start of the line count, so
 * that on a line without end it keeps both without overflowing. */
static void advance(Run *run, size_t count) {
    if (run->column > INT_MAX / 2) run->column = run->column % PRINT_ZONE + PRINT_ZONE;
    run->column += (int)count;
}

static void move_to_zone(Run *run) {
    int blanks = PRINT_ZONE - run->column % PRINT_ZONE;
    if (!run->zone_pending) return;
    printf("%*s", blanks, "");
    advance(run, (size_t)blanks);
    run->zone_pending = 0;
}

static void print_text(Run *run, const char *text) {
    size_t length = strlen(text);
    move_to_zone(run);
    fwrite(text, 1, length, stdout);
    advance(run, length);
}

/* A number with a blank after it, and one before it unless it is negative. */
static void print_number(Run *run, const ShortText *value) {
    int sign = value->length > 0 && value->chars[0] == '-';
    move_to_zone(run);
    if (!sign) putchar(' ');
    fwrite(value->chars, 1, value->length, stdout);
    putchar(' ');
    advance(run, (size_t)value->length + (sign ? 1 : 2));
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

/* Reports an evaluation's error, with a caret where the library places it. */
static void fail_evaluation(Run *run, int16_t code, const ShortText *message, int start) {
    fail_at(run, code > 0 ? error_column(start) : -1, "%.*s (error %d)", message->length, message->chars, code);
}

/* ---- Variables ------------------------------------------------------- */

/* After an evaluation of text met a name that is no variable (its message
 * ends in "[NAME]"), defines NAME as a real variable holding 0: a variable
 * reads 0 until it is assigned.  1 when it did, so that the evaluation can
 * be made again.  A name that '(' follows was meant as a function, and a
 * keyword or built-in name is no variable: both stay unknown. */
static int define_unknown(const ShortText *message, const char *text) {
    char name[256];
    size_t open = message->length, length;
    int16_t position = rv_eval_error_position(), code = NT_PAST_EOF;
    const char *after;
    ShortText token;
    if (open < 2 || message->chars[open - 1] != ']') return 0;
    while (open > 0 && message->chars[open - 1] != '[') --open;
    if (open == 0) return 0;
    length = message->length - 1 - open;
    if (length == 0 || position < 1 || (size_t)(position - 1) + length > strlen(text)) return 0;
    memcpy(name, message->chars + open, length);
    name[length] = '\0';
    after = text + position - 1 + length;
    if (after[strspn(after, " \t")] == '(') return 0;
    PEEKNEXTTOKEN(&token, 0, name, &code);
    return code == NT_NOT_A_TOKEN && ADDVARIABLE(name, RV_TYPE_REAL, "0") >= 0;
}

/* Sets a variable from a text, adding it as a real variable when it does
 * not exist yet; gives the library's code (negative when refused).  Every
 * numeric variable of a program is a real one. */
static int16_t assign(const char *name, const char *value) {
    ShortText current;
    int16_t type = -1;
    GETVARIABLE(&current, name, &type);
    return type >= 0 ? SETVARIABLE(name, value) : ADDVARIABLE(name, RV_TYPE_REAL, value);
}

static int assign_or_fail(Run *run, const char *name, const char *value) {
    int16_t code = assign(name, value);
    if (code < 0) fail(run, "the variable %s was refused (code %d)", name, code);
    return code >= 0;
}

/* ---- The library's evaluation ---------------------------------------- */

static int16_t evaluate_once(ShortText *value, const char *text, int16_t decimals) {
    int16_t code = RV_EVAL_NOT_EVALUATED;
    if (decimals != AS_PRINTED) return rv_eval_text(value, text, decimals);
    EVALEXPRESSION(value, text, &code);
    return code;
}

/* Evaluates an expression into value, with the given decimals or
 * AS_PRINTED; 0 after reporting. */
static int evaluate(Run *run, const Expression *expression, int16_t decimals, ShortText *value) {
    int16_t code;
    do code = evaluate_once(value, expression->text, decimals);
    while (code == RV_EVAL_UNKNOWN_IDENTIFIER && define_unknown(value, expression->text));
    if (code == RV_EVAL_OK) return 1;
    fail_evaluation(run, code, value, expression->column);
    return 0;
}

/* Gives a variable the exact value of an expression, without a text in
 * between; a variable not known yet is added first, as a real one.  0 after
 * reporting. */
static int assign_value(Run *run, const char *name, const Expression *value) {
    ShortText result;
    int16_t code;
    for (;;) {
        code = rv_eval_assign(&result, name, value->text);
        if (code == RV_EVAL_OK) return 1;
        if (code == RV_ASSIGN_NOT_KNOWN) {
            if (!assign_or_fail(run, name, "0")) return 0;
        } else if (code != RV_EVAL_UNKNOWN_IDENTIFIER || !define_unknown(&result, value->text)) {
            break;
        }
    }
    fail_evaluation(run, code, &result, value->column);
    return 0;
}

/* Compares two expressions; 0 after reporting why the test was not made. */
static int compare(Run *run, const Expression *left, const Expression *op, const Expression *right, int *holds) {
    for (;;) {
        const Expression *inputs[3];
        const Expression *failed = NULL;
        ShortText message;
        int16_t tested = RV_TEST_NOT_MADE, code = 0, input;
        int16_t result = TESTNUMEXPR(left->text, op->text, right->text, &tested);
        if (tested == RV_TEST_MADE) {
            *holds = result == RV_TEST_TRUE;
            return 1;
        }
        /* The reason waits in the library until it is read; its place stays
         * after the reading. */
        EVALERRORSTRING(&message, &code);
        input = rv_eval_error_input();
        inputs[0] = left;
        inputs[1] = op;
        inputs[2] = right;
        if (input >= RV_INPUT_LEFT && input <= RV_INPUT_RIGHT) failed = inputs[input - RV_INPUT_LEFT];
        if (code == RV_EVAL_UNKNOWN_IDENTIFIER && failed != NULL && define_unknown(&message, failed->text)) continue;
        if (code == 0)
            fail(run, "a comparison too long to be tested");
        else
            fail_evaluation(run, code, &message, failed != NULL ? failed->column : -1);
        return 0;
    }
}

/* ---- Statements ------------------------------------------------------- */

static void do_print(Run *run, const Statement *statement) {
    const PrintItem *item = statement->as.print.items;
    const PrintItem *end = item + statement->as.print.count;
    int16_t last = 0;
    ShortText value;
    for (; item < end; ++item) {
        switch (item->kind) {
            case ITEM_TEXT: print_text(run, item->value.text); break;
            case ITEM_EXPRESSION:
                if (!evaluate(run, &item->value, AS_PRINTED, &value)) return;
                print_number(run, &value);
                break;
            case ITEM_SEPARATOR: break;
            case ITEM_FAULT: fail(run, "%s", item->value.text); return;
        }
        last = item->separator;
        if (last == RV_OP_COMMA) run->zone_pending = 1;
    }
    if (last == 0) end_line(run);
}

/* Reads a line of the standard input, without its '\n', into answer of
 * MAX_LINE + 1 bytes; 1 when one was read, 0 at the end of the input or
 * when reading fails, -1 for a line longer than MAX_LINE, whose reading
 * stops there: the rest of it is no answer to the next INPUT. */
static int read_answer(char *answer) {
    size_t length = 0;
    int c;
    while ((c = getchar()) != EOF && c != '\n') {
        if (length == MAX_LINE) return -1;
        answer[length++] = (char)c;
    }
    answer[length] = '\0';
    return !ferror(stdin) && (c == '\n' || length > 0);
}

static void do_input(Run *run, const Statement *statement) {
    const char *name = statement->as.input.name;
    char answer[MAX_LINE + 1];
    size_t length;
    int got;
    print_text(run, statement->as.input.prompt);
    if (statement->as.input.asks) print_text(run, "? ");
    fflush(stdout);
    got = read_answer(answer);
    if (got < 0) {
        fail(run, "INPUT: the answer is longer than %d characters", MAX_LINE);
        return;
    }
    if (got == 0) {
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
    if (assign(name, answer + strspn(answer, " ")) < 0)
        fail(run, "INPUT: '%s' is not a number", answer);
}

static void do_if(Run *run, const Statement *statement) {
    int holds = 0;
    if (compare(run, &statement->as.test.left, &statement->as.test.op, &statement->as.test.right, &holds) && holds)
        execute(run, statement->as.test.then);
}

static void do_gosub(Run *run, const Statement *statement) {
    if (run->return_depth == MAX_GOSUB) {
        fail(run, "GOSUB nested more than %d deep", MAX_GOSUB);
        return;
    }
    run->returns[run->return_depth++] = run->line + 1;
    run->next = statement->as.jump.target;
}

static void do_return(Run *run) {
    if (run->return_depth == 0) {
        fail(run, "RETURN without GOSUB");
        return;
    }
    run->next = run->returns[--run->return_depth];
}

/* The shortest text of the value of one of FOR's expressions: the one
 * worked out at load, where the expression holds no name, or one evaluated
 * now into scratch.  NULL after reporting. */
static const char *shortest_value(Run *run, const Expression *expression, const char *at_load, ShortText *scratch) {
    if (at_load != NULL) return at_load;
    return evaluate(run, expression, RV_DECIMALS_SHORTEST, scratch) ? scratch->chars : NULL;
}

/* Copies at most limit characters of text to to; gives the place after them. */
static char *append(char *to, const char *text, size_t limit) {
    size_t length = strnlen(text, limit);
    memcpy(to, text, length);
    return to + length;
}

/* FOR makes its counter a real variable, as LET and INPUT make theirs, so
 * that it takes any value later: a fraction, a step of another loop.  The
 * limit and the step are kept as the shortest texts of their exact values.
 * The body runs at least once: NEXT tests the limit. */
static void do_for(Run *run, const Statement *statement) {
    const char *name = statement->as.loop.name;
    ShortText start_text, limit_text, step_text;
    const char *start, *limit, *step;
    ForLoop loop;
    int i, counts_down;
    char *end;
    if (!(start = shortest_value(run, &statement->as.loop.start, statement->as.loop.start_value, &start_text)) ||
        !(limit = shortest_value(run, &statement->as.loop.limit, statement->as.loop.limit_value, &limit_text)) ||
        !(step = shortest_value(run, &statement->as.loop.step, statement->as.loop.step_value, &step_text)))
        return;
    if (!assign_or_fail(run, name, start)) return;
    counts_down = step[0] == '-';
    loop.name = name;
    /* The counter's name is known to be short once it has been assigned. */
    end = append(loop.increment, name, MAX_NAME);
    if (!counts_down) *end++ = '+';
    *append(end, step, MAX_SHORTEST) = '\0';
    *append(loop.limit, limit, MAX_SHORTEST) = '\0';
    loop.test = counts_down ? ">=" : "<=";
    loop.body = run->line + 1;
    /* A loop entered again replaces itself and the loops inside it. */
    for (i = 0; i < run->loop_depth; ++i)
        if (strcmp(run->loops[i].name, name) == 0) run->loop_depth = i;
    if (run->loop_depth == MAX_FOR) {
        fail(run, "FOR nested more than %d deep", MAX_FOR);
        return;
    }
    run->loops[run->loop_depth++] = loop;
}

static void do_next(Run *run, const Statement *statement) {
    const char *name = statement->as.next.name;
    const ForLoop *loop;
    Expression counter, increment, test, limit;
    int more = 0;
    if (run->loop_depth == 0) {
        fail(run, "NEXT without FOR");
        return;
    }
    loop = &run->loops[run->loop_depth - 1];
    if (name != NULL && strcmp(name, loop->name) != 0) {
        fail(run, "NEXT %s does not match FOR %s", name, loop->name);
        return;
    }
    counter.text = loop->name;
    increment.text = loop->increment;
    test.text = loop->test;
    limit.text = loop->limit;
    counter.column = increment.column = test.column = limit.column = -1;
    if (!assign_value(run, loop->name, &increment) || !compare(run, &counter, &test, &limit, &more)) return;
    if (more)
        run->next = loop->body;
    else
        --run->loop_depth;
}

static void execute(Run *run, const Statement *statement) {
    if (statement->fault != NULL) {
        fail(run, "%s", statement->fault);
        return;
    }
    switch (statement->kind) {
        case ST_NOTHING: break;
        case ST_LET: assign_value(run, statement->as.let.name, &statement->as.let.value); break;
        case ST_PRINT: do_print(run, statement); break;
        case ST_INPUT: do_input(run, statement); break;
        case ST_IF: do_if(run, statement); break;
        case ST_GOTO: run->next = statement->as.jump.target; break;
        case ST_GOSUB: do_gosub(run, statement); break;
        case ST_RETURN: do_return(run); break;
        case ST_FOR: do_for(run, statement); break;
        case ST_NEXT: do_next(run, statement); break;
        case ST_END: run->ended = 1; break;
    }
}

int run_program(const Program *program) {
    Run run;
    memset(&run, 0, sizeof run);
    run.program = program;
    /* Once a write of the output has failed, running on (perhaps without
     * end) is of no use: the failure is reported when the program ends. */
    for (run.line = 0; !run.ended && !ferror(stdout) && run.line < program->count; run.line = run.next) {
        run.next = run.line + 1;
        execute(&run, &program->statements[run.line]);
    }
    if (run.column > 0) end_line(&run);
    return run.failed ? -1 : 0;
}
