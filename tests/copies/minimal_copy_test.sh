#!/usr/bin/env bash
# bench/minimal.c, the benchmark's lower limit, is a copy of the program's
# behaviour for the benchmark's input: it must write the program's bytes.
#
# Usage: minimal_copy_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$build_dir/calculator
status=0
# The benchmark's limit writes the bytes the program writes for its input.
if command -v cc >/dev/null; then
    cc -o "$work/minimal" "$source_dir/bench/minimal.c"
    # From a file, not a pipe: bash's printf writes a pipe line by line,
    # minimal reads once and ends, and the Enter's write may die of SIGPIPE.
    printf '12 * 3\n\n' >"$work/input"
    "$work/minimal" <"$work/input" >"$work/minimal.out"
    "$program" <"$work/input" >"$work/program.out"
    if ! cmp -s "$work/program.out" "$work/minimal.out"; then
        echo "bench/minimal.c is stale: it writes other bytes than the program for \"12 * 3\":"
        diff <(cat -v "$work/program.out") <(cat -v "$work/minimal.out") || true
        status=1
    fi
else
    echo "no C compiler (cc): bench/minimal.c not checked"
fi
[ "$status" -eq 0 ] && echo "bench/minimal.c writes the program's bytes"
exit "$status"
