#!/usr/bin/env bash
# The manual pages' examples run as written: each example block (.EX) of
# the built pages whose lines begin with "$ " is a transcript, a command
# after each "$ " and the lines up to the next one what it writes, standard
# output and error as a terminal shows them. Each command runs in bash, in
# an empty folder, with the built calculator first in PATH, no other
# environment (so the C locale, which holds wherever the reader runs it)
# and nothing on standard input but what the command gives it; what it
# writes must be the transcript's lines, byte for byte. A failure names
# the page's source and line.
#
# Usage: examples_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$(realpath "$1")
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
examples=0
for page in calculator.1 de/calculator.1; do
    # Each transcript's lines, roff's escapes undone, as LINE TAB KIND TAB
    # TEXT: KIND is "command" or "output".
    awk '
    function unescaped(text) {
        gsub(/\\e/, "\001", text)
        gsub(/\\-/, "-", text); gsub(/\\\(aq/, "\047", text); gsub(/\\\(dq/, "\"", text)
        gsub(/\\\(:u/, "ü", text); gsub(/\\\(:o/, "ö", text); gsub(/\\\(:a/, "ä", text)
        gsub(/\\\(ss/, "ß", text); gsub(/\\\(ti/, "~", text); gsub(/\\\(ha/, "^", text)
        gsub(/\\f[BIRP]/, "", text); gsub(/\\&/, "", text); gsub(/\\ /, " ", text)
        gsub(/\001/, "\\", text)
        return text
    }
    /^\.EX/ { inside = 1; transcript = 0; next }
    /^\.EE/ { inside = 0; next }
    inside && /^\$ / { transcript = 1; print NR "\tcommand\t" unescaped(substr($0, 3)); next }
    inside && transcript { print NR "\toutput\t" unescaped($0) }
    ' "$build_dir/man/$page" >"$work/lines"

    # Runs the command gathered so far and compares what it wrote.
    check() {
        [ -n "${command:-}" ] || return 0
        examples=$((examples + 1))
        mkdir -p "$work/run" && rm -rf "${work:?}/run/"*
        (cd "$work/run" && env -i PATH="$build_dir:$PATH" HOME="$work/run" bash -c "$command" \
            </dev/null >"$work/written" 2>&1) || true
        if ! cmp -s "$work/shown" "$work/written"; then
            echo "man/$page.in:$line: \"\$ $command\" shows other bytes than it writes:"
            diff -u --label shown --label written "$work/shown" "$work/written" || true
            status=1
        fi
        command=
    }
    command=
    while IFS=$'\t' read -r number kind text; do
        if [ "$kind" = command ]; then
            check
            command=$text line=$number
            : >"$work/shown"
        else
            printf '%s\n' "$text" >>"$work/shown"
        fi
    done <"$work/lines"
    check
done
if [ "$examples" -eq 0 ]; then
    echo "no example to run in the pages of $build_dir/man"
    exit 1
fi
[ "$status" -eq 0 ] && echo "$examples examples of the manual pages run as written"
exit "$status"
