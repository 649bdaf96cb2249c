# The harness of the shell tests, sourced by them.  A case runs a command,
# with $input (if set) as its standard input, and compares its exit status,
# standard output and standard error with the expected ones (trailing line
# ends aside).  finish prints the count and gives the status.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=0
failures=0

# expect STATUS STDOUT STDERR COMMAND...
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    cases=$((cases + 1))
    printf '%s' "${input-}" | "$@" >"$work/out" 2>"$work/err"
    local actual=$?
    local actual_out actual_err
    actual_out=$(cat "$work/out")
    actual_err=$(cat "$work/err")
    if [ "$actual" != "$status" ] || [ "$actual_out" != "$out" ] || [ "$actual_err" != "$err" ]; then
        failures=$((failures + 1))
        echo "FAILED: $*"
        diff <(printf 'status %s\n%s\n-- stderr\n%s\n' "$status" "$out" "$err") \
             <(printf 'status %s\n%s\n-- stderr\n%s\n' "$actual" "$actual_out" "$actual_err") |
            sed 's/^/    /'
    fi
}

# expect_files STATUS STDOUT_FILE STDERR_FILE COMMAND...: the same, with the
# expected outputs in files, compared byte for byte.
expect_files() {
    local status=$1 out=$2 err=$3
    shift 3
    cases=$((cases + 1))
    printf '%s' "${input-}" | "$@" >"$work/out" 2>"$work/err"
    local actual=$?
    if [ "$actual" != "$status" ] || ! cmp -s "$work/out" "$out" || ! cmp -s "$work/err" "$err"; then
        failures=$((failures + 1))
        echo "FAILED (status $actual, expected $status): $*"
        diff "$out" "$work/out" | sed 's/^/    stdout: /'
        diff "$err" "$work/err" | sed 's/^/    stderr: /'
    fi
}

finish() {
    echo "$((cases - failures)) passed, $failures failed"
    [ "$failures" = 0 ]
}
