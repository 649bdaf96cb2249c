/*
 * toolpath.c - every move printed, measured into the summary and recorded
 * for the drawing.  The machine starts at X0 Y0 Z0.
 *
 * Records, one a line: "L KIND X Y Z" for a straight move (kind 0 rapid, 1
 * feed) and "A CW PLANE RADIUS MX MY MZ X Y Z" for an arc through its middle
 * point M, drawn as two halves so that no half turns more than 180 degrees
 * and a whole circle draws too.
 */
#include <string.h>

#include "gcode.h"

enum { MAX_TOOLS_LISTED = 32 };

static struct Toolpath {
    FILE *records;
    int moves[3];
    int tool_changes;
    int tools[MAX_TOOLS_LISTED];
    int tools_listed;
} path;

void toolpath_start(FILE *records) {
    memset(&path, 0, sizeof path);
    path.records = records;
}

void toolpath_extend(const char *x, const char *y, const char *z) {
    const char *point[3] = {x, y, z};
    static const char *const low[3] = {"XMIN", "YMIN", "ZMIN"};
    static const char *const high[3] = {"XMAX", "YMAX", "ZMAX"};
    int i;
    for (i = 0; i < 3; ++i) {
        if (holds(point[i], "<", low[i])) calc_into(low[i], "%s", point[i]);
        if (holds(point[i], ">", high[i])) calc_into(high[i], "%s", point[i]);
    }
}

/* Adds the feed move's time at the programmed feed to SECONDS: kept in
 * seconds, the sum loses less to the rounding of each step to 8 decimals. */
static void add_time(Reporter *reporter, const Machine *machine, int line) {
    if (!holds("FEED", ">", "0")) {
        report_at(reporter, line, machine->where, "a feed move without a feed rate (F)");
        return;
    }
    switch (machine->feed_mode) {
    case FEED_PER_MINUTE: calc_into("SECONDS", "SECONDS+60*LEN/FEED"); break;
    case FEED_INVERSE_TIME: calc_into("SECONDS", "SECONDS+60/FEED"); break;
    case FEED_PER_REVOLUTION:
        if (holds("SPEED", ">", "0"))
            calc_into("SECONDS", "SECONDS+60*LEN/(FEED*SPEED)");
        else
            report_at(reporter, line, machine->where,
                      "a feed per revolution without a spindle speed (S)");
        break;
    }
}

static void print_target(const Machine *machine) {
    int i;
    for (i = 0; i < (machine->rotary ? AXES : 3); ++i) {
        char target[3] = {'T', axis_letters[i], '\0'};
        Number value;
        fetch(&value, target);
        printf("%s%c%s", i ? " " : "", axis_letters[i], value.text);
    }
}

static void print_feed(void) {
    Number feed;
    fetch(&feed, "FEED");
    printf(" F%s\n", feed.text);
}

static void record_values(const char *const *names, int count) {
    int i;
    for (i = 0; i < count; ++i) {
        Number value;
        fetch(&value, names[i]);
        fprintf(path.records, " %s", value.text);
    }
    fputc('\n', path.records);
}

/* The target becomes the position. */
static void arrive(void) {
    int i;
    for (i = 0; i < AXES; ++i) {
        char name[2] = {axis_letters[i], '\0'}, target[3] = {'T', axis_letters[i], '\0'};
        calc_into(name, "%s", target);
    }
}

static void count_length(Reporter *reporter, const Machine *machine, int line, enum MoveKind kind) {
    ++path.moves[kind];
    if (kind == MOVE_RAPID) {
        calc_into("RAPIDLEN", "RAPIDLEN+LEN");
    } else {
        calc_into("FEEDLEN", "FEEDLEN+LEN");
        add_time(reporter, machine, line);
    }
}

void toolpath_line(Reporter *reporter, const Machine *machine, int line, enum MoveKind kind) {
    static const char *const target[3] = {"TX", "TY", "TZ"};
    if (!calc_into("LEN", "SQRT(SQR(TX-X)+SQR(TY-Y)+SQR(TZ-Z))")) {
        report_at(reporter, line, machine->where, "%s", calc_failure());
        return;
    }
    count_length(reporter, machine, line, kind);
    toolpath_extend("TX", "TY", "TZ");
    printf("line %d  %-7s ", line, kind == MOVE_RAPID ? "rapid" : "feed");
    print_target(machine);
    if (kind == MOVE_RAPID)
        printf("\n");
    else
        print_feed();
    if (path.records != NULL) {
        fprintf(path.records, "L %d", kind == MOVE_FEED);
        record_values(target, 3);
    }
    arrive();
}

/* MX MY MZ, the middle of the arc: the centre plus the radius along the sum
 * of the radius vectors to the start and the end (against it past half a
 * turn), or along the start's turned by 90 degrees for half a turn, where
 * that sum vanishes.  No angle is rounded on the way, so the usual arcs get
 * exact middles. */
static int middle(const Machine *machine, int clockwise) {
    const PlaneAxes *p = plane_axes(machine->plane);
    const char *a = p->first, *b = p->second;
    char sum_a[40], sum_b[40];
    char m_a[3] = {'M', a[0], '\0'}, m_b[3] = {'M', b[0], '\0'},
         m_across[3] = {'M', p->across[0], '\0'};
    snprintf(sum_a, sizeof sum_a, "(%s-C%s+T%s-C%s)", a, a, a, a);
    snprintf(sum_b, sizeof sum_b, "(%s-C%s+T%s-C%s)", b, b, b, b);
    if (!calc_into("BISECT", "SQRT(SQR%s+SQR%s)", sum_a, sum_b) ||
        !calc_into(m_across, "(%s+T%s)/2", p->across, p->across))
        return 0;
    if (holds("BISECT", "<", "R0/1000000"))
        return calc_into(m_a, "C%s%s(%s-C%s)", a, clockwise ? "+" : "-", b, b) &&
               calc_into(m_b, "C%s%s(%s-C%s)", b, clockwise ? "-" : "+", a, a);
    if (holds("SWEEP", "<", "PI"))
        return calc_into(m_a, "C%s+R0*%s/BISECT", a, sum_a) &&
               calc_into(m_b, "C%s+R0*%s/BISECT", b, sum_b);
    return calc_into(m_a, "C%s-R0*%s/BISECT", a, sum_a) &&
           calc_into(m_b, "C%s-R0*%s/BISECT", b, sum_b);
}

static void record_arc(const Machine *machine, int clockwise) {
    static const char *const names[7] = {"R0", "MX", "MY", "MZ", "TX", "TY", "TZ"};
    fprintf(path.records, "A %d %d", clockwise, (int)machine->plane);
    record_values(names, 7);
}

void toolpath_arc(Reporter *reporter, const Machine *machine, int line, int clockwise) {
    const PlaneAxes *p = plane_axes(machine->plane);
    Number first, second;
    char name[3] = {'C', '\0', '\0'};
    count_length(reporter, machine, line, MOVE_ARC);
    toolpath_extend("TX", "TY", "TZ");
    printf("line %d  %-7s ", line, clockwise ? "arc cw" : "arc ccw");
    print_target(machine);
    name[1] = p->first[0];
    fetch(&first, name);
    name[1] = p->second[0];
    fetch(&second, name);
    /* The centre in X Y Z order: G18's first axis is Z. */
    if (machine->plane == PLANE_ZX)
        printf(" centre X%s Z%s", second.text, first.text);
    else
        printf(" centre %s%s %s%s", p->first, first.text, p->second, second.text);
    print_feed();
    if (path.records != NULL) {
        if (middle(machine, clockwise))
            record_arc(machine, clockwise);
        else
            report_at(reporter, line, machine->where, "%s", calc_failure());
    }
    arrive();
}

void toolpath_dwell(const char *seconds) {
    calc_into("SECONDS", "SECONDS+(%s)", seconds);
}

void toolpath_tool_change(int tool) {
    int i;
    ++path.tool_changes;
    if (tool < 0) return;
    for (i = 0; i < path.tools_listed; ++i)
        if (path.tools[i] == tool) return;
    if (path.tools_listed < MAX_TOOLS_LISTED) path.tools[path.tools_listed++] = tool;
}

static const char *units(const Machine *machine) {
    switch (machine->units_used) {
    case 2: return "in";
    case 3: return "(millimetres and inches mixed, not converted)";
    default: return "mm";
    }
}

void toolpath_summary(const Machine *machine, int errors) {
    Number rapid, feed, total, seconds, minutes, low, high;
    int i;
    fetch(&rapid, "RAPIDLEN");
    fetch(&feed, "FEEDLEN");
    calc(&total, "RAPIDLEN+FEEDLEN");
    fetch(&seconds, "SECONDS");
    calc(&minutes, "SECONDS/60");
    printf("summary\n");
    printf("  moves    %d rapid, %d feed, %d arc\n", path.moves[MOVE_RAPID], path.moves[MOVE_FEED],
           path.moves[MOVE_ARC]);
    printf("  length   %s %s: rapid %s, feed and arcs %s\n", total.text, units(machine), rapid.text,
           feed.text);
    printf("  bounds  ");
    for (i = 0; i < 3; ++i) {
        char name[5] = {"XYZ"[i], 'M', 'I', 'N', '\0'};
        fetch(&low, name);
        strcpy(name + 1, "MAX");
        fetch(&high, name);
        printf(" %c %s to %s%s", "XYZ"[i], low.text, high.text, i < 2 ? "," : "");
    }
    printf(" %s\n", units(machine));
    printf("  time     %s min (%s s) at the programmed feeds, dwells included, rapids not\n",
           minutes.text, seconds.text);
    printf("  tools    %d change%s", path.tool_changes, path.tool_changes == 1 ? "" : "s");
    for (i = 0; i < path.tools_listed; ++i) printf("%s T%d", i ? "" : ":", path.tools[i]);
    printf("\n  errors   %d\n", errors);
}
