/*
 * codes.c - the G and M codes the reader knows, by the number the library
 * gives for them (G01 and G1.0 both read as 1).
 */
#include <string.h>

#include "gcode.h"

/* Turns the number of a G or M word into a fixed row that describes it. find_gcode and find_mcode
   each scan their own table, because one number can mean different things after the two letters:
   G3 is an arc, M3 starts the spindle. A G row carries a group, a value that tells apart choices
   within some groups, and a text; an M row has the text alone. Rows are constant and shared, so
   callers get pointers into the tables and neither free nor change them. */
static const GCode gcodes[] = {
    {"0", G_MOTION, MOTION_RAPID, "rapid motion"},
    {"1", G_MOTION, MOTION_FEED, "linear motion"},
    {"2", G_MOTION, MOTION_CW, "clockwise arc motion"},
    {"3", G_MOTION, MOTION_CCW, "counterclockwise arc motion"},
    {"4", G_DWELL, 0, "dwell"},
    {"5.1", G_CONTROL, 0, "look-ahead control"},
    {"9", G_CONTROL, 0, "exact stop on this line"},
    {"10", G_SET_OFFSETS, 0, "offsets set (not applied by this reader)"},
    {"15", G_CONTROL, 0, "polar coordinates off"},
    {"17", G_PLANE, PLANE_XY, "XY plane"},
    {"18", G_PLANE, PLANE_ZX, "ZX plane"},
    {"19", G_PLANE, PLANE_YZ, "YZ plane"},
    {"20", G_UNITS, 1, "inches"},
    {"21", G_UNITS, 0, "millimetres"},
    {"28", G_HOME, 0, "return to the reference point (not drawn)"},
    {"28.1", G_OFFSET, 0, "reference point stored"},
    {"30", G_HOME, 0, "return to the second reference point (not drawn)"},
    {"30.1", G_OFFSET, 0, "second reference point stored"},
    {"40", G_COMPENSATION, 0, "cutter compensation off"},
    {"41", G_COMPENSATION, 1, "cutter compensation left (path drawn uncompensated)"},
    {"42", G_COMPENSATION, 2, "cutter compensation right (path drawn uncompensated)"},
    {"43", G_LENGTH, 1, "tool length offset on"},
    {"49", G_LENGTH, 0, "tool length offset off"},
    {"50", G_CONTROL, 0, "scaling off"},
    {"50.1", G_CONTROL, 0, "mirror image off"},
    {"53", G_MACHINE, 0, "machine coordinates for this line"},
    {"54", G_WORK, 1, "work offset 1"},
    {"55", G_WORK, 2, "work offset 2"},
    {"56", G_WORK, 3, "work offset 3"},
    {"57", G_WORK, 4, "work offset 4"},
    {"58", G_WORK, 5, "work offset 5"},
    {"59", G_WORK, 6, "work offset 6"},
    {"59.1", G_WORK, 7, "work offset 7"},
    {"59.2", G_WORK, 8, "work offset 8"},
    {"59.3", G_WORK, 9, "work offset 9"},
    {"61", G_PATH, 0, "exact path"},
    {"61.1", G_PATH, 1, "exact stop"},
    {"64", G_PATH, 2, "path blending"},
    {"69", G_CONTROL, 0, "coordinate rotation off"},
    {"80", G_CYCLE_CANCEL, 0, "canned cycle off"},
    {"81", G_CYCLE, 0, "drilling cycle"},
    {"82", G_CYCLE, 0, "drilling cycle with dwell"},
    {"83", G_CYCLE, 0, "peck drilling cycle (drawn as one feed)"},
    {"73", G_CYCLE, 0, "chip-breaking drilling cycle (drawn as one feed)"},
    {"84", G_CYCLE, 0, "tapping cycle"},
    {"85", G_CYCLE, 0, "boring cycle, feed out"},
    {"86", G_CYCLE, 0, "boring cycle, spindle stop, rapid out"},
    {"89", G_CYCLE, 0, "boring cycle, dwell, feed out"},
    {"90", G_DISTANCE, 0, "absolute distances"},
    {"91", G_DISTANCE, 1, "relative distances"},
    {"90.1", G_ARC_DISTANCE, 1, "absolute arc centres"},
    {"91.1", G_ARC_DISTANCE, 0, "relative arc centres"},
    {"92", G_OFFSET, 0, "coordinate offset: the position renamed"},
    {"92.1", G_OFFSET, 0, "coordinate offset cleared (position kept)"},
    {"92.2", G_OFFSET, 0, "coordinate offset suspended (position kept)"},
    {"92.3", G_OFFSET, 0, "coordinate offset restored (position kept)"},
    {"93", G_FEED_MODE, FEED_INVERSE_TIME, "inverse time feed"},
    {"94", G_FEED_MODE, FEED_PER_MINUTE, "feed per minute"},
    {"95", G_FEED_MODE, FEED_PER_REVOLUTION, "feed per revolution"},
    {"98", G_RETRACT, 1, "canned cycles retract to the initial level"},
    {"99", G_RETRACT, 0, "canned cycles retract to the R level"},
    {"103", G_CONTROL, 0, "look-ahead limit"},
    {"187", G_CONTROL, 0, "smoothness"},
};

/* With no group or value here, M codes can be told apart only by their number: 2 and 30 both end
   the program but are separate rows. */
static const MCode mcodes[] = {
    {"0", "program stop"},
    {"1", "optional stop"},
    {"2", "program end"},
    {"3", "spindle on clockwise"},
    {"4", "spindle on counterclockwise"},
    {"5", "spindle stop"},
    {"6", "tool change"},
    {"7", "mist coolant on"},
    {"8", "flood coolant on"},
    {"9", "coolant off"},
    {"30", "program end and rewind"},
    {"48", "feed and speed overrides on"},
    {"49", "feed and speed overrides off"},
    {"60", "pallet change pause"},
};

/* The match is on text, not on numeric value: "1" finds linear motion while "01" or "1.0" finds
   nothing, so the number has to be normalised before the call. The cycle rows all share one group
   and the value 0, which leaves the number as the only thing that separates 81 from 84. */
const GCode *find_gcode(const char *number) {
    size_t i;
    /* A scan from the front needs no sorted table, and the rows are not sorted: 73 follows 83, and
       90.1 follows 91. A binary search would miss some of them. If a number were entered twice,
       the first row would win. */
    for (i = 0; i < sizeof gcodes / sizeof gcodes[0]; ++i)
        if (strcmp(gcodes[i].number, number) == 0) return &gcodes[i];
    /* NULL means the code is not in the table, so the result has to be tested before its fields
       are read. */
    return NULL;
}

/* Works as find_gcode does, on the M table: the same exact text match, a pointer to a shared row,
   and NULL for an unknown number such as "10", which only the G table holds. */
const MCode *find_mcode(const char *number) {
    size_t i;
    for (i = 0; i < sizeof mcodes / sizeof mcodes[0]; ++i)
        if (strcmp(mcodes[i].number, number) == 0) return &mcodes[i];
    return NULL;
}
