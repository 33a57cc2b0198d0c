#!/usr/bin/env bash
# The docs' examples run as written. A transcript is a run of lines that
# begin with "$ " in an example block of README.md (a ``` block) or of
# the built manual pages (.EX): a command after each "$ ", and the lines
# up to the next "$ " what it writes, standard output and error as a
# terminal shows them. Each line of a transcript ends with a line end: a
# text the program writes without one stands on the same line as what
# follows it.
#
# pipes: each command runs in bash, in an empty folder with `build/` the
# build folder, with the built calculator first in PATH, no other
# environment (so the C locale, which holds wherever the reader runs it)
# and nothing on standard input but what the command gives it; what it
# writes must be the transcript's lines, byte for byte. A command that is
# the program alone (`calculator`, `build/calculator`) is a session at a
# terminal instead:
#
# sessions: each such command runs on a pseudo-terminal, typed at as its
# screen shows (terminal_session), up to a line "$", the shell's prompt
# after the program has ended.
#
# A failure names the doc's source and line.
#
# Usage: examples_test.sh pipes|sessions BUILD_DIR SOURCE_DIR [TERMINAL_SESSION]
set -euo pipefail
mode=$1
build_dir=$(realpath "$2")
source_dir=$3
session_runner=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each transcript line of a doc as LINE TAB KIND TAB TEXT: KIND is "command"
# or "output".
transcripts() {
    case $1 in
    README.md) awk '
        # Only plain blocks: an `sh` block holds commands, not transcripts.
        /^```/ { inside = !open && $0 == "```"; open = !open; transcript = 0; next }
        inside && /^\$ / { transcript = 1; print NR "\tcommand\t" substr($0, 3); next }
        inside && transcript { print NR "\toutput\t" $0 }
        ' "$source_dir/README.md" ;;
    *) awk '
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
        ' "$build_dir/man/${1#man/}" ;;
    esac
}

session() { [[ $1 =~ ^([^\ ]*/)?calculator$ ]]; }

# Runs the command gathered so far and compares what it wrote.
check() {
    [ -n "${command:-}" ] || return 0
    if [ "$mode" = sessions ]; then
        session "$command" || { command=; return 0; }
        examples=$((examples + 1))
        if [ "$(tail -n 1 "$work/shown")" != '$' ]; then
            echo "$source:$line: the session \"\$ $command\" does not end with the shell's prompt, a line \"\$\""
            status=1
        else
            head -n -1 "$work/shown" >"$work/screen"
            "$session_runner" "$build_dir/calculator" "$work/screen" >"$work/written" ||
                run_status=$?
            if [ "${run_status:-0}" -eq 77 ]; then
                cat "$work/written"
                exit 77
            elif [ "${run_status:-0}" -ne 0 ]; then
                echo "$source:$line: the session \"\$ $command\" runs otherwise on a terminal:"
                cat "$work/written"
                status=1
            fi
            run_status=0
        fi
        command=
        return 0
    fi
    session "$command" && { command=; return 0; }
    examples=$((examples + 1))
    rm -rf "$work/run" && mkdir -p "$work/run" && ln -s "$build_dir" "$work/run/build"
    (cd "$work/run" && env -i PATH="$build_dir:$PATH" HOME="$work/run" bash -c "$command" \
        </dev/null >"$work/written" 2>&1) || true
    if ! cmp -s "$work/shown" "$work/written"; then
        echo "$source:$line: \"\$ $command\" shows other bytes than it writes:"
        diff -u --label shown --label written "$work/shown" "$work/written" || true
        status=1
    fi
    command=
}

status=0
examples=0
for doc in README.md man/calculator.1 man/de/calculator.1; do
    source=$doc
    [ "$doc" = README.md ] || source=$doc.in
    transcripts "$doc" >"$work/lines"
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
    echo "no $mode example to run in README.md and the pages of $build_dir/man"
    exit 1
fi
[ "$status" -eq 0 ] && echo "$examples $mode examples of the docs run as written"
exit "$status"
