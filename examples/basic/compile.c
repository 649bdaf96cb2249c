/* Taking a program apart once, when it is loaded: first every line's number
 * and label, then every line's statement with the texts of its expressions
 * and its jumps resolved to line indexes.  Running never reads a line again. */
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "basic.h"

/* Room for a message that quotes a token of up to 255 characters. */
#define MAX_MESSAGE 320
/* The labels the library's variable table holds. */
#define MAX_LABELS 128
/* The most digits of a line number: any such number fits an int. */
#define MAX_NUMBER_DIGITS 9

/* A line number and the index of the line it stands on. */
typedef struct Numbered {
    long number;
    int index;
} Numbered;

typedef struct Compiler {
    Program *program;
    Numbered *numbers; /* rising */
    int number_count;
    int16_t *starts;   /* where each line's statement begins, after its number and label */
    int out_of_memory;
} Compiler;

static void compile_statement(Compiler *compiler, Statement *statement, Cursor *cursor);

/* ---- Memory and faults ------------------------------------------------- */

static char *keep(Compiler *compiler, const char *text, size_t length) {
    char *copy = pool_copy(&compiler->program->pool, text, length);
    if (copy == NULL) compiler->out_of_memory = 1;
    return copy;
}

static int keep_expression(Compiler *compiler, const char *text, size_t length, int16_t column,
                           Expression *expression) {
    expression->text = keep(compiler, text, length);
    expression->column = column;
    return expression->text != NULL;
}

static const char *message(Compiler *compiler, const char *format, va_list args) {
    char text[MAX_MESSAGE];
    vsnprintf(text, sizeof text, format, args);
    return keep(compiler, text, strlen(text));
}

/* Records why the statement cannot run; gives 0, so that the statement's
 * reading can end with it. */
static int fault(Compiler *compiler, Statement *statement, const char *format, ...) {
    va_list args;
    va_start(args, format);
    statement->fault = message(compiler, format, args);
    va_end(args);
    return 0;
}

/* The same for an item of PRINT, which the items before it precede. */
static void fault_item(Compiler *compiler, PrintItem *item, const char *format, ...) {
    va_list args;
    va_start(args, format);
    item->kind = ITEM_FAULT;
    item->value.text = message(compiler, format, args);
    item->value.column = -1;
    item->separator = 0;
    va_end(args);
}

/* ---- Line numbers ------------------------------------------------------ */

/* Whether text is a line number: up to nine digits. */
static int read_line_number(const char *text, long *number) {
    size_t digits = strspn(text, "0123456789");
    if (digits == 0 || digits > MAX_NUMBER_DIGITS || text[digits] != '\0') return 0;
    *number = strtol(text, NULL, 10);
    return 1;
}

/* The index of the line with the given number, or -1. */
static int find_line(const Compiler *compiler, long number) {
    int low = 0, high = compiler->number_count - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        if (compiler->numbers[middle].number == number) return compiler->numbers[middle].index;
        if (compiler->numbers[middle].number < number)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

static int add_line_number(Compiler *compiler, const char *text, int index) {
    long number;
    if (!read_line_number(text, &number)) {
        fprintf(stderr, "line %d: '%s' is not a line number\n", index + 1, text);
        return -1;
    }
    if (compiler->number_count > 0 && number <= compiler->numbers[compiler->number_count - 1].number) {
        fprintf(stderr, "line %d: the line number %ld does not follow %ld\n", index + 1, number,
                compiler->numbers[compiler->number_count - 1].number);
        return -1;
    }
    compiler->numbers[compiler->number_count].number = number;
    compiler->numbers[compiler->number_count].index = index;
    ++compiler->number_count;
    return 0;
}

/* ---- Labels ------------------------------------------------------------ */

/* NAME ':' defines the label NAME: a label variable whose value is the
 * number of its line.  Keywords never begin a label, so "REM: ..." stays a
 * comment. */
static int define_label(const Cursor *cursor, int16_t code, int index) {
    char value[16];
    int16_t result;
    if (code == NT_LABEL) {
        fprintf(stderr, "line %d: the label %s is defined twice\n", index + 1, cursor->text);
        return -1;
    }
    if (code != NT_NOT_A_TOKEN || !is_variable_name(cursor->text)) {
        fprintf(stderr, "line %d: '%s' cannot be a label\n", index + 1, cursor->text);
        return -1;
    }
    sprintf(value, "%d", index + 1);
    result = ADDVARIABLE(cursor->text, RV_TYPE_LABEL, value);
    if (result == RV_VAR_TABLE_FULL) {
        fprintf(stderr, "line %d: the label %s was refused: the library's table holds %d labels at most\n",
                index + 1, cursor->text, MAX_LABELS);
        return -1;
    }
    if (result < 0) {
        fprintf(stderr, "line %d: the label %s was refused (code %d)\n", index + 1, cursor->text, result);
        return -1;
    }
    return 0;
}

/* Reads a line's number and label, if it has them, and records where its
 * statement begins; -1 after reporting a fault of either. */
static int read_line_start(Compiler *compiler, int index) {
    Cursor cursor;
    int16_t start = 0;
    int16_t code;
    cursor_start(&cursor, compiler->program->lines[index], 0);
    code = cursor_next(&cursor);
    if (code == NT_NUMBER && cursor_peek(&cursor) != RV_OP_COLON) {
        if (add_line_number(compiler, cursor.text, index) != 0) return -1;
        start = cursor.pos;
        code = cursor_next(&cursor);
    }
    if (code < KW_PRINT && cursor_peek(&cursor) == RV_OP_COLON) {
        if (define_label(&cursor, code, index) != 0) return -1;
        cursor_next(&cursor);
        start = cursor.pos;
    }
    compiler->starts[index] = start;
    return 0;
}

/* ---- Parts of statements ----------------------------------------------- */

static int is_blank(const char *text) { return text[strspn(text, " \t")] == '\0'; }

static void upper(char *name) {
    for (; *name != '\0'; ++name)
        if (*name >= 'a' && *name <= 'z') *name = (char)(*name - 'a' + 'A');
}

/* Reads the name of a variable to assign, upper-cased. */
static int read_name(Compiler *compiler, Statement *statement, Cursor *cursor, const char **name) {
    int16_t code = cursor_next(cursor);
    const char *text = cursor->text;
    if ((code == NT_VARIABLE || code == NT_NOT_A_TOKEN) && is_variable_name(text)) {
        char *copy = keep(compiler, text, strlen(text));
        if (copy == NULL) return 0;
        upper(copy);
        *name = copy;
        return 1;
    }
    if (code == NT_PAST_EOF) return fault(compiler, statement, "a variable name is missing");
    if (code == NT_LABEL) return fault(compiler, statement, "%s is a label, not a variable", text);
    if (code == NT_BUILTIN) return fault(compiler, statement, "%s is a built-in function, not a variable", text);
    if (code >= KW_PRINT) return fault(compiler, statement, "%s is a keyword, not a variable", text);
    return fault(compiler, statement, "'%s' is not a variable name", text);
}

static int expect_equals(Compiler *compiler, Statement *statement, Cursor *cursor, const char *name) {
    if (cursor_next(cursor) == RV_OP_EQUALS) return 1;
    return fault(compiler, statement, "'=' is missing after %s", name);
}

static int expect_end(Compiler *compiler, Statement *statement, Cursor *cursor) {
    if (cursor_next(cursor) == NT_PAST_EOF) return 1;
    return fault(compiler, statement, "unexpected '%s'", cursor->text);
}

static int is_stop(int16_t code, const int16_t *stops, int count) {
    int i;
    for (i = 0; i < count; ++i)
        if (stops[i] == code) return 1;
    return 0;
}

/* Reads tokens up to the first stop token outside parentheses, or to the end
 * of the line, and keeps the text before it with the column at which it
 * begins; the cursor then holds the stop token (NT_PAST_EOF at the end). */
static int read_expression(Compiler *compiler, Cursor *cursor, const int16_t *stops, int count,
                           Expression *expression) {
    char text[MAX_LINE + 1];
    int16_t from = cursor->pos;
    int depth = 0;
    for (;;) {
        int16_t code = cursor_next(cursor);
        if (code == NT_PAST_EOF || (depth == 0 && is_stop(code, stops, count))) break;
        if (code == RV_OP_LPAREN) ++depth;
        if (code == RV_OP_RPAREN && depth > 0) --depth;
    }
    cursor_slice(cursor, from, text);
    return keep_expression(compiler, text, strlen(text), from < 0 ? (int16_t)strlen(cursor->line) : from,
                           expression);
}

static int check_present(Compiler *compiler, Statement *statement, const Expression *expression) {
    return is_blank(expression->text) ? fault(compiler, statement, "an expression is missing") : 1;
}

/* Keeps the rest of the line as an expression that must not be blank. */
static int read_rest(Compiler *compiler, Statement *statement, const Cursor *cursor, Expression *expression) {
    int16_t from = cursor->pos < 0 ? (int16_t)strlen(cursor->line) : cursor->pos;
    const char *text = cursor->line + from;
    return keep_expression(compiler, text, strlen(text), from, expression) &&
           check_present(compiler, statement, expression);
}

/* Reads a label or a line number; gives the index of the line it names, or
 * -1 after a fault. */
static int read_target(Compiler *compiler, Statement *statement, Cursor *cursor) {
    int16_t code = cursor_next(cursor);
    if (code == NT_LABEL) {
        ShortText value;
        int16_t type = -1;
        GETVARIABLE(&value, cursor->text, &type);
        return atoi(value.chars) - 1;
    }
    if (code == NT_NUMBER) {
        long number;
        int index = read_line_number(cursor->text, &number) ? find_line(compiler, number) : -1;
        if (index < 0) fault(compiler, statement, "there is no line %s", cursor->text);
        return index;
    }
    if (code == NT_PAST_EOF)
        fault(compiler, statement, "a label is missing");
    else
        fault(compiler, statement, "%s is not a label", cursor->text);
    return -1;
}

/* ---- Statements -------------------------------------------------------- */

static void compile_let(Compiler *compiler, Statement *statement, Cursor *cursor) {
    if (read_name(compiler, statement, cursor, &statement->as.let.name) &&
        expect_equals(compiler, statement, cursor, statement->as.let.name))
        read_rest(compiler, statement, cursor, &statement->as.let.value);
}

/* The items of PRINT: quoted texts, which a separator must follow, and
 * expressions up to the next separator (a blank one prints nothing). */
static void compile_print(Compiler *compiler, Statement *statement, Cursor *cursor) {
    static const int16_t separators[] = {RV_OP_SEMICOLON, RV_OP_COMMA};
    /* Every item takes a character of the line; a fault may follow the last. */
    PrintItem items[MAX_LINE + 2];
    PrintItem *kept;
    int count = 0;
    while (cursor_peek(cursor) != NT_PAST_EOF && !compiler->out_of_memory) {
        PrintItem *item = &items[count++];
        int16_t last;
        if (cursor_peek(cursor) == NT_STRING) {
            cursor_next(cursor);
            item->kind = ITEM_TEXT;
            keep_expression(compiler, cursor->text, strlen(cursor->text), -1, &item->value);
            last = cursor_next(cursor);
        } else {
            read_expression(compiler, cursor, separators, 2, &item->value);
            item->kind = item->value.text != NULL && is_blank(item->value.text) ? ITEM_SEPARATOR : ITEM_EXPRESSION;
            last = cursor->code;
        }
        item->separator = last == NT_PAST_EOF ? 0 : last;
        if (last != NT_PAST_EOF && !is_stop(last, separators, 2)) {
            item->separator = 0;
            fault_item(compiler, &items[count++], "';' or ',' is missing before '%s'", cursor->text);
            break;
        }
    }
    kept = pool_take(&compiler->program->pool, (size_t)count * sizeof *kept);
    if (kept == NULL) {
        compiler->out_of_memory = 1;
        return;
    }
    memcpy(kept, items, (size_t)count * sizeof *kept);
    statement->as.print.items = kept;
    statement->as.print.count = count;
}

static void compile_input(Compiler *compiler, Statement *statement, Cursor *cursor) {
    statement->as.input.prompt = "";
    statement->as.input.asks = 1;
    if (cursor_peek(cursor) == NT_STRING) {
        int16_t separator;
        cursor_next(cursor);
        statement->as.input.prompt = keep(compiler, cursor->text, strlen(cursor->text));
        separator = cursor_next(cursor);
        if (separator != RV_OP_SEMICOLON && separator != RV_OP_COMMA) {
            fault(compiler, statement, "';' or ',' is missing after the prompt");
            return;
        }
        statement->as.input.asks = separator == RV_OP_SEMICOLON;
    }
    if (read_name(compiler, statement, cursor, &statement->as.input.name)) expect_end(compiler, statement, cursor);
}

/* The operator of a comparison: <=, >= and <> are two operator tokens. */
static int read_operator(Compiler *compiler, Cursor *cursor, Expression *op) {
    char text[3];
    int16_t column = (int16_t)(cursor->start + (int16_t)strspn(cursor->line + cursor->start, " \t"));
    text[0] = cursor->text[0];
    text[1] = text[2] = '\0';
    if (cursor->line[cursor->pos] == '=' || (text[0] == '<' && cursor->line[cursor->pos] == '>'))
        text[1] = cursor->line[cursor->pos++];
    return keep_expression(compiler, text, strlen(text), column, op);
}

/* What THEN leads to: a jump to a label or line number, or a statement. */
static void compile_then(Compiler *compiler, Statement *then, Cursor *cursor) {
    int16_t next = cursor_peek(cursor);
    if (next == NT_PAST_EOF) {
        fault(compiler, then, "THEN needs a label or a statement");
    } else if (next == NT_LABEL || next == NT_NUMBER) {
        then->kind = ST_GOTO;
        then->as.jump.target = read_target(compiler, then, cursor);
        if (then->as.jump.target >= 0) expect_end(compiler, then, cursor);
    } else {
        compile_statement(compiler, then, cursor);
    }
}

static void compile_if(Compiler *compiler, Statement *statement, Cursor *cursor) {
    static const int16_t comparisons[] = {RV_OP_EQUALS, RV_OP_LESS, RV_OP_GREATER};
    static const int16_t then_token[] = {KW_THEN};
    Statement *then;
    if (!read_expression(compiler, cursor, comparisons, 3, &statement->as.test.left)) return;
    if (cursor->code == NT_PAST_EOF) {
        fault(compiler, statement, "IF needs a comparison: = < > <= >= <>");
        return;
    }
    if (!read_operator(compiler, cursor, &statement->as.test.op) ||
        !read_expression(compiler, cursor, then_token, 1, &statement->as.test.right))
        return;
    if (cursor->code != KW_THEN) {
        fault(compiler, statement, "IF needs THEN");
        return;
    }
    then = pool_take(&compiler->program->pool, sizeof *then);
    if (then == NULL) {
        compiler->out_of_memory = 1;
        return;
    }
    memset(then, 0, sizeof *then);
    compile_then(compiler, then, cursor);
    statement->as.test.then = then;
}

static void compile_jump(Compiler *compiler, Statement *statement, Cursor *cursor) {
    statement->as.jump.target = read_target(compiler, statement, cursor);
    if (statement->as.jump.target >= 0) expect_end(compiler, statement, cursor);
}

/* The shortest text of the value of an expression made only of digits,
 * points, operators, parentheses and blanks: with no name in it, its value
 * never changes.  NULL for any other expression, and for one whose
 * evaluation fails, which then fails where it runs. */
static const char *constant_value(Compiler *compiler, const Expression *expression) {
    ShortText value;
    if (expression->text == NULL || expression->text[strspn(expression->text, "0123456789.+-*/() \t")] != '\0' ||
        rv_eval_text(&value, expression->text, RV_DECIMALS_SHORTEST) != RV_EVAL_OK)
        return NULL;
    return keep(compiler, value.chars, value.length);
}

static void compile_for(Compiler *compiler, Statement *statement, Cursor *cursor) {
    static const int16_t to[] = {KW_TO}, step[] = {KW_STEP};
    if (!read_name(compiler, statement, cursor, &statement->as.loop.name) ||
        !expect_equals(compiler, statement, cursor, statement->as.loop.name) ||
        !read_expression(compiler, cursor, to, 1, &statement->as.loop.start))
        return;
    if (cursor->code != KW_TO) {
        fault(compiler, statement, "FOR needs TO");
        return;
    }
    if (!check_present(compiler, statement, &statement->as.loop.start) ||
        !read_expression(compiler, cursor, step, 1, &statement->as.loop.limit) ||
        !check_present(compiler, statement, &statement->as.loop.limit))
        return;
    if (cursor->code == KW_STEP && !read_rest(compiler, statement, cursor, &statement->as.loop.step)) return;
    statement->as.loop.start_value = constant_value(compiler, &statement->as.loop.start);
    statement->as.loop.limit_value = constant_value(compiler, &statement->as.loop.limit);
    statement->as.loop.step_value =
        statement->as.loop.step.text == NULL ? "1" : constant_value(compiler, &statement->as.loop.step);
}

static void compile_next(Compiler *compiler, Statement *statement, Cursor *cursor) {
    if (cursor_peek(cursor) != NT_PAST_EOF && !read_name(compiler, statement, cursor, &statement->as.next.name))
        return;
    expect_end(compiler, statement, cursor);
}

/* The statement from the cursor on, found by its keyword. */
static void compile_statement(Compiler *compiler, Statement *statement, Cursor *cursor) {
    int16_t code = cursor_next(cursor);
    switch (code) {
        case NT_PAST_EOF:
        case KW_REM: statement->kind = ST_NOTHING; break;
        case KW_LET: statement->kind = ST_LET; compile_let(compiler, statement, cursor); break;
        case KW_PRINT: statement->kind = ST_PRINT; compile_print(compiler, statement, cursor); break;
        case KW_INPUT: statement->kind = ST_INPUT; compile_input(compiler, statement, cursor); break;
        case KW_IF: statement->kind = ST_IF; compile_if(compiler, statement, cursor); break;
        case KW_GOTO: statement->kind = ST_GOTO; compile_jump(compiler, statement, cursor); break;
        case KW_GOSUB: statement->kind = ST_GOSUB; compile_jump(compiler, statement, cursor); break;
        case KW_RETURN: statement->kind = ST_RETURN; expect_end(compiler, statement, cursor); break;
        case KW_FOR: statement->kind = ST_FOR; compile_for(compiler, statement, cursor); break;
        case KW_NEXT: statement->kind = ST_NEXT; compile_next(compiler, statement, cursor); break;
        case KW_END: statement->kind = ST_END; expect_end(compiler, statement, cursor); break;
        default: statement->kind = ST_NOTHING; fault(compiler, statement, "'%s' is not a statement", cursor->text);
    }
}

/* ---- The program ------------------------------------------------------- */

static int compile_lines(Compiler *compiler) {
    Program *program = compiler->program;
    int i;
    for (i = 0; i < program->count; ++i)
        if (read_line_start(compiler, i) != 0) return -1;
    for (i = 0; i < program->count && !compiler->out_of_memory; ++i) {
        Cursor cursor;
        cursor_start(&cursor, program->lines[i], compiler->starts[i]);
        compile_statement(compiler, &program->statements[i], &cursor);
    }
    if (!compiler->out_of_memory) return 0;
    fprintf(stderr, "line %d: out of memory\n", i);
    return -1;
}

int compile_program(Program *program) {
    Compiler compiler;
    int status = -1;
    memset(&compiler, 0, sizeof compiler);
    compiler.program = program;
    if (program->count == 0) return 0;
    program->statements = calloc((size_t)program->count, sizeof *program->statements);
    compiler.numbers = malloc((size_t)program->count * sizeof *compiler.numbers);
    compiler.starts = malloc((size_t)program->count * sizeof *compiler.starts);
    if (program->statements == NULL || compiler.numbers == NULL || compiler.starts == NULL)
        fprintf(stderr, "out of memory\n");
    else
        status = compile_lines(&compiler);
    free(compiler.numbers);
    free(compiler.starts);
    return status;
}
