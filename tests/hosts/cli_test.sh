#!/bin/bash
# The rivevare tool: what each command prints, its exit status and its
# messages, bad arguments and unreadable files included.
#   cli_test.sh RIVEVARE GROUP VERSION
rivevare=$(realpath "$1")
group=$2
version=$3
source "$(dirname "$0")/expect.sh"

# expect_help COMMAND...: the command prints its help (beginning with its
# usage line) on the standard output and succeeds.
expect_help() {
    local usage=$1
    shift
    cases=$((cases + 1))
    local out
    out=$("$@" 2>&1)
    if [ $? != 0 ] || [ "${out%%$'\n'*}" != "$usage" ]; then
        failures=$((failures + 1))
        echo "FAILED: $* gave: ${out%%$'\n'*}"
    fi
}

# check DESCRIPTION COMMAND...: the command succeeds.
check() {
    local description=$1
    shift
    cases=$((cases + 1))
    "$@" && return 0
    failures=$((failures + 1))
    echo "FAILED: $description"
    return 1
}

usage_group() {
    expect 2 "" $'rivevare: expected a command\nTry \'rivevare --help\'.' "$rivevare"
    expect 2 "" $'rivevare: unknown command \'frob\'\nTry \'rivevare --help\'.' "$rivevare" frob
    expect 2 "" $'rivevare: no help on \'frob\'\nTry \'rivevare --help\'.' "$rivevare" help frob
    expect 2 "" $'rivevare keywords: expected compile or dump\nTry \'rivevare keywords --help\'.' \
        "$rivevare" keywords
    expect 2 "" $'rivevare keywords: unknown subcommand \'frob\'\nTry \'rivevare keywords --help\'.' \
        "$rivevare" keywords frob
    expect 0 "rivevare $version" "" "$rivevare" --version
    expect_help "Usage: rivevare COMMAND [OPTION]... [ARGUMENT]..." "$rivevare" --help
    expect_help "Usage: rivevare COMMAND [OPTION]... [ARGUMENT]..." "$rivevare" help
    expect_help "Usage: rivevare keywords compile LIST.txt OUT.kw | dump FILE.kw" \
        "$rivevare" keywords --help
    local command
    for command in eval test tokens words repl "keywords compile" "keywords dump"; do
        # shellcheck disable=SC2086
        local usage
        usage=$("$rivevare" help $command | head -n 1)
        expect_help "$usage" "$rivevare" $command --help
        expect_help "$usage" "$rivevare" $command -h
        check "usage line of $command: $usage" test "${usage#Usage: rivevare $command}" != "$usage"
    done
}

eval_group() {
    expect 0 "7" "" "$rivevare" eval '1+2*3'
    expect 0 $'-6\n-6\n0' "" "$rivevare" eval -2*3 -- -2*3 ''
    expect 1 $'5\n4' $'rivevare eval: 1/0: Divide by Zero (error 14)\n  1/0\n   ^' \
        "$rivevare" eval '2.5*2' '1/0' 'sqrt(16)'
    expect 1 "" $'rivevare eval: y+1: Identifier is invalid for Variable or Function [Y] (error 18)\n  y+1\n  ^' \
        "$rivevare" eval 'y+1'
    expect 1 "" $'rivevare eval: 2*(3+\t: Expected a Term (error 12)\n  2*(3+\t\n       \t^' \
        "$rivevare" eval $'2*(3+\t'
    local long
    long=$(printf '1%.0s' {1..256})
    expect 1 "" "rivevare eval: $long: Expression longer than 255 characters (error -1)" \
        "$rivevare" eval "$long"
    expect 0 "40002.5" "" "$rivevare" eval --int n=40000 --real=r=2.5 'n+r'
    expect 0 "255" "" "$rivevare" eval --int 'mask=$FF' mask
    expect 1 "" "rivevare eval: --int n=1.5: the value is not a number of the variable's type (code -6)" \
        "$rivevare" eval --int n=1.5 n
    expect 1 "" "rivevare eval: --real a b=1: the name holds a blank or an operator character (code -2)" \
        "$rivevare" eval --real 'a b=1' 1
    expect 1 "" "rivevare eval: --real X=2: the name is in use already (code -3)" \
        "$rivevare" eval --real x=1 --real X=2 x
    expect 2 "" $'rivevare eval: \'--int n\': expected NAME=VALUE\nTry \'rivevare eval --help\'.' \
        "$rivevare" eval --int n 1
    expect 2 "" $'rivevare eval: option \'--int\' needs a value\nTry \'rivevare eval --help\'.' \
        "$rivevare" eval --int
    expect 2 "" $'rivevare eval: unknown option \'--frob\'\nTry \'rivevare eval --help\'.' \
        "$rivevare" eval --frob=1 1
    # Without an expression, one a line from the standard input; an empty
    # line is the empty expression.
    input=$'1+2\n\n1/0\nsqrt(16)\r\n' expect 1 $'3\n0\n4' $'rivevare eval: 1/0: Divide by Zero (error 14)\n  1/0\n   ^' \
        "$rivevare" eval
    # A line too long for any call is cut and dropped, not kept whole.
    { head -c 1048577 /dev/zero | tr '\0' 1; printf '\n1+1\n'; } >"$work/long.txt"
    expect 2 "2" "rivevare eval: line 1 of the standard input is longer than 1048576 bytes" \
        sh -c '"$0" eval <"$1"' "$rivevare" "$work/long.txt"
    # A failed write of the output is a failure, unless a higher status is due.
    expect 1 "" "rivevare: write error: No space left on device" sh -c '"$0" eval 1+2 >/dev/full' "$rivevare"
    expect 1 "" "rivevare: write error: Bad file descriptor" sh -c '"$0" eval 1+2 >&-' "$rivevare"
    expect 1 "" "rivevare: write error: No space left on device" sh -c '"$0" test 1 = 1 >/dev/full' "$rivevare"
    expect 1 "" "rivevare: write error: No space left on device" sh -c '"$0" --help >/dev/full' "$rivevare"
    expect 2 "" $'rivevare eval: line 1 of the standard input is longer than 1048576 bytes\nrivevare: write error: No space left on device' \
        sh -c '"$0" eval <"$1" >/dev/full' "$rivevare" "$work/long.txt"
    # Short of memory, the tool says so and fails rather than aborting: here
    # with the least address space in which it evaluates a short line from
    # its standard input, so that only the long line's megabyte is wanting
    # (no such space under a sanitizer, which then skips the case).
    local limit
    short_line_fits() {
        [ "$(printf '1+1\n' | (ulimit -v "$1" && "$rivevare" eval) 2>/dev/null)" = 2 ]
    }
    for limit in $(seq 4000 250 64000); do
        short_line_fits "$limit" && break
    done
    if short_line_fits "$limit"; then
        expect 1 "" "rivevare: out of memory" \
            bash -c 'ulimit -v "$2" && "$0" eval <"$1" >/dev/null' "$rivevare" "$work/long.txt" "$limit"
    fi
    # Input without end is read no further once a write has failed (the cause
    # is named when the C library still holds it).
    local command
    for command in eval repl; do
        expect 1 "rivevare: write error" "" bash -c \
            'set -o pipefail; yes 1+1 | timeout 10 "$0" "$1" 2>&1 >/dev/full | cut -d: -f1,2' "$rivevare" "$command"
    done
    # A standard input that cannot be read is no empty one.
    expect 1 "" "rivevare eval: standard input: cannot be read: Bad file descriptor" sh -c '"$0" eval <&-' "$rivevare"
    expect 1 "" "rivevare test: standard input: cannot be read: Is a directory" sh -c '"$0" test <"$1"' "$rivevare" "$work"
}

test_group() {
    # The status of test(1): 0 true, 1 false, 2 not tested.
    expect 0 "true" "" "$rivevare" test '1+1' '=' 2
    expect 1 "false" "" "$rivevare" test 1 '<>' 1
    expect 0 "true" "" "$rivevare" test --int n=7 'n*n' '>' 40
    expect 2 "" $'rivevare test: 1 != 1: Invalid numeric expression operator "!=" (error -1)\n  !=\n  ^' \
        "$rivevare" test 1 '!=' 1
    expect 2 "" $'rivevare test: = 1: Invalid test expression length (error -1)\n  \n  ^' "$rivevare" test '' = 1
    expect 2 "" $'rivevare test: 1/0 != 1: Divide by Zero (error 14)\n  1/0\n   ^' "$rivevare" test 1/0 '!=' 1
    expect 2 "" $'rivevare test: 1 < 2 3: Invalid characters after expression (error 16)\n  2 3\n    ^' \
        "$rivevare" test 1 '<' '2 3'
    expect 2 "" "rivevare test: not tested: an expression of 256 characters or more, or an operator of 3 or more" \
        "$rivevare" test 1 '<<=' 1
    expect 2 "" $'rivevare test: expected LEFT OP RIGHT\nTry \'rivevare test --help\'.' \
        "$rivevare" test 1 =

    # Lines of the standard input split at the first run of = < > !; the
    # status is the highest of the lines'.
    input=$'1+1=2\n n * n >40 \n' expect 0 $'true\ntrue' "" "$rivevare" test --int n=7
    input=$'1 < 2\n2 <= 1\n3 >= 3\n' expect 1 $'true\nfalse\ntrue' "" "$rivevare" test
    input=$'1 != 1\n3\n2 > 1\n1 <> 2 = 3\n' expect 2 $'true' "$(cat <<'LINES'
rivevare test: 1 != 1: Invalid numeric expression operator "!=" (error -1)
  !=
  ^
rivevare test: '3': expected LEFT OP RIGHT
rivevare test: 1 <> 2 = 3: Variable equates not supported (error 19)
  2 = 3
    ^
LINES
)" "$rivevare" test
}

tokens_group() {
    expect 0 "$(cat <<'ROWS'
    0     101  TOKEN        LET
    4      -5  VARIABLE     X
    6      22  OPERATOR     =
    8     -11  BUILTIN      SQRT
   12      13  OPERATOR     (
   13      -9  NUMBER       2
   14      14  OPERATOR     )
ROWS
)" "" "$rivevare" tokens --keyword LET=101 --int X=0 'LET X = SQRT(2)'
    input=$'PRINT "a b";\r\nsqrt(2)\n' expect 0 "$(cat <<'ROWS'
    0     100  TOKEN        PRINT
    6     -10  STRING       a b
   11       7  OPERATOR     ;

    0     -11  BUILTIN      sqrt
    4      13  OPERATOR     (
    5      -9  NUMBER       2
    6      14  OPERATOR     )
ROWS
)" "" "$rivevare" tokens --keyword print=100
    expect 0 "$(cat <<'ROWS'
    0      -3  NOT A TOKEN  G
    1      -9  NUMBER       01
    3      -5  VARIABLE     X
    4      -9  NUMBER       10.5
ROWS
)" "" "$rivevare" tokens --alpha --keyword GCODE=1000 --real X=0 'G01X10.5'
    expect 1 "    0      -2  NO KEYWORDS" \
        "rivevare tokens: no keywords are defined: give --keywords or --keyword" \
        "$rivevare" tokens 'LET X = 1'
    expect 1 "" "rivevare tokens: --keyword A B=100: not a keyword name (letters, digits and underscores, not starting with a digit) (code -2)" \
        "$rivevare" tokens --keyword 'A B=100' x
    expect 1 "" "rivevare tokens: --keyword X=10: the token is below 32 (code -5)" \
        "$rivevare" tokens --keyword X=10 x
    expect 2 "" $'rivevare tokens: \'--keyword PRINT=abc\': expected NAME=TOKEN with a TOKEN from -32768 to 32767\nTry \'rivevare tokens --help\'.' \
        "$rivevare" tokens --keyword PRINT=abc x
    expect 0 "    0      -3  NOT A TOKEN  P" \
        "rivevare tokens: warning: the keyword P never matches: a word of one character is looked up only among the operator characters" \
        "$rivevare" tokens --keyword P=100 --keyword PRINT=101 P
    expect 2 "" $'rivevare tokens: option \'--alpha\' takes no value\nTry \'rivevare tokens --help\'.' \
        "$rivevare" tokens --alpha=1 x
    expect 1 "" "rivevare tokens: $work/none.kw: cannot be opened: No such file or directory" \
        "$rivevare" tokens --keywords "$work/none.kw" x
    head -c 30 /dev/zero >"$work/short.kw"
    expect 1 "" "rivevare tokens: $work/short.kw: 30 bytes is not a whole number of 25-byte records" \
        "$rivevare" tokens --keywords "$work/short.kw" x
    local long
    long=$work/$(printf 'k%.0s' {1..80}).kw
    expect 1 "" "rivevare tokens: $long: the library takes keyword file names of at most 79 characters" \
        "$rivevare" tokens --keywords "$long" x
}

words_group() {
    expect 0 $'  1      0  alpha\n  2      7  beta\n  3     12  gamma' "" \
        "$rivevare" words $'alpha  beta\tgamma'
    expect 0 $'  1      0  alpha\n  2      7  beta=2' "" \
        "$rivevare" words --delimiters ', ' 'alpha, beta=2'
    expect 0 "" "" "$rivevare" words ''
    expect 0 $'  1      0  a\n\n  1      0  b' "" "$rivevare" words a b
    input=$'x y\r\n\nz\n' expect 0 $'  1      0  x\n  2      2  y\n\n\n  1      0  z' "" "$rivevare" words
    expect 2 "" $'rivevare words: --delimiters needs at least one character\nTry \'rivevare words --help\'.' \
        "$rivevare" words --delimiters '' x
}

keywords_group() {
    cd "$work" || exit 1
    printf '# the keywords of a small BASIC\nprint 100\r\n\n  LET\t101\nGOTO 300\n' >basic.txt
    expect 0 "" "" "$rivevare" keywords compile basic.txt basic.kw
    check "basic.kw holds 3 records" test "$(stat -c %s basic.kw)" = 75
    expect 0 "$(cat <<'ROWS'
  1  PRINT                100  0x0000  0x00000000
  2  LET                  101  0x0000  0x00000000
  3  GOTO                 300  0x0000  0x00000000
ROWS
)" "" "$rivevare" keywords dump basic.kw
    expect 0 "    0     100  TOKEN        print" "" "$rivevare" tokens --keywords basic.kw print

    printf 'PRINT 100\nprint 101\n1ST 102\nTHIS_NAME_IS_LONGER 103\nFOO 10\nBAR\nBAZ x\n' >bad.txt
    expect 1 "" "$(cat <<'LINES'
rivevare keywords compile: bad.txt:2: print: the name stands for a token already (code -3)
rivevare keywords compile: bad.txt:3: 1ST: not a keyword name (letters, digits and underscores, not starting with a digit) (code -2)
rivevare keywords compile: bad.txt:4: THIS_NAME_IS_LONGER: the name is longer than 16 characters (code -4)
rivevare keywords compile: bad.txt:5: FOO: the token is below 32 (code -5)
rivevare keywords compile: bad.txt:6: expected NAME TOKEN
rivevare keywords compile: bad.txt:7: the token 'x' is not a number from -32768 to 32767
LINES
)" "$rivevare" keywords compile bad.txt bad.kw
    check "bad.kw is not written" test ! -e bad.kw
    printf '# nothing\n' >empty.txt
    expect 1 "" "rivevare keywords compile: empty.txt: no keywords, nothing written" \
        "$rivevare" keywords compile empty.txt empty.kw
    expect 1 "" "rivevare keywords compile: none.txt: cannot be read: No such file or directory" \
        "$rivevare" keywords compile none.txt out.kw
    expect 1 "" "rivevare keywords compile: /dev/zero: longer than 1048576 bytes" \
        timeout 10 "$rivevare" keywords compile /dev/zero out.kw
    expect 1 "" "rivevare keywords compile: no/such/dir.kw: could not be written" \
        "$rivevare" keywords compile basic.txt no/such/dir.kw
    expect 2 "" $'rivevare keywords compile: expected LIST.txt OUT.kw\nTry \'rivevare keywords compile --help\'.' \
        "$rivevare" keywords compile basic.txt

    # A record written by another program: a length byte above 16, the two
    # fields the library carries, a byte that is not printable.
    printf '\x14ABCDEFGHIJKLMNOP\x64\x01\x34\x12\x78\x56\x34\x12' >other.kw
    printf '\x02A\x01ZZZZZZZZZZZZZZ\xff\xff\x00\x00\x00\x00\x00\x00' >>other.kw
    expect 0 $'  1  ABCDEFGHIJKLMNOP     356  0x1234  0x12345678\n  2  A\\x01                 -1  0x0000  0x00000000' "" \
        "$rivevare" keywords dump other.kw
    head -c 30 /dev/zero >short.kw
    expect 1 "" "rivevare keywords dump: short.kw: 30 bytes is not a whole number of 25-byte records" \
        "$rivevare" keywords dump short.kw
    expect 1 "" "rivevare keywords dump: none.kw: cannot be opened: No such file or directory" \
        "$rivevare" keywords dump none.kw

    # "-" is the standard input or output.
    expect_files 0 basic.kw /dev/null "$rivevare" keywords compile basic.txt -
    input=$(cat basic.txt) expect_files 0 basic.kw /dev/null "$rivevare" keywords compile - -
    expect 1 "" "rivevare: write error: No space left on device" \
        sh -c '"$0" keywords compile basic.txt - >/dev/full' "$rivevare"
    expect 0 "    0     300  TOKEN        goto" "" \
        sh -c '"$0" tokens --keywords - goto <basic.kw' "$rivevare"
    expect 2 "" $'rivevare tokens: --keywords - reads the standard input: give the LINEs as arguments\nTry \'rivevare tokens --help\'.' \
        "$rivevare" tokens --keywords -
    expect 0 "$(cat <<'ROWS'
  1  PRINT                100  0x0000  0x00000000
  2  LET                  101  0x0000  0x00000000
  3  GOTO                 300  0x0000  0x00000000
ROWS
)" "" sh -c '"$0" keywords dump - <basic.kw' "$rivevare"

    # What LOADKEYWORDS refuses is refused by name, without waiting on a FIFO
    # or reading a device without end; a read-only file is listed with a warning.
    head -c $((257 * 25)) /dev/zero >257.kw
    head -c $((256 * 25)) /dev/zero >256.kw
    mkfifo fifo.kw
    cp basic.kw readonly.kw
    chmod 444 readonly.kw
    local refused
    for refused in \
        ".|.: a directory, not a regular file" \
        "fifo.kw|fifo.kw: a FIFO, not a regular file" \
        "/dev/zero|/dev/zero: a character device, not a regular file" \
        "/dev/null|/dev/null: a character device, not a regular file" \
        "257.kw|257.kw: more than 256 records, the most a keyword table holds"; do
        expect 1 "" "rivevare keywords dump: ${refused#*|}" timeout 10 "$rivevare" keywords dump "${refused%%|*}"
        expect 1 "" "rivevare tokens: ${refused#*|}" timeout 10 "$rivevare" tokens --keywords "${refused%%|*}" x
    done
    expect 1 "" "rivevare keywords dump: standard input: more than 256 records, the most a keyword table holds" \
        timeout 10 sh -c '"$0" keywords dump - </dev/zero' "$rivevare"
    check "256 records are listed" test "$("$rivevare" keywords dump 256.kw | wc -l)" = 256
    expect 1 "" "rivevare tokens: readonly.kw: nobody may write the file, and the library opens keyword files for reading and writing" \
        "$rivevare" tokens --keywords readonly.kw x
    run_case "$rivevare" keywords dump readonly.kw
    check "a read-only file is listed with a warning" test "$status" = 0 -a "$(wc -l <"$work/out")" = 3 -a \
        "$(cat "$work/err")" = "rivevare keywords dump: warning: readonly.kw: nobody may write the file, and the library opens keyword files for reading and writing"
}

# In a UTF-8 locale text crosses to the library's Windows-1252 and back;
# in the C locale bytes pass unchanged.
charset_group() {
    local utf8="env LC_ALL=C.UTF-8 $rivevare" c="env LC_ALL=C $rivevare"
    expect 1 "" $'rivevare eval: é+1: Identifier is invalid for Variable or Function [é] (error 18)\n  é+1\n  ^' \
        $utf8 eval 'é+1'
    # A caret counts the library's characters, one a column.
    expect 1 "" $'rivevare eval: été+1/0: Divide by Zero (error 14)\n  été+1/0\n       ^' \
        $utf8 eval --real 'été=2' 'été+1/0'
    expect 0 $'4\n3' "" $utf8 eval --real 'été=2' 'été*2' 'ÉTÉ+1'
    expect 1 "" $'rivevare eval: \xe9+1: Identifier is invalid for Variable or Function [\xe9] (error 18)\n  \xe9+1\n  ^' \
        $c eval $'\xe9+1'
    expect 2 "" "rivevare eval: 'a→b': the character '→' (U+2192) has no Windows-1252 form, the character set of the library" \
        $utf8 eval 'a→b'
    input=$'1\n\xe9\n2\n' expect 2 $'1\n2' $'rivevare eval: \'\xe9\': the byte at place 1, \\xE9, is not UTF-8' \
        $utf8 eval
    expect 2 "" "rivevare test: '→': the character '→' (U+2192) has no Windows-1252 form, the character set of the library" \
        $utf8 test 1 = '→'
    expect 2 "" "rivevare eval: 'n→=1': the character '→' (U+2192) has no Windows-1252 form, the character set of the library" \
        $utf8 eval '--int' 'n→=1' n
    # Positions count the library's characters.
    expect 0 "$(cat <<'ROWS'
    0     100  TOKEN        écrire
    7      -5  VARIABLE     ça
    9      25  OPERATOR     ,
   11     -10  STRING       £5
ROWS
)" "" $utf8 tokens --keyword ÉCRIRE=100 --int ça=1 'écrire ça, "£5"'
    expect 0 $'  1      0  naïve\n  2      6  café' "" $utf8 words --delimiters ' ·' 'naïve·café'

    cd "$work" || exit 1
    printf 'écrire 100\nÜBER 101\n' >accents.txt
    expect 0 "" "" $utf8 keywords compile accents.txt accents.kw
    expect 0 $'  1  ÉCRIRE               100  0x0000  0x00000000\n  2  ÜBER                 101  0x0000  0x00000000' "" \
        $utf8 keywords dump accents.kw
    expect 0 $'  1  \\xC9CRIRE            100  0x0000  0x00000000\n  2  \\xDCBER              101  0x0000  0x00000000' "" \
        $c keywords dump accents.kw
    printf 'A→ 100\nB 101\n' >arrow.txt
    expect 2 "" "rivevare keywords compile: arrow.txt:1: the character '→' (U+2192) has no Windows-1252 form, the character set of the library" \
        $utf8 keywords compile arrow.txt arrow.kw
}

# A session on a terminal: script(1) runs the command on a pty, say types
# into it and await reads what it shows.
# script(1) runs the command through $SHELL, or sh when it is unset; the exec
# keeps that shell out of the terminal's process group, where a Ctrl-C
# would end it (dash) and leave its interrupt status as the session's.
pty_start() {
    coproc PTY { exec script -qfec "exec $1" /dev/null; }
    pty_pid=$PTY_PID  # bash unsets PTY_PID when the session ends
    shown=""
}
# await TEXT: reads until TEXT is shown; what came before it is left in
# $before, and what is read next starts after it.
await() {
    local c
    while [[ "$shown" != *"$1"* ]]; do
        IFS= read -r -d '' -t 10 -N 1 c <&"${PTY[0]}" || {
            echo "    timed out waiting for '$1' after: $(printf '%q' "$shown")"
            return 1
        }
        shown+=$c
    done
    before=${shown%%"$1"*}
    shown=${shown#*"$1"}
}
say() { printf '%b' "$1" >&"${PTY[1]}"; }

repl_group() {
    input=$'1+2\nlet x = 2.5\nx*2\nLET y = x + 1\n:vars\n1/0\nlet sin = 1\nlet = 3\nlet z =\nlet 1a = 2\nfoo\nlet w = 1/3\nlet w = w*3+1/0\nw*3\n\n:bogus\n:quit\n3\n' \
        expect 1 "$(cat <<'LINES'
3
X = 2.5
5
Y = 3.5
X = 2.5
Y = 3.5
W = 0.33333333
1
LINES
)" "$(cat <<'LINES'
rivevare repl: 1/0: Divide by Zero (error 14)
  1/0
   ^
rivevare repl: sin is a built-in function
rivevare repl: expected let NAME = EXPR, with a NAME of letters, digits and underscores
rivevare repl: expected an expression after '='
rivevare repl: expected let NAME = EXPR, with a NAME of letters, digits and underscores
rivevare repl: foo: Identifier is invalid for Variable or Function [FOO] (error 18)
  foo
  ^
rivevare repl:  w*3+1/0: Divide by Zero (error 14)
   w*3+1/0
        ^
rivevare repl: unknown command :bogus; :help lists the forms
LINES
)" "$rivevare" repl
    input=$':vars\n:help\n' expect 0 "$(cat <<'LINES'
no variables
let NAME = EXPR   stores the value of EXPR in the real variable NAME
EXPR              prints the value of EXPR, or its error
:vars             lists the variables with their values
:help             lists these forms
:quit             ends, as does the end of the input
LINES
)" "" "$rivevare" repl
    expect 1 "" "rivevare repl: standard input: cannot be read: Is a directory" sh -c '"$0" repl <"$1"' "$rivevare" "$work"
    input=$'1/0\n2\n' expect 1 "2" $'rivevare repl: 1/0: Divide by Zero (error 14)\n  1/0\n   ^' "$rivevare" repl
    expect 2 "" $'rivevare repl: takes no arguments\nTry \'rivevare repl --help\'.' "$rivevare" repl x

    command -v script >/dev/null || return 0
    # On a terminal lines are edited: the up arrow brings back the last line,
    # which is evaluated again.
    local transcript
    transcript=$(printf '1+2\n\033[A\n:quit\n' |
        timeout 60 script -qec "exec $rivevare repl" /dev/null | tr -d '\r' | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g')
    check "line editing" test "$(grep -c '^3$' <<<"$transcript")" = 2 -a \
        "$(grep -c "^rivevare $version calculator" <<<"$transcript")" = 1 ||
        printf '%s\n' "$transcript" | sed 's/^/    /'

    # Ctrl-C cancels the line being typed, also an empty one, and the session
    # goes on; an error does not change the status; Ctrl-D ends it.
    pty_start "$rivevare repl"
    local session_ok=yes
    await "> " && say '4*5' && await '4*5' && say '\003' && await "> " &&
        say '\003' && await "> " && say '6+1\r' && await "> " && [[ "$before" == *7$'\r\n'* && "$before" != *225* ]] &&
        say '1/0\r' && await "Divide by Zero" && await "> " && say '\004' || session_ok=no
    [ "$session_ok" = yes ] || kill "$pty_pid" 2>/dev/null
    wait "$pty_pid"
    local session_status=$?
    check "Ctrl-C cancels the line, Ctrl-D ends with status 0 (got $session_ok, $session_status)" \
        test "$session_ok" = yes -a "$session_status" = 0
}

"${group}_group"
finish
