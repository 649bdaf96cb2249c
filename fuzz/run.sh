#!/bin/sh
# Runs every fuzz harness of a libFuzzer build for a number of seconds each,
# several at a time, each on a scratch copy of its seed corpus.
#   fuzz/run.sh BUILD_DIR SECONDS [PARALLEL]
# The scratch corpora are removed at the end; the input of a crash is kept
# in BUILD_DIR/fuzz-findings/ (add it to fuzz/corpus/<name>/ once fixed).
# Prints the executions of each harness and fails when any harness failed.
set -eu

if [ "${1:-}" = "--one" ]; then
    # One harness: --one BUILD_DIR SECONDS SCRATCH NAME
    build=$2 seconds=$3 scratch=$4 name=$5
    corpus=$(dirname "$0")/corpus/$name
    mkdir -p "$scratch/$name" "$build/fuzz-findings"
    if "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-findings/$name-" "$scratch/$name" "$corpus" \
        >"$scratch/$name.log" 2>&1; then
        echo ok >"$scratch/$name.status"
    else
        echo failed >"$scratch/$name.status"
    fi
    exit 0
fi

build=$1 seconds=$2 parallel=${3:-1}
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM

names=$(cd "$here/corpus" && ls)
for name in $names; do
    [ -x "$build/fuzz/${name}_fuzz" ] || { echo "no harness $build/fuzz/${name}_fuzz" >&2; exit 1; }
done
echo "fuzzing $(echo $names | wc -w) harnesses for ${seconds}s each, $parallel at a time"
printf '%s\n' $names | xargs -P "$parallel" -I{} "$0" --one "$build" "$seconds" "$scratch" {}

status=0
for name in $names; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name.log")
    result=$(cat "$scratch/$name.status" 2>/dev/null || echo failed)
    printf '%-16s %12s executions  %s\n' "$name" "${runs:-?}" "$result"
    if [ "$result" != ok ]; then
        status=1
        tail -n 40 "$scratch/$name.log" >&2
    fi
done
exit $status
