#!/bin/bash
# The G-code reader: the example file gives the moves of square.out, and a
# bad word stops it with the line number.
#   gcode_test.sh GCODE EXAMPLES_DIR
gcode=$1
examples=$2
source "$(dirname "$0")/expect.sh"

expect_files 0 "$examples/square.out" /dev/null "$gcode" "$examples/square.nc"

file() { write_file file.nc "$@"; }

expect 0 "line  1  linear  X10.5  Y-2  Z0  F0" "" "$gcode" "$(file 'g1x10.50y-2')"
expect 0 $'line  1  rapid   X1  Y0  Z0\nline  2  rapid   X1.5  Y0  Z0' "" "$gcode" "$(file 'G91 G0 X1' 'X.5')"
expect 2 "" "usage: gcode FILE.nc" "$gcode"
expect 1 "" "$work/none.nc: No such file or directory" "$gcode" "$work/none.nc"
expect 1 "" "line 1: X needs a number" "$gcode" "$(file 'G01 X')"
expect 1 "" "line 1: Q5 is not understood" "$gcode" "$(file 'Q5')"
expect 1 "" "line 1: G17 is not understood" "$gcode" "$(file 'G17')"
expect 1 "" "line 1: a move before G00 or G01" "$gcode" "$(file 'X5')"
expect 1 "" "line 1: Syntax Error [1.2.3] (error 1)" "$gcode" "$(file 'G01 X1.2.3')"
expect 1 "" "line 1: '!' is not a G-code word" "$gcode" "$(file 'G01 X5 !')"
expect 1 "" "line 1: longer than 1022 characters" "$gcode" "$(file "$(printf 'X%01030d' 0)")"

finish
