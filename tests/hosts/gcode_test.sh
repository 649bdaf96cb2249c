#!/bin/bash
# The G-code reader: the bundled programs give the outputs beside them, the
# words and modes of real programs are read, every fault is reported with its
# line, column and word, and the SVG drawing is well-formed and holds the
# toolpath.
#   gcode_test.sh GCODE EXAMPLES_DIR
gcode=$1
examples=$2
source "$(dirname "$0")/expect.sh"

for program in square plate inches; do
    expect_files 0 "$examples/$program.out" /dev/null "$gcode" "$examples/$program.nc"
done
expect_files 1 "$examples/errors.out" "$examples/errors.err" "$gcode" "$examples/errors.nc"
# A program read through a pipe, which cannot be read again from its start.
expect_files 0 "$examples/square.out" /dev/null bash -c '"$1" <(cat "$2")' - "$gcode" "$examples/square.nc"

file() { write_file program.nc "$@"; }

# The moves and settings alone, without the summary.
moves() {
    "$gcode" "$@" >"$work/full"
    local status=$?
    grep '^line' "$work/full"
    return $status
}

# Words as programs write them.
expect 0 $'line 1  rapid   X1 Y0 Z0\nline 2  rapid   X2 Y3 Z0' "" moves "$(file 'G0 X1' 'X2Y3')"
expect 0 "line 1  feed    X10.5 Y-2 Z0 F100" "" moves "$(file 'g01x10.50y-2f100')"
expect 0 $'line 1  G91     relative distances\nline 1  rapid   X1 Y0 Z0\nline 2  rapid   X1.5 Y0 Z0' "" \
    moves "$(file 'G91 G0 X1' 'X.5')"
expect 0 "line 1  rapid   X1 Y2 Z0" "" moves "$(file 'N10 G00 X1 (a (nested) comment) Y2 ; Z9')"
expect 0 "line 2  rapid   X1 Y0 Z0" "" moves "$(file '%' 'G0 X1' '%' 'G0 X2')"
expect 0 $'line 1  /       block deleted\nline 2  rapid   X2 Y0 Z0' "" moves "$(file '/G0 X9' 'G0 X2')"
expect 0 "line 1  \$       controller command, passed over" "" moves "$(file '$H')"
expect 0 $'line 1  rapid   X1 Y0 Z0\nline 2  M30     program end and rewind' "" \
    moves "$(file 'G0 X1' 'M30' 'G0 X2')"
expect 0 "line 1  rapid   X5 Y-6 Z-0.5" "" moves "$(file 'G0 X[1+2*[3-1]] Y[2*-3] Z[-SIN[30]]')"
expect 0 "line 1  rapid   X1 Y6 Z1" "" moves "$(file 'G0 X[COS[60]*2] Y[SQRT[16]+ABS[-2]] Z[EXP[0]]')"
expect 0 "line 1  G4      dwell 1.5 s" "" moves "$(file 'G04 X1.5')"
expect 0 $'line 1  rapid   X1 Y0 Z0\nline 2  rapid   X1 Y0 Z0 A90 B0 C0\nline 3  G91     relative distances\nline 3  rapid   X1 Y0 Z0 A90 B-10 C0' \
    "" moves "$(file 'G0 X1' 'A90' 'G91 B-10')"
printf '\xef\xbb\xbfG0 X1\rG0 X2\r\n' >"$work/endings.nc"
expect 0 $'line 1  rapid   X1 Y0 Z0\nline 2  rapid   X2 Y0 Z0' "" moves "$work/endings.nc"
expect 0 $'line 1  T2      tool 2 selected\nline 1  M6      tool change to T2\nline 1  M8      flood coolant on' \
    "" moves "$(file 'M06 T02 M08')"
expect 0 $'line 1  M6      tool change, no T word before it\nline 2  O12     program number' "" \
    moves "$(file 'M6' 'O12 (a program number)')"
expect 0 $'line 1  M19     the machine\'s own M code, passed over\nline 1  G69     coordinate rotation off' "" \
    moves "$(file 'G69 M19')"

# Arcs: centres from I J (offsets, or positions after G90.1) and from R, the
# longer arc for a negative R, a full circle, the tolerance on the radius.
arc() {
    moves "$(file 'G0 X0 Y0 F100' "$@")" >"$work/moves"
    local status=$?
    tail -n 1 "$work/moves"
    return $status
}
expect 0 "line 3  arc ccw X0 Y0 Z0 centre X5 Y0 F100" "" arc 'G0 X10' 'G90.1 G3 X0 Y0 I5 J0'
expect 0 "line 2  arc cw  X10 Y0 Z0 centre X5 Y-8.66025404 F100" "" arc 'G2 X10 R10'
expect 0 "line 2  arc cw  X10 Y0 Z0 centre X5 Y8.66025404 F100" "" arc 'G2 X10 R-10'
expect 0 "line 2  arc cw  X0 Y0 Z0 centre X5 Y0 F100" "" arc 'G2 X0 Y0 I5'
expect 0 "line 2  arc cw  X10.001 Y0 Z0 centre X5 Y0 F100" "" arc 'G2 X10.001 I5'
expect 1 "line 1  rapid   X0 Y0 Z0" \
    "line 2, column 1: G2: the end is not on the arc's circle: radius 5 at the start, 5.01 at the end" \
    arc 'G2 X10.01 I5'
expect 1 "line 1  rapid   X0 Y0 Z0" "line 2, column 8: R4: radius too small for an end 10 away" \
    arc 'G2 X10 R4'
expect 0 "  length   31.41592655 mm: rapid 0, feed and arcs 31.41592655" "" \
    bash -c '"$1" "$2" | grep length' - "$gcode" "$(file 'G0 X0 Y0' 'G2 I5 X0 F60')"

# The time of feed moves in each feed mode, with a dwell.
time_of() { "$gcode" "$(file "$@")" | sed -n 's/^  time     \([^ ]*\) min.*/\1/p'; }
expect 0 "0.1" "" time_of 'G94 G1 X10 F100'
expect 0 "1.5" "" time_of 'G93 G1 X10 F1' 'X20 F2'
expect 0 "1.05" "" time_of 'G95 S100 G1 X10 F0.1' 'G4 P3'

# Faults, each with its line, column and word; the reader goes on unless
# --strict, which stops at the first.
fault() { "$gcode" "$(file "$@")" 2>&1 >/dev/null; }
expect 1 "line 1, column 7: E5: unknown word" "" fault 'G0 X1 E5'
expect 1 "line 1, column 4: X: needs a number" "" fault 'G0 X Y1'
expect 1 "line 1, column 4: X[1+]: operand missing" "" fault 'G0 X[1+] Y1'
expect 1 "line 1, column 4: X[ABS[1]: ] missing" "" fault 'G0 X[ABS[1]'
expect 1 "line 1, column 4: X[TAN[: unknown function" "" fault 'G0 X[TAN[1]]'
expect 1 "line 1, column 1: X1: axis words but no motion mode (G0 to G3)" "" fault 'X1'
expect 1 "line 1, column 1: G1: a feed move without a feed rate (F)" "" fault 'G1 X1'
expect 1 "line 1, column 4: G4: dwell needs P, its seconds" "" fault 'G0 G4'
expect 1 "line 1, column 7: comment not closed" "" fault 'G0 X1 (open'
expect 1 "line 1, column 4: X$(printf '%046d' 0): number too long" "" fault "G0 X$(printf '%0300d' 1)"
expect 1 "line 1: longer than 30000 characters" "" fault "$(printf 'X%030000d' 0)" 'G0 X1'
printf 'G0 X1 \xff\xfe\nG0 X1\0Y2\n' >"$work/binary.nc"
expect 1 $'line 1, column 7: \\xff\\xfe: not a G-code word\nline 2, column 6: a NUL byte' "" \
    bash -c '"$1" "$2" 2>&1 >/dev/null' - "$gcode" "$work/binary.nc"
expect 1 "" "line 1, column 4: X1.2.3: Syntax Error [1.2.3]" \
    bash -c '"$1" --strict "$2" >/dev/null' - "$gcode" "$(file 'G0 X1.2.3' 'G0 Y1..' 'X#1')"

# Usage and files.
expect 2 "" "usage: gcode [--strict] [--svg FILE.svg] FILE.nc" "$gcode"
expect 2 "" "usage: gcode [--strict] [--svg FILE.svg] FILE.nc" "$gcode" --fast "$examples/square.nc"
expect 1 "" "$work/none.nc: No such file or directory" "$gcode" "$work/none.nc"
expect 1 "" "$work: Is a directory" bash -c '"$1" "$2" >/dev/null' - "$gcode" "$work"
# A line too long is reported before the rest is read: --strict stops at once.
expect 1 "line 1: longer than 30000 characters" "" \
    bash -c 'timeout 10 "$1" --strict /dev/zero 2>&1 >/dev/null' - "$gcode"
# A failed write fails the reader and says why.
expect 1 "" "gcode: write error: No space left on device" \
    bash -c '"$1" "$2" >/dev/full' - "$gcode" "$examples/square.nc"
expect 1 "" "gcode: write error: Bad file descriptor" bash -c '"$1" "$2" >&-' - "$gcode" "$examples/square.nc"

# The drawing: well-formed XML, rapid moves and feed moves in paths of their
# own, arcs as two SVG arcs turning the right way, a dot for a plunge.
drawing() {
    "$gcode" --svg "$work/drawing.svg" "$1" >/dev/null || return
    if [ -n "$xmllint" ]; then xmllint --noout "$work/drawing.svg" || return; fi
    grep -E '^<(path|circle)' "$work/drawing.svg"
}
svg() { drawing "$(file "$@")"; }
xmllint=$(command -v xmllint)
[ -n "$xmllint" ] || echo "skipped: the well-formedness checks (xmllint, of libxml2-utils, is not installed)"
expect 0 $'<path class="rapid" d="M0 0 L0 0"/>
<path class="feed" d="M0 0 L10 0 A5 5 0 0 1 5 5 A5 5 0 0 1 0 0 A5 5 0 0 0 5 5 A5 5 0 0 0 10 0"/>
<circle class="plunge" cx="10" cy="0" r="0.1875"/>
<path class="rapid" d="M10 0 L-5 0"/>' "" \
    svg 'G0 X0 Y0' 'G1 X10 F100' 'G3 X0 I-5' 'G2 X10 I5' 'G1 Z-1' 'G0 X-5'
expect 0 '<path class="feed" d="M0 0 L2 0 A5 5 0 0 0 7 5 A5 5 0 0 0 12 0"/>' "" \
    svg 'G18 G1 X2 F100' 'G3 X12 K0 I5'
expect 0 '<path class="feed" d="M0 0 L2 0 L7 0 L12 0"/>' "" \
    svg 'G17 G1 X2 F100' 'G18 G3 X12 K0 I5' 'G17'
plunges() { drawing "$examples/plate.nc" | grep -c '^<circle'; }
expect 0 6 "" plunges
expect 1 "" "$work/none/drawing.svg: No such file or directory" \
    bash -c '"$1" --svg "$2" "$3" >/dev/null' - "$gcode" "$work/none/drawing.svg" "$examples/square.nc"
# The toolpath waits in a temporary file for the drawing: when it could not
# all be written there (here, files are limited to 16 KiB), the drawing fails.
long_path=$(file 'G1 F100' $(for i in {1..1000}; do echo "X$i.5Y$i.25Z-$i.75"; done))
expect 1 "" "gcode: a temporary file for the drawing: File too large" \
    bash -c 'trap "" XFSZ; ulimit -f 16; "$1" --svg "$2" "$3" >/dev/null' - "$gcode" "$work/long.svg" "$long_path"

finish
