/*
 * svg.c - the toolpath drawn in one plane: rapid moves dashed, feed moves
 * and arcs solid, arcs as SVG arcs.  The drawing keeps the machine's
 * coordinates, with the vertical axis upwards (scale(1,-1)); the sizes of the
 * picture come from the bounds, computed by the library.
 */
#include <string.h>

#include "gcode.h"

/* The drawing's axes, horizontal then vertical, for each plane. */
static const char *const drawn_axes[3][2] = {{"X", "Y"}, {"X", "Z"}, {"Y", "Z"}};

typedef struct Point {
    char h[64], v[64];
} Point;

typedef struct Drawing {
    FILE *out;
    enum Plane plane;
    int kind; /* of the open path: 0 rapid, 1 feed, -1 none */
    Point last;
    Number dot; /* the radius of the mark of a plunge */
} Drawing;

static void project(const Drawing *d, char coordinates[3][64], Point *point) {
    int h = drawn_axes[d->plane][0][0] - 'X', v = drawn_axes[d->plane][1][0] - 'X';
    strcpy(point->h, coordinates[h]);
    strcpy(point->v, coordinates[v]);
}

static void close_path(Drawing *d) {
    if (d->kind >= 0) fprintf(d->out, "\"/>\n");
    d->kind = -1;
}

/* A feed move straight into the drawing, as a drill makes, is marked by a
 * dot, since its line would have no length. */
static void plunge(Drawing *d) {
    close_path(d);
    fprintf(d->out, "<circle class=\"plunge\" cx=\"%s\" cy=\"%s\" r=\"%s\"/>\n", d->last.h,
            d->last.v, d->dot.text);
}

/* Continues the open path when it is of the same kind, else starts one at
 * the last point. */
static void path_of(Drawing *d, int kind) {
    if (d->kind == kind) return;
    close_path(d);
    fprintf(d->out, "<path class=\"%s\" d=\"M%s %s", kind ? "feed" : "rapid", d->last.h, d->last.v);
    d->kind = kind;
}

/* One record of the toolpath: "L KIND X Y Z" or "A CW PLANE R MX MY MZ X Y Z". */
static void draw_record(Drawing *d, const char *record) {
    char c[6][64], radius[64];
    int kind, clockwise, plane;
    Point middle, end;
    if (sscanf(record, "L %d %63s %63s %63s", &kind, c[3], c[4], c[5]) == 4) {
        project(d, c + 3, &end);
        if (kind == 1 && strcmp(end.h, d->last.h) == 0 && strcmp(end.v, d->last.v) == 0) {
            plunge(d);
            return;
        }
        path_of(d, kind);
        fprintf(d->out, " L%s %s", end.h, end.v);
    } else if (sscanf(record, "A %d %d %63s %63s %63s %63s %63s %63s %63s", &clockwise, &plane,
                      radius, c[0], c[1], c[2], c[3], c[4], c[5]) == 9) {
        /* The drawing of the ZX plane has X across and Z up: G3 turns the
         * other way in it. */
        int sweep = !clockwise != (plane == PLANE_ZX);
        project(d, c, &middle);
        project(d, c + 3, &end);
        path_of(d, 1);
        if (plane == (int)d->plane)
            fprintf(d->out, " A%s %s 0 0 %d %s %s A%s %s 0 0 %d %s %s", radius, radius, sweep,
                    middle.h, middle.v, radius, radius, sweep, end.h, end.v);
        else
            fprintf(d->out, " L%s %s L%s %s", middle.h, middle.v, end.h, end.v);
    } else {
        return;
    }
    d->last = end;
}

static void escaped(FILE *out, const char *text) {
    for (; *text != '\0'; ++text) {
        switch (*text) {
        case '&': fputs("&amp;", out); break;
        case '<': fputs("&lt;", out); break;
        case '>': fputs("&gt;", out); break;
        default:
            if ((unsigned char)*text >= 32 && (unsigned char)*text < 127) fputc(*text, out);
        }
    }
}

/* The frame: the bounds of the two axes with a margin, and a picture of at
 * most 800 by 800 pixels in the same proportions. */
static int write_head(FILE *out, enum Plane plane, const char *title, Number *dot) {
    const char *h = drawn_axes[plane][0], *v = drawn_axes[plane][1];
    Number width, height, size, margin, left, top, box_w, box_h, pixels_w, pixels_h, line, dash;
    if (!calc(&width, "%sMAX-%sMIN", h, h) || !calc(&height, "%sMAX-%sMIN", v, v)) return 0;
    size = holds(width.text, ">=", height.text) ? width : height;
    if (holds(size.text, "=", "0")) strcpy(size.text, "1");
    if (!calc(&margin, "(%s)/20", size.text) || !calc(&left, "%sMIN-(%s)", h, margin.text) ||
        !calc(&top, "-%sMAX-(%s)", v, margin.text) ||
        !calc(&box_w, "%s+2*(%s)", width.text, margin.text) ||
        !calc(&box_h, "%s+2*(%s)", height.text, margin.text) ||
        !calc(&line, "(%s)/250", size.text) || !calc(&dash, "(%s)/60", size.text) ||
        !calc(dot, "(%s)/80", size.text))
        return 0;
    if (holds(box_w.text, ">=", box_h.text)) {
        strcpy(pixels_w.text, "800");
        if (!calc(&pixels_h, "800*(%s)/(%s)", box_h.text, box_w.text)) return 0;
    } else {
        strcpy(pixels_h.text, "800");
        if (!calc(&pixels_w, "800*(%s)/(%s)", box_w.text, box_h.text)) return 0;
    }
    fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    fprintf(out,
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" "
            "viewBox=\"%s %s %s %s\">\n",
            pixels_w.text, pixels_h.text, left.text, top.text, box_w.text, box_h.text);
    fprintf(out, "<title>");
    escaped(out, title);
    fprintf(out, " (%s%s plane)</title>\n", h, v);
    fprintf(out, "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"white\"/>\n", left.text,
            top.text, box_w.text, box_h.text);
    fprintf(out,
            "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-width=\"%s\" "
            "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n",
            line.text);
    fprintf(out,
            "<style>.rapid{stroke:#d03030;stroke-dasharray:%s "
            "%s}.feed{stroke:#1f4fb0}.plunge{fill:#1f4fb0}</style>\n",
            dash.text, dash.text);
    return 1;
}

int svg_write(FILE *records, FILE *out, enum Plane plane, const char *title) {
    Drawing d;
    char record[1024];
    if (!write_head(out, plane, title, &d.dot)) return 0;
    d.out = out;
    d.plane = plane;
    d.kind = -1;
    strcpy(d.last.h, "0");
    strcpy(d.last.v, "0");
    rewind(records);
    while (fgets(record, sizeof record, records) != NULL) draw_record(&d, record);
    close_path(&d);
    fprintf(out, "</g>\n</svg>\n");
    return !ferror(out);
}
