/*
 * gcode FILE.nc - reads G-code words such as G01X10.5Y-2 and prints the moves.
 *
 * In alpha mode (SETALPHAMODE) every letter is a token of its own, so words
 * need no blanks between them: NEXTTOKEN takes G01X10.5Y-2 apart into G, 01,
 * X, 10.5, Y, -, 2.  The axes X, Y and Z and the feed F are real variables
 * that hold the machine's state; a relative move (G91) is evaluated as
 * X+(value) by the library.
 *
 * Understood: G00 rapid and G01 linear moves, G90 absolute and G91 relative
 * coordinates, X Y Z targets, F feed, M02 and M30 program end, comments in
 * parentheses and after a semicolon.
 */
#include <stdio.h>
#include <string.h>

#include <rivevare/rivevare.h>

/* Token numbers of the operator characters used, and a placeholder keyword
 * (see main). */
enum { OP_PLUS = 1, OP_MINUS = 2, OP_SEMICOLON = 7, OP_LPAREN = 13, OP_RPAREN = 14 };
enum { KW_PLACEHOLDER = 1000 };

enum Motion { MOTION_NONE, MOTION_RAPID, MOTION_LINEAR };

typedef struct Machine {
    enum Motion motion;
    int relative;
    int ended;
} Machine;

static const char axes[] = "XYZ";

/* The targets that the words of one line give, as value texts; empty for an
 * axis the line does not move. */
typedef struct Targets {
    char axis[3][256];
} Targets;

/* Evaluates an expression into value (256 bytes); 0 after reporting. */
static int evaluate(int number, const char *expression, char *value) {
    ShortText result;
    int16_t code = -1;
    EVALEXPRESSION(&result, expression, &code);
    if (code != 0) {
        fprintf(stderr, "line %d: %.*s (error %d)\n", number, result.length, result.chars, code);
        return 0;
    }
    memcpy(value, result.chars, result.length);
    value[result.length] = '\0';
    return 1;
}

static void variable(const char *name, char *value) {
    ShortText text;
    int16_t type = -1;
    GETVARIABLE(&text, name, &type);
    memcpy(value, text.chars, text.length);
    value[text.length] = '\0';
}

/* Reads the number after a letter, with its sign, as normalised text. */
static int read_number(int number, int16_t *pos, const char *line, char letter, char *value) {
    ShortText text;
    char written[260] = "";
    int16_t code = NT_PAST_EOF;
    NEXTTOKEN(&text, pos, line, &code);
    if (code == OP_PLUS || code == OP_MINUS) {
        strcpy(written, code == OP_MINUS ? "-" : "");
        NEXTTOKEN(&text, pos, line, &code);
    }
    if (code != NT_NUMBER) {
        fprintf(stderr, "line %d: %c needs a number\n", number, letter);
        return 0;
    }
    strncat(written, text.chars, text.length);
    return evaluate(number, written, value);
}

/* Applies one word; 0 after reporting. */
static int apply_word(int number, Machine *machine, char letter, const char *value,
                      Targets *targets) {
    const char *axis = strchr(axes, letter);
    if (axis != NULL) {
        strcpy(targets->axis[axis - axes], value);
    } else if (letter == 'F') {
        SETVARIABLE("F", value);
    } else if (letter == 'G' && (strcmp(value, "0") == 0 || strcmp(value, "1") == 0)) {
        machine->motion = value[0] == '0' ? MOTION_RAPID : MOTION_LINEAR;
    } else if (letter == 'G' && (strcmp(value, "90") == 0 || strcmp(value, "91") == 0)) {
        machine->relative = value[1] == '1';
    } else if (letter == 'M' && (strcmp(value, "2") == 0 || strcmp(value, "30") == 0)) {
        machine->ended = 1;
    } else {
        fprintf(stderr, "line %d: %c%s is not understood\n", number, letter, value);
        return 0;
    }
    return 1;
}

/* Moves the axes given in targets and prints the move. */
static int move(int number, const Machine *machine, Targets *targets) {
    char position[3][256], feed[256], sum[600];
    int i, moved = 0;
    for (i = 0; i < 3; ++i) {
        char name[2] = {axes[i], '\0'};
        char *target = targets->axis[i];
        if (target[0] != '\0') {
            moved = 1;
            if (machine->relative) {
                sprintf(sum, "%s+(%s)", name, target);
                if (!evaluate(number, sum, target)) return 0;
            }
            SETVARIABLE(name, target);
        }
        variable(name, position[i]);
    }
    if (!moved) return 1;
    if (machine->motion == MOTION_NONE) {
        fprintf(stderr, "line %d: a move before G00 or G01\n", number);
        return 0;
    }
    printf("line %2d  %-6s  X%s  Y%s  Z%s", number,
           machine->motion == MOTION_RAPID ? "rapid" : "linear", position[0], position[1],
           position[2]);
    variable("F", feed);
    if (machine->motion == MOTION_LINEAR) printf("  F%s", feed);
    printf("\n");
    return 1;
}

static int read_line(int number, const char *line, Machine *machine) {
    Targets targets = {{"", "", ""}};
    char value[256];
    ShortText text;
    int16_t pos = 0, code = NT_PAST_EOF;
    for (;;) {
        char letter;
        NEXTTOKEN(&text, &pos, line, &code);
        if (code == NT_PAST_EOF || code == OP_SEMICOLON) break;
        if (code == OP_LPAREN) {
            while (code != OP_RPAREN && code != NT_PAST_EOF) NEXTTOKEN(&text, &pos, line, &code);
            continue;
        }
        letter = text.chars[0];
        if (letter >= 'a' && letter <= 'z') letter = (char)(letter - 'a' + 'A');
        if (text.length != 1 || letter < 'A' || letter > 'Z') {
            fprintf(stderr, "line %d: '%.*s' is not a G-code word\n", number, text.length,
                    text.chars);
            return 0;
        }
        if (!read_number(number, &pos, line, letter, value) ||
            !apply_word(number, machine, letter, value, &targets))
            return 0;
    }
    if (!move(number, machine, &targets)) return 0;
    if (machine->ended) printf("line %2d  end of program\n", number);
    return 1;
}

int main(int argc, char **argv) {
    Machine machine = {MOTION_NONE, 0, 0};
    char line[1024];
    int number = 0, status = 0, i;
    int16_t object;
    FILE *file;
    if (argc != 2) {
        fprintf(stderr, "usage: gcode FILE.nc\n");
        return 2;
    }
    file = fopen(argv[1], "r");
    if (file == NULL) {
        perror(argv[1]);
        return 1;
    }
    object = CREATESCROBJECT();
    if (object < 0) {
        fprintf(stderr, "gcode: no script object could be created\n");
        fclose(file);
        return 1;
    }
    SETALPHAMODE(-1);
    /* The tokenizer classifies nothing while the object has no keyword, and
     * in alpha mode no keyword of two letters or more can match a word: one
     * placeholder is all G-code needs. */
    ADDKEYWORD("GCODE", KW_PLACEHOLDER);
    for (i = 0; i < 3; ++i) {
        char name[2] = {axes[i], '\0'};
        ADDVARIABLE(name, 3, "0");
    }
    ADDVARIABLE("F", 3, "0");
    while (status == 0 && !machine.ended && fgets(line, sizeof line, file) != NULL) {
        size_t end = strcspn(line, "\r\n");
        ++number;
        if (line[end] == '\0' && !feof(file)) {
            fprintf(stderr, "line %d: longer than %d characters\n", number, (int)sizeof line - 2);
            status = 1;
        } else {
            line[end] = '\0';
            if (!read_line(number, line, &machine)) status = 1;
        }
    }
    fclose(file);
    DESTROYSCROBJECT(object);
    return status;
}
