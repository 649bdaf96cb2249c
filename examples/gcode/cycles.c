/*
 * cycles.c - the drilling and boring cycles G73 and G81 to G89, drawn as the
 * moves they make at each hole: rapid over the hole, rapid down to the R
 * level, feed to the bottom (pecks drawn as one feed), and back up to the R
 * level (G99) or to the level the cycle began at (G98).
 */
#include <string.h>

#include "gcode.h"

/* Moves to TX TY and the level given, unless that is where the tool is. */
static void go(Reporter *reporter, const Machine *machine, int line, enum MoveKind kind,
               const char *level) {
    calc_into("TZ", "%s", level);
    if (holds("TX", "=", "X") && holds("TY", "=", "Y") && holds("TZ", "=", "Z")) return;
    toolpath_line(reporter, machine, line, kind);
}

/* RPLANE and BOTTOM from R and Z; both stay for the holes that follow.
 * Relative, R counts from the cycle's first level and Z from R. */
static int set_levels(Machine *machine, const CycleWords *words) {
    const Word *retract = words->retract, *bottom = words->axis[2];
    if (!machine->cycle_started) {
        calc_into("START", "Z");
        machine->cycle_started = 1;
    }
    if (retract != NULL) {
        if (!calc_into("RPLANE", machine->relative ? "START+(%s)" : "%s", retract->value)) return 0;
        machine->cycle_levels |= 1;
    }
    if (bottom != NULL) {
        if (!calc_into("BOTTOM", machine->relative ? "RPLANE+(%s)" : "%s", bottom->value)) return 0;
        machine->cycle_levels |= 2;
    }
    return 1;
}

static int feeds_out(const char *cycle) {
    return strcmp(cycle, "84") == 0 || strcmp(cycle, "85") == 0 || strcmp(cycle, "89") == 0;
}

static int dwells(const char *cycle) {
    return strcmp(cycle, "82") == 0 || strcmp(cycle, "89") == 0;
}

int cycle_move(Reporter *reporter, Machine *machine, int line, const CycleWords *words) {
    const Word *hole[AXES] = {NULL};
    const char *top;
    if (!set_levels(machine, words)) {
        report_at(reporter, line, words->where, "%s", calc_failure());
        return 0;
    }
    if (machine->cycle_levels != 3) {
        report_at(reporter, line, words->where, "G%s needs its R level and its Z bottom",
                  machine->cycle);
        return 0;
    }
    top = machine->retract_initial && holds("START", ">", "RPLANE") ? "START" : "RPLANE";
    if (holds("Z", "<", "RPLANE")) {
        calc_into("TX", "X");
        calc_into("TY", "Y");
        go(reporter, machine, line, MOVE_RAPID, "RPLANE");
    }
    hole[0] = words->axis[0];
    hole[1] = words->axis[1];
    if (!set_targets(reporter, line, hole, machine->relative)) return 0;
    go(reporter, machine, line, MOVE_RAPID, "Z");
    go(reporter, machine, line, MOVE_RAPID, "RPLANE");
    go(reporter, machine, line, MOVE_FEED, "BOTTOM");
    if (dwells(machine->cycle) && words->dwell != NULL) toolpath_dwell(words->dwell->value);
    if (feeds_out(machine->cycle)) go(reporter, machine, line, MOVE_FEED, "RPLANE");
    go(reporter, machine, line, MOVE_RAPID, top);
    return 1;
}
