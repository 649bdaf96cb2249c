/*
 * arcs.c - G2 and G3: the centre from I J K or from R, the check that the
 * end lies on the circle, the angle turned and the length, all computed by
 * the library on its variables.  In the plane's axes (first, second) the
 * start is S, the end T and the centre C.
 */
#include <string.h>

#include "gcode.h"

/* Formats an expression into a buffer given by the caller. */
#define EXPR(buffer, ...) (snprintf(buffer, sizeof buffer, __VA_ARGS__), buffer)

static int failed(Reporter *reporter, int line, const Word *where) {
    report_at(reporter, line, where, "%s", calc_failure());
    return 0;
}

/* The angle of the vector (x, y) of length r, in (-PI, PI], into name.  The
 * half-angle forms keep clear of a division by a near zero on every side. */
static int angle(const char *name, const char *y, const char *x, const char *r) {
    if (holds(x, ">=", "0")) return calc_into(name, "2*ARCTAN((%s)/((%s)+(%s)))", y, r, x);
    if (holds(y, ">=", "0")) return calc_into(name, "PI-2*ARCTAN((%s)/((%s)-(%s)))", y, r, x);
    return calc_into(name, "-PI-2*ARCTAN((%s)/((%s)-(%s)))", y, r, x);
}

/* CX CY CZ from I J K: offsets from the start, or positions under G90.1.  An
 * offset not given is 0; a position not given is the start's. */
static int centre_from_offsets(const Machine *machine, const ArcWords *words) {
    int i;
    for (i = 0; i < 3; ++i) {
        const Word *word = words->offset[i];
        char axis[2] = {axis_letters[i], '\0'}, centre[3] = {'C', axis_letters[i], '\0'};
        int ok = word == NULL            ? calc_into(centre, "%s", axis)
                 : machine->arc_absolute ? calc_into(centre, "%s", word->value)
                                         : calc_into(centre, "%s+(%s)", axis, word->value);
        if (!ok) return 0;
    }
    return 1;
}

/* CX CY CZ from the radius R: on the left of the chord for a G3 of less than
 * half a turn, on the right for a G2; a negative R asks for the longer arc. */
static int centre_from_radius(Reporter *reporter, const Machine *machine, int line,
                              const Word *radius, const char *tolerance) {
    const PlaneAxes *p = plane_axes(machine->plane);
    const char *s1 = p->first, *s2 = p->second;
    int left = (machine->motion == MOTION_CCW) == (radius->value[0] != '-');
    const char *side = left ? "" : "-";
    char e[160];
    if (!calc_into("CHORD", "SQRT(SQR(T%s-%s)+SQR(T%s-%s))", s1, s1, s2, s2) ||
        !calc_into("RADIUS", "ABS(%s)", radius->value))
        return failed(reporter, line, radius);
    if (holds("CHORD", "=", "0")) {
        report_at(reporter, line, radius, "an arc given by its radius cannot end where it starts");
        return 0;
    }
    if (!holds("CHORD/2", "<=", EXPR(e, "RADIUS+%s", tolerance))) {
        Number chord;
        fetch(&chord, "CHORD");
        report_at(reporter, line, radius, "radius too small for an end %s away", chord.text);
        return 0;
    }
    if (!calc_into("HEIGHT", "SQR(RADIUS)-SQR(CHORD/2)")) return failed(reporter, line, radius);
    if (!holds("HEIGHT", ">", "0")) store("HEIGHT", "0");
    if (!calc_into("HEIGHT", "SQRT(HEIGHT)") ||
        !calc_into(EXPR(e, "C%s", s1), "(%s+T%s)/2-(%s1)*HEIGHT*(T%s-%s)/CHORD", s1, s1, side, s2,
                   s2))
        return failed(reporter, line, radius);
    if (!calc_into(EXPR(e, "C%s", s2), "(%s+T%s)/2+(%s1)*HEIGHT*(T%s-%s)/CHORD", s2, s2, side, s1,
                   s1))
        return failed(reporter, line, radius);
    return calc_into(EXPR(e, "C%s", p->across), "%s", p->across) || failed(reporter, line, radius);
}

/* R0 and R1, the radii to the start and the end, within the tolerance. */
static int check_radii(Reporter *reporter, int line, const Word *where, const PlaneAxes *p,
                       const char *tolerance) {
    const char *a = p->first, *b = p->second;
    if (!calc_into("R0", "SQRT(SQR(%s-C%s)+SQR(%s-C%s))", a, a, b, b) ||
        !calc_into("R1", "SQRT(SQR(T%s-C%s)+SQR(T%s-C%s))", a, a, b, b))
        return failed(reporter, line, where);
    if (!holds("R0", ">", "0")) {
        report_at(reporter, line, where, "an arc of radius 0: its centre is its start");
        return 0;
    }
    if (!holds("ABS(R1-R0)", "<=", tolerance) && !holds("ABS(R1-R0)", "<=", "R0/1000")) {
        Number start, end;
        fetch(&start, "R0");
        fetch(&end, "R1");
        report_at(reporter, line, where,
                  "the end is not on the arc's circle: radius %s at the start, %s at the end",
                  start.text, end.text);
        return 0;
    }
    return 1;
}

/* SWEEP, the angle turned, in (0, 2*PI]: a whole turn when the end is the
 * start; and LEN, the length, a helix's when the third axis moves. */
static int measure(const Machine *machine, const PlaneAxes *p) {
    const char *a = p->first, *b = p->second;
    if (!calc_into("CROSS", "(%s-C%s)*(T%s-C%s)-(%s-C%s)*(T%s-C%s)", a, a, b, b, b, b, a, a) ||
        !calc_into("DOT", "(%s-C%s)*(T%s-C%s)+(%s-C%s)*(T%s-C%s)", a, a, a, a, b, b, b, b) ||
        !calc_into("RR", "R0*R1") || !angle("THETA", "CROSS", "DOT", "RR"))
        return 0;
    if (!calc_into("SWEEP", machine->motion == MOTION_CCW ? "THETA" : "-THETA")) return 0;
    if (holds("SWEEP", "<=", "0") && !calc_into("SWEEP", "SWEEP+2*PI")) return 0;
    return calc_into("LEN", "SQRT(SQR(R0*SWEEP)+SQR(T%s-%s))", p->across, p->across);
}

/* The points of the circle at 0, 90, 180 and 270 degrees: their angle, and
 * what they add to the centre's first and second coordinates. */
typedef struct Extreme {
    const char *angle, *first, *second;
} Extreme;

static const Extreme extremes[4] = {
    {"0", "+R0", ""},
    {"PI/2", "", "+R0"},
    {"PI", "-R0", ""},
    {"3*PI/2", "", "-R0"},
};

/* Widens the bounds by the points at 0, 90, 180 and 270 degrees that the
 * arc passes. */
static int extend_by_extremes(const Machine *machine, const PlaneAxes *p) {
    char x[40], y[40];
    int k, ccw = machine->motion == MOTION_CCW;
    EXPR(x, "%s-C%s", p->first, p->first);
    EXPR(y, "%s-C%s", p->second, p->second);
    if (!angle("PHI", y, x, "R0")) return 0;
    for (k = 0; k < 4; ++k) {
        const Extreme *e = &extremes[k];
        char point[3][16];
        int i;
        if (!calc_into("DELTA", ccw ? "%s-PHI" : "PHI-(%s)", e->angle)) return 0;
        if (holds("DELTA", "<", "0") && !calc_into("DELTA", "DELTA+2*PI")) return 0;
        if (holds("DELTA", ">=", "2*PI") && !calc_into("DELTA", "DELTA-2*PI")) return 0;
        if (!holds("DELTA", "<=", "SWEEP")) continue;
        for (i = 0; i < 3; ++i) {
            char axis = axis_letters[i];
            if (axis == p->first[0])
                snprintf(point[i], sizeof point[i], "C%c%s", axis, e->first);
            else if (axis == p->second[0])
                snprintf(point[i], sizeof point[i], "C%c%s", axis, e->second);
            else
                snprintf(point[i], sizeof point[i], "%c", axis);
        }
        toolpath_extend(point[0], point[1], point[2]);
    }
    return 1;
}

int arc_move(Reporter *reporter, const Machine *machine, int line, const ArcWords *words) {
    const PlaneAxes *p = plane_axes(machine->plane);
    const char *tolerance = machine->inches ? "0.0002" : "0.002";
    int first = p->first_offset - 'I', second = p->second_offset - 'I';
    if (words->offset[first] != NULL || words->offset[second] != NULL) {
        if (!centre_from_offsets(machine, words)) return failed(reporter, line, words->where);
    } else if (words->radius != NULL) {
        if (!centre_from_radius(reporter, machine, line, words->radius, tolerance)) return 0;
    } else {
        report_at(reporter, line, words->where, "an arc needs its centre (%c %c) or its radius (R)",
                  p->first_offset, p->second_offset);
        return 0;
    }
    if (!check_radii(reporter, line, words->where, p, tolerance)) return 0;
    if (!measure(machine, p) || !extend_by_extremes(machine, p))
        return failed(reporter, line, words->where);
    toolpath_arc(reporter, machine, line, machine->motion == MOTION_CW);
    return 1;
}
