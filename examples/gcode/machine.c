/*
 * machine.c - the words of one line carried out in the order a controller
 * takes them: feed mode, F, S, T, tool change, the other M codes, dwell,
 * settings, the codes that use the axis words for themselves (G10 G28 G30
 * G92), motion, and last the stops and ends.
 */
#include <string.h>

#include "gcode.h"

/* Carries out a parsed line in fixed steps, whatever order its words were written in. run_block
   first sorts the words into a Sorted, which rejects duplicates and conflicting codes, then hands
   it to one function per step. Modal state lives in the Machine and outlasts the line, while
   positions and targets are the library's real variables X to C and TX to TC. A move first sets
   the targets, then the toolpath, arc or cycle code reads them. Settings run before motion, so a
   G91 already governs the move on its own line. */
const char axis_letters[AXES + 1] = "XYZABC";

static const PlaneAxes planes[3] = {
    {"X", "Y", "Z", 'I', 'J', 'K'},
    {"Z", "X", "Y", 'K', 'I', 'J'},
    {"Y", "Z", "X", 'J', 'K', 'I'},
};

const PlaneAxes *plane_axes(enum Plane plane) {
    return &planes[plane];
}

/* Zeroing covers the settings that start at 0: millimetres, absolute distances, arc centres as
   offsets, no cycle. Only values that differ from 0, or are worth spelling out, are set after it. */
void machine_start(Machine *machine) {
    memset(machine, 0, sizeof *machine);
    machine->motion = MOTION_NONE;
    machine->plane = PLANE_XY;
    machine->feed_mode = FEED_PER_MINUTE;
    machine->retract_initial = 1;
    /* 0 cannot mean "none", since T0 is a valid tool number. */
    machine->tool = -1;
}

/* A line's words sorted by what they do. */
typedef struct Sorted {
    /* gcodes and gwords run in parallel: entry i of one is the code that entry i of the other
       gave. Each array has room for a full block, as a word is entered at most once. */
    const GCode *gcodes[MAX_WORDS];
    const Word *gwords[MAX_WORDS];
    int gcount;
    const Word *mwords[MAX_WORDS];
    int mcount;
    /* Indexed by letter, A at 0; NULL when the line has no such word. G and M words are kept in
       the arrays above, so their places here stay NULL. */
    const Word *letters[26];
} Sorted;

/* c must be an upper-case letter, or the index falls outside the array. */
static const Word *letter(const Sorted *sorted, char c) {
    return sorted->letters[c - 'A'];
}

/* Codes that exclude each other on one line share a number; -1 for codes
 * that exclude none. */
static int exclusion_group(enum GroupKind group) {
    switch (group) {
    /* G80 beside a motion code is taken: CAM programs start with such lines. */
    case G_MOTION:
    case G_CYCLE: return 1;
    /* These four can all claim the line's axis words, so only one of them may stand on a line. */
    case G_DWELL:
    case G_HOME:
    case G_OFFSET:
    case G_SET_OFFSETS: return 0;
    case G_CONTROL: return -1;
    /* Adding 2 keeps these numbers clear of the 0 and 1 above: G_PLANE is 3 in the enum and gives
       5. G_CYCLE_CANCEL gets a number of its own here, which is what lets G80 stand beside a
       motion code. */
    default: return (int)group + 2;
    }
}

static void sort_gcode(Reporter *reporter, int line, Sorted *sorted, const Word *word) {
    const GCode *code = find_gcode(word->value);
    int i;
    if (code == NULL) {
        report_at(reporter, line, word, "unknown G code");
        return;
    }
    /* The first of two conflicting codes wins; the later one is reported and dropped. A code whose
       number is -1 skips the loop, and so it is entered even when the same one is there already. */
    for (i = 0; i < sorted->gcount && exclusion_group(code->group) >= 0; ++i) {
        if (exclusion_group(sorted->gcodes[i]->group) == exclusion_group(code->group)) {
            report_at(reporter, line, word, "conflicts with %s on this line",
                      sorted->gwords[i]->written);
            return;
        }
    }
    sorted->gcodes[sorted->gcount] = code;
    sorted->gwords[sorted->gcount++] = word;
}

static void sort_words(Reporter *reporter, const Block *block, Sorted *sorted) {
    int i;
    memset(sorted, 0, sizeof *sorted);
    for (i = 0; i < block->count; ++i) {
        const Word *word = &block->words[i];
        if (word->letter == 'G') {
            sort_gcode(reporter, block->line, sorted, word);
        } else if (word->letter == 'M') {
            /* M words are not checked against each other, so a line may hold several, and they run
               in the order written. */
            sorted->mwords[sorted->mcount++] = word;
        } else if (sorted->letters[word->letter - 'A'] != NULL) {
            /* The first word with the letter stays in force; the second is only reported. */
            report_at(reporter, block->line, word, "%c given twice on this line", word->letter);
        } else {
            sorted->letters[word->letter - 'A'] = word;
        }
    }
}

static void say(int line, const char *word, const char *what) {
    printf("line %d  %-7s %s\n", line, word, what);
}

static void say_code(int line, char letter, const char *number, const char *what) {
    char word[300];
    snprintf(word, sizeof word, "%c%s", letter, number);
    say(line, word, what);
}

/* Gives the first match, which is also the sole one for the groups asked for here, as sort_gcode
   lets no second code of such a group in. */
static const GCode *code_of(const Sorted *sorted, enum GroupKind group) {
    int i;
    for (i = 0; i < sorted->gcount; ++i)
        if (sorted->gcodes[i]->group == group) return sorted->gcodes[i];
    return NULL;
}

/* The word that gave the code. */
static const Word *word_of(const Sorted *sorted, const GCode *code) {
    int i;
    for (i = 0; i < sorted->gcount; ++i)
        if (sorted->gcodes[i] == code) return sorted->gwords[i];
    return NULL;
}

static int has_axis_word(const Sorted *sorted) {
    int i;
    for (i = 0; i < AXES; ++i)
        if (letter(sorted, axis_letters[i]) != NULL) return 1;
    return 0;
}

/* Missing axes get their current position as target, so the targets are complete after every
   success. With X at 10, a relative X-3 is computed as X+(-3) and makes TX 7; the parentheses keep
   the minus sign apart from the plus. On failure the targets before the refused one are already
   overwritten, but the position is untouched. */
int set_targets(Reporter *reporter, int line, const Word *const axis[AXES], int relative) {
    int i;
    for (i = 0; i < AXES; ++i) {
        const Word *word = axis[i];
        char name[2] = {axis_letters[i], '\0'}, target[3] = {'T', axis_letters[i], '\0'};
        int ok = word == NULL ? calc_into(target, "%s", name)
                 : relative   ? calc_into(target, "%s+(%s)", name, word->value)
                              : calc_into(target, "%s", word->value);
        if (!ok) {
            report_at(reporter, line, word, "%s", calc_failure());
            return 0;
        }
    }
    return 1;
}

/* TX TY TZ from the line's axis words. */
static int aim(Reporter *reporter, const Sorted *sorted, int line, int relative) {
    const Word *axis[AXES];
    int i;
    for (i = 0; i < AXES; ++i) axis[i] = letter(sorted, axis_letters[i]);
    return set_targets(reporter, line, axis, relative);
}

/* Runs before the M codes so that T5 M6 changes to tool 5, even when written M6 T5. */
static void set_mode_words(Reporter *reporter, Machine *machine, const Sorted *sorted, int line) {
    const Word *program = letter(sorted, 'O'), *feed = letter(sorted, 'F');
    const Word *speed = letter(sorted, 'S'), *tool = letter(sorted, 'T');
    const GCode *mode = code_of(sorted, G_FEED_MODE);
    char what[300];
    if (program != NULL) say_code(line, 'O', program->value, "program number");
    if (mode != NULL) {
        /* Printed here, ahead of F; run_settings passes over this group, so it does not appear
           twice. */
        machine->feed_mode = (enum FeedMode)mode->mode;
        say_code(line, 'G', mode->number, mode->what);
    }
    if (feed != NULL) store("FEED", feed->value);
    if (speed != NULL) {
        store("SPEED", speed->value);
        say_code(line, 'S', speed->value, "spindle speed");
    }
    if (tool != NULL) {
        int number = 0;
        const char *c;
        /* Takes plain digits only, and stops once the number has reached 100000, which caps it at
           six digits and keeps the int from overflowing. For 1234567 the loop ends at the 7, and
           for 2.5 at the point; either way text is left over and the word is reported, with the
           earlier tool still selected. */
        for (c = tool->value; *c >= '0' && *c <= '9' && number < 100000; ++c)
            number = number * 10 + (*c - '0');
        if (*c != '\0') {
            report_at(reporter, line, tool, "not a tool number");
            return;
        }
        machine->tool = number;
        snprintf(what, sizeof what, "tool %d selected", number);
        say_code(line, 'T', tool->value, what);
    }
}

/* Compares text, so it relies on the library writing each number in one form only. */
static int is_stop(const char *number) {
    return strcmp(number, "0") == 0 || strcmp(number, "1") == 0 || strcmp(number, "2") == 0 ||
           strcmp(number, "30") == 0 || strcmp(number, "60") == 0;
}

/* The M codes but the stops and ends, which come last. */
static void run_mcodes(const Machine *machine, const Sorted *sorted, int line) {
    int i;
    for (i = 0; i < sorted->mcount; ++i) {
        const char *number = sorted->mwords[i]->value;
        char what[300];
        /* Left for run_stops, after the line's motion. */
        if (is_stop(number)) continue;
        if (strcmp(number, "6") == 0) {
            if (machine->tool < 0)
                snprintf(what, sizeof what, "tool change, no T word before it");
            else
                snprintf(what, sizeof what, "tool change to T%d", machine->tool);
            toolpath_tool_change(machine->tool);
        } else {
            /* M codes beyond the common ones are each machine's own. */
            const MCode *code = find_mcode(number);
            snprintf(what, sizeof what, "%s",
                     code ? code->what : "the machine's own M code, passed over");
        }
        say_code(line, 'M', number, what);
    }
}

/* G4 P, its seconds; or G4 X as some controllers write it, whose X is then
 * no move. */
static void run_dwell(Reporter *reporter, const Sorted *sorted, int line) {
    /* P wins when both are given. In G4 P2 X5 the dwell takes 2 seconds and X5 remains an axis
       word for the motion step, because run_axis_codes claims the X only when there is no P. */
    const Word *seconds = letter(sorted, 'P') ? letter(sorted, 'P') : letter(sorted, 'X');
    const GCode *dwell = code_of(sorted, G_DWELL);
    char what[300];
    if (dwell == NULL) return;
    if (seconds == NULL) {
        report_at(reporter, line, word_of(sorted, dwell), "dwell needs P, its seconds");
        return;
    }
    if (seconds->value[0] == '-') {
        report_at(reporter, line, seconds, "negative dwell");
        return;
    }
    snprintf(what, sizeof what, "dwell %s s", seconds->value);
    say(line, "G4", what);
    toolpath_dwell(seconds->value);
}

/* Forgets the start level and the R and bottom levels, so the next cycle cannot inherit them. The
   motion mode is left to the caller. */
static void leave_cycle(Machine *machine) {
    machine->cycle = NULL;
    machine->cycle_started = 0;
    machine->cycle_levels = 0;
}

/* The modal settings: each is printed with what it means. */
static void run_settings(Machine *machine, const Sorted *sorted, int line) {
    int i;
    for (i = 0; i < sorted->gcount; ++i) {
        const GCode *code = sorted->gcodes[i];
        switch (code->group) {
        case G_PLANE: machine->plane = (enum Plane)code->mode; break;
        case G_UNITS:
            machine->inches = code->mode;
            /* Bits gather over the program: one that uses both G21 and G20 ends with 3. */
            machine->units_used |= code->mode ? 2 : 1;
            break;
        case G_DISTANCE: machine->relative = code->mode; break;
        case G_ARC_DISTANCE: machine->arc_absolute = code->mode; break;
        case G_RETRACT: machine->retract_initial = code->mode; break;
        case G_CYCLE_CANCEL:
            /* A motion code on the same line still takes effect, since run_motion sets the mode
               afterwards. */
            machine->motion = MOTION_NONE;
            leave_cycle(machine);
            break;
        case G_COMPENSATION:
        case G_LENGTH:
        case G_WORK:
        case G_PATH:
        case G_MACHINE:
        case G_CONTROL:
        case G_CYCLE: break;
        /* Continues the for loop, skipping the print below: these groups are reported by other
           steps, or show as the move itself. */
        default: continue;
        }
        say_code(line, 'G', code->number, code->what);
    }
}

/* G10, G28, G30 and G92: their axis words are theirs, not a move's.  Gives
 * 1 when the line's axis words were used, by them or by a G4 X. */
static int run_axis_codes(Reporter *reporter, const Machine *machine, const Sorted *sorted,
                          int line) {
    const GCode *home = code_of(sorted, G_HOME), *offset = code_of(sorted, G_OFFSET);
    const GCode *offsets = code_of(sorted, G_SET_OFFSETS);
    if (offsets != NULL) say_code(line, 'G', offsets->number, offsets->what);
    if (home != NULL) {
        /* Axis words here name a point passed on the way, drawn as a rapid move that obeys G90 and
           G91. Without them nothing is drawn. */
        if (has_axis_word(sorted) && aim(reporter, sorted, line, machine->relative))
            toolpath_line(reporter, machine, line, MOVE_RAPID);
        say_code(line, 'G', home->number, home->what);
    }
    if (offset != NULL && strcmp(offset->number, "92") == 0) {
        int i;
        if (!has_axis_word(sorted)) {
            report_at(reporter, line, word_of(sorted, offset), "needs an axis word");
            return 1;
        }
        /* G92 renames the current position without a move: the values go straight into the
           position variables, even under G91, and axes not named keep theirs. */
        for (i = 0; i < AXES; ++i) {
            char name[2] = {axis_letters[i], '\0'};
            if (letter(sorted, name[0]) != NULL) store(name, letter(sorted, name[0])->value);
        }
        say_code(line, 'G', offset->number, offset->what);
    } else if (offset != NULL) {
        say_code(line, 'G', offset->number, offset->what);
    }
    return offsets != NULL || home != NULL || offset != NULL ||
           (code_of(sorted, G_DWELL) != NULL && letter(sorted, 'P') == NULL);
}

/* Repeating the cycle in force keeps its levels, while another cycle or a plain motion code drops
   them. The test compares pointers, so it relies on find_gcode giving the same entry for the same
   code. */
static void set_motion(Machine *machine, const GCode *code) {
    if (code->group == G_CYCLE) {
        if (machine->cycle != code->number) leave_cycle(machine);
        machine->motion = MOTION_CYCLE;
        machine->cycle = code->number;
    } else {
        machine->motion = (enum Motion)code->mode;
        leave_cycle(machine);
    }
}

/* Passes the words themselves and sets no targets first, as cycle_move reads them as a hole and
   its levels. */
static void run_cycle(Reporter *reporter, Machine *machine, const Sorted *sorted, int line) {
    CycleWords words;
    int i;
    words.where = machine->where;
    for (i = 0; i < 3; ++i) words.axis[i] = letter(sorted, axis_letters[i]);
    words.retract = letter(sorted, 'R');
    words.dwell = letter(sorted, 'P');
    cycle_move(reporter, machine, line, &words);
}

/* The word that an error of the line's move points at: its motion code, or
 * its first axis word. */
static const Word *move_word(const Sorted *sorted) {
    int i;
    for (i = 0; i < sorted->gcount; ++i) {
        enum GroupKind group = sorted->gcodes[i]->group;
        if (group == G_MOTION || group == G_CYCLE) return sorted->gwords[i];
    }
    for (i = 0; i < AXES; ++i)
        if (letter(sorted, axis_letters[i]) != NULL) return letter(sorted, axis_letters[i]);
    return NULL;
}

static void run_arc(Reporter *reporter, const Machine *machine, const Sorted *sorted, int line) {
    ArcWords words;
    int i;
    words.where = machine->where;
    for (i = 0; i < 3; ++i) words.offset[i] = letter(sorted, (char)('I' + i));
    words.radius = letter(sorted, 'R');
    /* arc_move takes its end point from the targets, so they must be set first; when that fails
       the error is already reported and no arc is drawn. */
    if (aim(reporter, sorted, line, machine->relative)) arc_move(reporter, machine, line, &words);
}

static void run_motion(Reporter *reporter, Machine *machine, const Sorted *sorted, int line,
                       int axis_words_used) {
    const GCode *code = code_of(sorted, G_MOTION);
    if (code == NULL) code = code_of(sorted, G_CYCLE);
    /* The mode changes before the tests below, so a G1 alone on a line, or beside words used by
       G28, still governs the lines that follow. */
    if (code != NULL) set_motion(machine, code);
    if (!has_axis_word(sorted)) {
        if (code != NULL && code->group == G_MOTION &&
            (code->mode == MOTION_CW || code->mode == MOTION_CCW))
            report_at(reporter, line, word_of(sorted, code),
                      "an arc needs the axis words of its end");
        return;
    }
    if (axis_words_used) return;
    /* Tests the modal state and not the line's code, so a bare X5 repeats the last motion.
       MOTION_NONE is met before the first motion code and after G80. */
    switch (machine->motion) {
    case MOTION_NONE:
        report_at(reporter, line, move_word(sorted), "axis words but no motion mode (G0 to G3)");
        break;
    case MOTION_RAPID:
    case MOTION_FEED:
        if (aim(reporter, sorted, line, machine->relative))
            toolpath_line(reporter, machine, line,
                          machine->motion == MOTION_RAPID ? MOVE_RAPID : MOVE_FEED);
        break;
    case MOTION_CW:
    case MOTION_CCW: run_arc(reporter, machine, sorted, line); break;
    case MOTION_CYCLE: run_cycle(reporter, machine, sorted, line); break;
    }
}

static void run_stops(Machine *machine, const Sorted *sorted, int line) {
    int i;
    for (i = 0; i < sorted->mcount; ++i) {
        const char *number = sorted->mwords[i]->value;
        if (!is_stop(number)) continue;
        /* The result is used without a test, so find_mcode must know every number that is_stop
           accepts. */
        say_code(line, 'M', number, find_mcode(number)->what);
        /* Ends read_program's loop after this line. M0, M1 and M60 are only printed, and reading
           goes on. */
        if (strcmp(number, "2") == 0 || strcmp(number, "30") == 0) machine->ended = 1;
    }
}

/* The order of these calls is the order of execution. No step ends the line early: after an error
   the later ones still run with the words that were kept. */
void run_block(Reporter *reporter, Machine *machine, const Block *block) {
    Sorted sorted;
    int used;
    sort_words(reporter, block, &sorted);
    /* Points into block, so it holds only until the next line is read; it is set anew for each
       line, to NULL when there is no motion code or axis word. */
    machine->where = move_word(&sorted);
    /* Stays set for the rest of the program once a rotary word has been seen. */
    if (letter(&sorted, 'A') || letter(&sorted, 'B') || letter(&sorted, 'C')) machine->rotary = 1;
    set_mode_words(reporter, machine, &sorted, block->line);
    run_mcodes(machine, &sorted, block->line);
    run_dwell(reporter, &sorted, block->line);
    run_settings(machine, &sorted, block->line);
    used = run_axis_codes(reporter, machine, &sorted, block->line);
    run_motion(reporter, machine, &sorted, block->line, used);
    run_stops(machine, &sorted, block->line);
}
