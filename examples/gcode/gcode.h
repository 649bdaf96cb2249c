/*
 * gcode.h - a G-code reader built on librivevare.
 *
 * The library takes each line apart in alpha mode (SETALPHAMODE), where every
 * letter is a token of its own, so G01X10Y-2 needs no blanks; it evaluates
 * every number and bracketed expression, and it does all the machine's
 * arithmetic: positions, arc centres and radii, lengths, times and the
 * bounds are real variables of the reader's script object, computed by
 * EVALEXPRESSION and compared by TESTNUMEXPR.  The reader itself only decides
 * what the words mean.
 *
 * The dialect is the common subset of RS-274/NGC: words N O G M X Y Z A B C
 * I J K R F S T P Q H D L, in any case and with or without blanks; comments in
 * parentheses (nested ones too) and after ";"; "%" lines; "/" at the start
 * of a line deletes the block; lines of controller commands ("$H") are
 * passed over; expressions in square brackets as LinuxCNC
 * writes them, X[1+2*[3-1]], with ABS SQRT EXP LN and SIN COS in degrees.
 */
#ifndef GCODE_H
#define GCODE_H

#include <stdio.h>

#include <rivevare/rivevare.h>

/* The token numbers of the operator characters the reader uses. */
enum Operator {
    OP_PLUS = RV_OP_PLUS, OP_MINUS = RV_OP_MINUS, OP_TIMES = RV_OP_STAR, OP_DIVIDE = RV_OP_SLASH,
    OP_SEMICOLON = RV_OP_SEMICOLON, OP_LBRACKET = RV_OP_LBRACKET, OP_RBRACKET = RV_OP_RBRACKET,
    OP_LPAREN = RV_OP_LPAREN, OP_RPAREN = RV_OP_RPAREN, OP_HASH = RV_OP_HASH,
    OP_DOLLAR = RV_OP_DOLLAR, OP_PERCENT = RV_OP_PERCENT
};

/* The longest line read; longer ones are reported and skipped.  The
 * library's positions are 16-bit, so this stays well below 32768. */
#define MAX_LINE 30000

/* The axes: X Y Z, drawn and measured, and the rotary axes A B C, which
 * are carried along. */
#define AXES 6
extern const char axis_letters[AXES + 1];

/* The most words one line may hold. */
#define MAX_WORDS 64

/* A number as the library writes it: at most 8 decimals, no trailing zeros. */
typedef struct Number {
    char text[256];
} Number;

/* ---- Reporting (report.c) ---------------------------------------------- */

typedef struct Reporter {
    int strict;  /* stop at the first error */
    int errors;  /* errors reported so far */
    int stopped; /* set by the first error in strict mode */
} Reporter;

/* Reports an error on stderr as "line L, column C: WORD: message" (the
 * column and word left out when 0 and NULL) and counts it. */
void report(Reporter *reporter, int line, int column, const char *word, const char *format, ...)
    __attribute__((format(printf, 5, 6)));

/* Copies at most size - 1 characters of text (length bytes) into out,
 * writing control and non-ASCII bytes as \xNN, so that any input prints. */
void printable(char *out, size_t size, const char *text, size_t length);

/* ---- The library's arithmetic (calc.c) --------------------------------- */

/* Adds the real variables the reader computes with; 0 when one was refused. */
int calc_start(void);

/* Evaluates the expression written by format into value; 0 when the library
 * refused it (the message is then calc_failure()). */
int calc(Number *value, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* Evaluates the expression written by format into the real variable name;
 * 0 when the library refused it. */
int calc_into(const char *name, const char *format, ...) __attribute__((format(printf, 2, 3)));

/* 1 when the comparison holds, 0 when it does not or could not be made. */
int holds(const char *left, const char *op, const char *right);

/* The value of a real variable as text. */
void fetch(Number *value, const char *name);

/* Sets a real variable from a number text. */
void store(const char *name, const char *value);

/* The library's message for the last refused calculation. */
const char *calc_failure(void);

/* ---- One line's words (words.c, expression.c) -------------------------- */

typedef struct Word {
    char letter;      /* upper case */
    int column;       /* of the letter, from 1 */
    char value[256];  /* the number as the library evaluated it */
    char written[48]; /* the word as the line spells it, for messages */
} Word;

typedef struct Block {
    int line;
    int count;
    Word words[MAX_WORDS];
} Block;

/* A line of words, a deleted block, a "%" line, or a controller's own
 * command such as $H, which is no G-code. */
enum LineKind { LINE_WORDS, LINE_DELETED, LINE_PERCENT, LINE_COMMAND };

/* Reports an error at a word (the column and word left out when NULL). */
void report_at(Reporter *reporter, int line, const Word *word, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

/* Reads the words of one line into block, reporting the words it cannot
 * read; gives what kind of line it is. */
enum LineKind read_block(Reporter *reporter, int number, const char *line, Block *block);

/* Reads a bracketed expression whose "[" has just been read, up to its "]",
 * and writes it as the library's expression into out (256 bytes); *pos moves
 * past the "]".  0 with the reason in out when the expression is not one the
 * reader can translate. */
int read_expression(const char *line, int16_t *pos, char *out);

/* ---- Codes (codes.c) --------------------------------------------------- */

/* What a G code does; codes of one modal group exclude each other on a
 * line. */
enum GroupKind {
    G_MOTION, G_CYCLE, G_DWELL, G_PLANE, G_UNITS, G_DISTANCE, G_ARC_DISTANCE,
    G_FEED_MODE, G_RETRACT, G_COMPENSATION, G_LENGTH, G_WORK, G_PATH, G_HOME,
    G_OFFSET, G_SET_OFFSETS, G_MACHINE, G_CYCLE_CANCEL,
    G_CONTROL /* the controller's motion control, nothing the reader draws */
};

typedef struct GCode {
    const char *number; /* as the library writes it: "1", "59.1" */
    enum GroupKind group;
    int mode;           /* the code's setting within its group */
    const char *what;
} GCode;

typedef struct MCode {
    const char *number;
    const char *what;
} MCode;

/* The code with that number, or NULL. */
const GCode *find_gcode(const char *number);
const MCode *find_mcode(const char *number);

/* ---- The machine (machine.c, arcs.c, cycles.c) ------------------------- */

enum Motion { MOTION_NONE, MOTION_RAPID, MOTION_FEED, MOTION_CW, MOTION_CCW, MOTION_CYCLE };
enum Plane { PLANE_XY, PLANE_ZX, PLANE_YZ };
enum FeedMode { FEED_PER_MINUTE, FEED_INVERSE_TIME, FEED_PER_REVOLUTION };

/* The axes of a plane: first and second in the turning sense of G3, the
 * third across it, and the letters of their centre offsets. */
typedef struct PlaneAxes {
    const char *first, *second, *across;
    char first_offset, second_offset, across_offset;
} PlaneAxes;

const PlaneAxes *plane_axes(enum Plane plane);

typedef struct Machine {
    enum Motion motion;
    enum Plane plane;
    enum FeedMode feed_mode;
    int inches;          /* G20 */
    int units_used;      /* 1 millimetres, 2 inches, or both */
    int relative;        /* G91 */
    int arc_absolute;    /* G90.1: I J K are positions, not offsets */
    int retract_initial; /* G98: canned cycles go back to where they began */
    const char *cycle;   /* the canned cycle's code while motion is a cycle */
    int cycle_started;   /* START holds the level the cycle began at */
    int cycle_levels;    /* 1: RPLANE known, 2: BOTTOM known */
    int tool;            /* the tool selected by T, -1 before */
    const Word *where;   /* the word the errors of the line's move point at */
    int rotary;          /* A B C words were given: the moves show them too */
    int ended;
} Machine;

void machine_start(Machine *machine);

/* Sets TX TY TZ TA TB TC, the target of a move: the axis words given (X Y Z
 * A B C, NULL where not given: the position), added to the position when
 * relative.  0 after reporting. */
int set_targets(Reporter *reporter, int line, const Word *const axis[AXES], int relative);

/* Carries out the words of one line. */
void run_block(Reporter *reporter, Machine *machine, const Block *block);

/* The values that an arc needs, for its letter or NULL when not given. */
typedef struct ArcWords {
    const Word *offset[3]; /* I J K */
    const Word *radius;    /* R */
    const Word *where;     /* the word an error points at */
} ArcWords;

/* Draws an arc from X Y Z to TX TY TZ; 0 after reporting why it cannot. */
int arc_move(Reporter *reporter, const Machine *machine, int line, const ArcWords *words);

/* The words a canned cycle reads, NULL when not given. */
typedef struct CycleWords {
    const Word *axis[3]; /* X Y Z: the hole and its bottom */
    const Word *retract; /* R */
    const Word *dwell;   /* P */
    const Word *where;   /* the word an error points at */
} CycleWords;

/* Drills one hole of the canned cycle in force; 0 after reporting why it
 * cannot. */
int cycle_move(Reporter *reporter, Machine *machine, int line, const CycleWords *words);

/* ---- The toolpath (toolpath.c, svg.c) ---------------------------------- */

enum MoveKind { MOVE_RAPID, MOVE_FEED, MOVE_ARC };

/* Starts the summary; svg is a temporary file for the drawing, or NULL. */
void toolpath_start(FILE *svg);

/* A straight move from X Y Z to TX TY TZ, printed, measured and drawn; the
 * position becomes the target. */
void toolpath_line(Reporter *reporter, const Machine *machine, int line, enum MoveKind kind);

/* An arc from X Y Z to TX TY TZ around CX CY CZ, of radius R0 and turning
 * SWEEP radians (the length already in LEN); clockwise or not. */
void toolpath_arc(Reporter *reporter, const Machine *machine, int line, int clockwise);

/* Widens the bounds to hold the point in the variables named by the three
 * texts. */
void toolpath_extend(const char *x, const char *y, const char *z);

/* A dwell of the given seconds, added to the time. */
void toolpath_dwell(const char *seconds);

/* Counts a tool change, to a tool not known when -1. */
void toolpath_tool_change(int tool);

/* Prints the summary. */
void toolpath_summary(const Machine *machine, int errors);

/* Writes the SVG drawing of the moves recorded in records, in the plane. */
int svg_write(FILE *records, FILE *out, enum Plane plane, const char *title);

#endif
