#!/bin/bash
# The BASIC interpreter: the example scripts print what their .out files
# hold, and a bad program stops with its line number and the reason.
#   basic_test.sh BASIC EXAMPLES_DIR
basic=$1
examples=$2
source "$(dirname "$0")/expect.sh"

for script in primes table; do
    expect_files 0 "$examples/$script.out" /dev/null "$basic" "$examples/$script.bas"
done
expect_files 1 "$examples/errors.out" "$examples/errors.err" "$basic" "$examples/errors.bas"

program() { write_file program.bas "$@"; }

# Statements that work.  PRINT writes a number with a blank after it and
# one before it unless it is negative.
expect 0 $' 1 \n 1 ' "" "$basic" "$(program 'LET X = 1/3' 'PRINT X*3' 'LET X = X*3' 'PRINT X')"
expect 0 "-1  2 a-0.5 " "" "$basic" "$(program 'PRINT -1; 2; "a"; -0.5')"
expect 0 " 1             2  3 " "" "$basic" "$(program 'PRINT 1, 2; 3;')"
expect 0 " 0             0.25          0.5           0.75          1 " "" \
    "$basic" "$(program 'FOR X = 0 TO 1 STEP 0.25' 'PRINT X,' 'NEXT X')"
# The step and the limit keep their exact values: three steps of 1/3 reach 1.
expect 0 " 0  0.33333333  0.66666667  1 " "" "$basic" "$(program 'FOR X = 0 TO 1 STEP 1/3' 'PRINT X;' 'NEXT')"
expect 0 " 5 " "" "$basic" "$(program 'FOR I = 5 TO 1' 'PRINT I' 'NEXT')"
# A counter holds any number afterwards: a fraction, another loop's step,
# an answer to INPUT.
input=$'2.5\n' expect 0 $' 0  0.5  1 \n 0.5 \n? 2.5\n 1.25 ' "" "$basic" "$(program 'FOR I = 1 TO 2' 'NEXT I' \
    'FOR I = 0 TO 1 STEP 0.5' 'PRINT I;' 'NEXT I' 'PRINT' 'LET I = I / 3' 'PRINT I' 'INPUT I' 'PRINT I / 2')"
expect 0 "yes" "" "$basic" "$(program 'IF 2 <= 2 THEN PRINT "yes"' 'IF 1 <> 1 THEN PRINT "no"')"
expect 0 "" "" "$basic" "$(program 'REM: a remark' '' 'Done: END' 'PRINT "not reached"')"
# A variable reads 0 until it is assigned.
expect 0 $' 0  1 \nzero\n 1 ' "" "$basic" \
    "$(program 'PRINT X; Y + 1' 'IF Z = 0 THEN PRINT "zero"' 'LET W = W + 1' 'PRINT W')"
# INPUT asks with "? ", after a prompt that ';' follows.
input=$'4\n' expect 0 $'N? 4\n 16 ' "" "$basic" "$(program 'INPUT "N"; N' 'PRINT N * N')"
input=$'4\n' expect 0 $'N = 4\n 4 ' "" "$basic" "$(program 'INPUT "N = ", N' 'PRINT N')"
input=$'4\n' expect 0 $'? 4' "" "$basic" "$(program 'INPUT N')"
# Line numbers beside labels, as targets of GOTO, GOSUB and THEN.
expect 0 " 1  2  3 sub" "" "$basic" "$(program '10 LET I = 1' '20 PRINT I;' '30 LET I = I + 1' \
    '40 IF I <= 3 THEN 20' '50 GOSUB 100' '60 GOTO Done' '100 Sub: PRINT "sub"' '110 RETURN' 'Done: END')"
# A line that cannot run stops the program only when it is reached.
expect 0 " 1 " "" "$basic" "$(program 'PRINT 1' 'END' 'HELLO' 'GOTO 99')"

# Errors found while loading.
expect 2 "" "usage: basic SCRIPT.bas" "$basic"
expect 1 "" "$work/none.bas: No such file or directory" "$basic" "$work/none.bas"
expect 1 "" "$work: Is a directory" "$basic" "$work"
expect 1 "" "line 2: longer than 1023 characters" "$basic" "$(program 'REM' "$(printf '%01024d' 0)")"
# A line is refused as soon as it is known to be bad, so input without end
# is refused at once.
expect 1 "" "line 1: holds a NUL character" timeout 10 "$basic" /dev/zero
expect 1 "" "line 1: longer than 1023 characters" \
    bash -c 'timeout 10 "$1" <(tr "\0" 1 </dev/zero)' - "$basic"
# A line ends at its '\n' only; the '\r's before it are not part of it.
printf 'PRINT 1\nPRINT 2\0 + 3\n' >"$work/nul.bas"
expect 1 "" "line 2: holds a NUL character" "$basic" "$work/nul.bas"
expect 0 $' 1 \n 2 \n 3 ' "" "$basic" "$(program $'PRINT 1\r' $'PRINT 2\r\r' $'PRINT 3\r\r\r')"
expect 0 " 1 " "" "$basic" "$(program "REM $(printf '%01019d' 0)"$'\r\r\r' 'PRINT 1')"
expect 1 "" "line 3: the label A is defined twice" "$basic" "$(program 'A: REM' 'PRINT 1' 'A: REM')"
expect 1 "" "line 1: '10' cannot be a label" "$basic" "$(program '10: PRINT 1')"
expect 1 "" "line 130: the label L128 was refused: the library's table holds 128 labels at most" \
    "$basic" "$(program 'END' $(for i in {0..128}; do echo "L$i:"; done))"
expect 1 "" "line 2: the line number 10 does not follow 10" "$basic" "$(program '10 PRINT 1' '10 PRINT 2')"
expect 1 "" "line 1: '1.5' is not a line number" "$basic" "$(program '1.5 PRINT 1')"

# Errors found while running: the output so far, then the reason.
expect 1 "" "line 1: 'HELLO' is not a statement" "$basic" "$(program 'HELLO')"
expect 1 "" "line 1: '+' is not a statement" "$basic" "$(program '+-*/')"
expect 1 "" "line 1: Nowhere is not a label" "$basic" "$(program 'GOTO Nowhere')"
expect 1 "" "line 1: a label is missing" "$basic" "$(program 'GOSUB')"
expect 1 "" "line 1: there is no line 99" "$basic" "$(program 'GOTO 99')"
expect 1 "" "line 1: RETURN without GOSUB" "$basic" "$(program 'RETURN')"
expect 1 "" "line 1: GOSUB nested more than 32 deep" "$basic" "$(program 'Again: GOSUB Again')"
expect 1 "" "line 1: NEXT without FOR" "$basic" "$(program 'NEXT')"
expect 1 "" "line 3: NEXT I does not match FOR J" \
    "$basic" "$(program 'FOR I = 1 TO 2' 'FOR J = 1 TO 2' 'NEXT I')"
expect 1 "" "line 1: FOR needs TO" "$basic" "$(program 'FOR I = 1')"
# A name that '(' follows, or a keyword, is no variable that reads 0.
expect 1 "" $'line 1: Identifier is invalid for Variable or Function [FOO] (error 18)\n  IF FOO(1) > 1 THEN END\n     ^' \
    "$basic" "$(program 'IF FOO(1) > 1 THEN END')"
expect 1 "" $'line 1: Identifier is invalid for Variable or Function [TO] (error 18)\n  LET Y = TO + 1\n          ^' \
    "$basic" "$(program 'LET Y = TO + 1')"
expect 1 "" $'line 1: Invalid characters after expression (error 16)\n  IF 1 = 2 3 THEN END\n           ^' \
    "$basic" "$(program 'IF 1 = 2 3 THEN END')"
expect 1 "" $'line 1: Expected an expression (error 13)\n  IF 1 << 2 THEN END\n        ^' \
    "$basic" "$(program 'IF 1 << 2 THEN END')"
expect 1 "" $'line 2: Missing ")" (error 7)\n  \tLET Y = (X + 1\n  \t              ^' \
    "$basic" "$(program 'LET X = 1' $'\tLET Y = (X + 1')"
expect 1 "" 'line 1: IF needs a comparison: = < > <= >= <>' "$basic" "$(program 'IF 1 THEN END')"
expect 1 "" "line 1: IF needs THEN" "$basic" "$(program 'IF 1 = 1 END')"
expect 1 "" "line 1: THEN needs a label or a statement" "$basic" "$(program 'IF 1 = 1 THEN')"
expect 1 "" "line 1: A is a label, not a variable" "$basic" "$(program 'A: LET A = 1')"
expect 1 "" "line 1: SIN is a built-in function, not a variable" "$basic" "$(program 'LET SIN = 1')"
expect 1 "" "line 1: TO is a keyword, not a variable" "$basic" "$(program 'LET TO = 1')"
expect 1 "" "line 1: '=' is missing after X" "$basic" "$(program 'LET X 1')"
expect 1 "" "line 1: an expression is missing" "$basic" "$(program 'LET X =')"
expect 1 "" "line 1: Expression longer than 255 characters (error -1)" \
    "$basic" "$(program "LET X = $(printf '1+%.0s' {1..130})1")"
expect 1 "x = " $'line 1: Divide by Zero (error 14)\n  PRINT "x = "; 1/0\n                 ^' \
    "$basic" "$(program 'PRINT "x = "; 1/0')"
expect 1 "a" "line 1: ';' or ',' is missing before 'b'" "$basic" "$(program 'PRINT "a" "b"')"
# FOR's values without names are worked out at load, but one that fails
# fails only where the FOR runs.
expect 1 " 3 " $'line 3: Divide by Zero (error 14)\n  FOR I = 1 TO 1/0\n                ^' \
    "$basic" "$(program 'FOR K = 3 TO -3 STEP -2.5' 'PRINT K;' 'FOR I = 1 TO 1/0')"
expect 1 "" "line 1: unexpected '5'" "$basic" "$(program 'END 5')"
# A write of the output that failed fails the program, and says why.
expect 1 "" "basic: write error: No space left on device" \
    bash -c '"$1" "$2" >/dev/full' - "$basic" "$examples/primes.bas"
expect 1 "" "basic: write error: Bad file descriptor" bash -c '"$1" "$2" >&-' - "$basic" "$examples/primes.bas"
expect 0 "" "" bash -c '"$1" "$2" >&-' - "$basic" "$(program 'REM prints nothing')"
# A program that prints without end stops at the first write that fails (the
# cause is named when the C library still holds it).
expect 1 "basic: write error" "" bash -c 'set -o pipefail; timeout 10 "$1" "$2" 2>&1 >/dev/full | cut -d: -f1,2' \
    - "$basic" "$(program 'Again: PRINT "x"' 'GOTO Again')"
input=$'abc\n' expect 1 "? abc" "line 1: INPUT: 'abc' is not a number" "$basic" "$(program 'INPUT N')"
expect 1 "? " "line 1: INPUT found no more input" "$basic" "$(program 'INPUT N')"
# An answer too long is refused, not cut with its rest left for the next INPUT.
input="5$(printf '%1100s' '')"$'\n7\n' expect 1 "? " "line 1: INPUT: the answer is longer than 1023 characters" \
    "$basic" "$(program 'INPUT A' 'INPUT B')"

finish
