# The harness of the shell tests, sourced by them.  A case runs a command,
# with $input (if set) as its standard input, and compares its exit status,
# standard output and standard error with the expected ones (trailing line
# ends aside).  finish prints the count and gives the status.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cases=0
failures=0

# run_case COMMAND...: runs the command with $input as its standard input;
# its outputs are left in $work/out and $work/err, its status in $status.
run_case() {
    cases=$((cases + 1))
    printf '%s' "${input-}" | "$@" >"$work/out" 2>"$work/err"
    status=$?
}

# expect STATUS STDOUT STDERR COMMAND...
expect() {
    local expected=$1 out=$2 err=$3
    shift 3
    run_case "$@"
    local actual_out actual_err
    actual_out=$(cat "$work/out")
    actual_err=$(cat "$work/err")
    if [ "$status" != "$expected" ] || [ "$actual_out" != "$out" ] || [ "$actual_err" != "$err" ]; then
        failures=$((failures + 1))
        echo "FAILED: $*"
        diff <(printf 'status %s\n%s\n-- stderr\n%s\n' "$expected" "$out" "$err") \
             <(printf 'status %s\n%s\n-- stderr\n%s\n' "$status" "$actual_out" "$actual_err") |
            sed 's/^/    /'
    fi
}

# expect_files STATUS STDOUT_FILE STDERR_FILE COMMAND...: the same, with the
# expected outputs in files, compared byte for byte.
expect_files() {
    local expected=$1 out=$2 err=$3
    shift 3
    run_case "$@"
    if [ "$status" != "$expected" ] || ! cmp -s "$work/out" "$out" || ! cmp -s "$work/err" "$err"; then
        failures=$((failures + 1))
        echo "FAILED (status $status, expected $expected): $*"
        diff "$out" "$work/out" | sed 's/^/    stdout: /'
        diff "$err" "$work/err" | sed 's/^/    stderr: /'
    fi
}

# write_file NAME LINE...: a file of the given lines in the work directory
# (NAME with a number added each time); gives its path.
files=0
write_file() {
    files=$((files + 1))
    local path="$work/$files-$1"
    shift
    printf '%s\n' "$@" >"$path"
    echo "$path"
}

finish() {
    echo "$((cases - failures)) passed, $failures failed"
    [ "$failures" = 0 ]
}
