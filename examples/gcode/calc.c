/*
 * calc.c - the reader's arithmetic, done by the library on real variables.
 */
#include <stdarg.h>
#include <string.h>

#include "gcode.h"

/* The machine's state and the working values of its geometry. */
static const char *const variables[] = {
    "X", "Y", "Z", "A", "B", "C",  /* the position */
    "TX", "TY", "TZ", "TA", "TB", "TC", /* the target of the move */
    "CX", "CY", "CZ",              /* an arc's centre */
    "MX", "MY", "MZ", "BISECT",    /* its middle point, found along a bisector */
    "R0", "R1", "RR", "RADIUS",    /* radii at the start and end, their product */
    "CROSS", "DOT", "THETA",       /* the angle between the radii */
    "SWEEP", "PHI", "DELTA",       /* the arc's turn, its start angle */
    "CHORD", "HEIGHT",             /* an arc given by its radius */
    "LEN", "FEED", "SPEED",        /* the move's length, F and S */
    "RAPIDLEN", "FEEDLEN", "SECONDS",
    "XMIN", "XMAX", "YMIN", "YMAX", "ZMIN", "ZMAX",
    "RPLANE", "BOTTOM", "START",   /* canned cycles: R level, hole bottom, first level */
};

static Number failure;

int calc_start(void) {
    size_t i;
    for (i = 0; i < sizeof variables / sizeof variables[0]; ++i)
        if (ADDVARIABLE(variables[i], RV_TYPE_REAL, "0") < 0) return 0;
    return 1;
}

static int evaluate(Number *value, const char *format, va_list arguments) {
    char expression[512];
    ShortText result;
    int16_t code = -1;
    int length = vsnprintf(expression, sizeof expression, format, arguments);
    if (length < 0 || (size_t)length >= sizeof expression) {
        strcpy(failure.text, "expression too long");
        return 0;
    }
    EVALEXPRESSION(&result, expression, &code);
    memcpy(value->text, result.chars, result.length);
    value->text[result.length] = '\0';
    if (code != RV_EVAL_OK) {
        failure = *value;
        return 0;
    }
    return 1;
}

int calc(Number *value, const char *format, ...) {
    va_list arguments;
    int ok;
    va_start(arguments, format);
    ok = evaluate(value, format, arguments);
    va_end(arguments);
    return ok;
}

int calc_into(const char *name, const char *format, ...) {
    va_list arguments;
    Number value;
    int ok;
    va_start(arguments, format);
    ok = evaluate(&value, format, arguments);
    va_end(arguments);
    if (ok) store(name, value.text);
    return ok;
}

int holds(const char *left, const char *op, const char *right) {
    int16_t tested = 0;
    return TESTNUMEXPR(left, op, right, &tested) == RV_TEST_TRUE;
}

void fetch(Number *value, const char *name) {
    ShortText text;
    int16_t type = -1;
    GETVARIABLE(&text, name, &type);
    memcpy(value->text, text.chars, text.length);
    value->text[text.length] = '\0';
}

void store(const char *name, const char *value) {
    SETVARIABLE(name, value);
}

const char *calc_failure(void) {
    return failure.text;
}
