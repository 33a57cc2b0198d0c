#!/usr/bin/env bash
# The docs' examples run as written. A transcript is a run of lines that
# begin with "$ " in an example block of README.md (a ``` block) or of
# the built manual pages (.EX): a command after each "$ ", and the lines
# up to the next "$ " what it writes, standard output and error as a
# terminal shows them, in cram's notation: a line ending " (esc)" writes a
# byte that is not UTF-8 as \xNN, one ending " (no-eol)" a text that has
# no line end, and "[N]" the exit status of a command that does not end
# with 0.
#
# pipes: cram runs each transcript in bash, in a folder of its own with
# `build/` the build folder, with the built calculator first in PATH, no
# other environment (so the C locale, which holds wherever the reader
# runs it) and nothing on standard input but what the command gives it;
# what it writes must be the transcript's lines, byte for byte. A command
# that is the program alone (`calculator`, `build/calculator`) is a
# session at a terminal instead:
#
# sessions: each such command runs on a pseudo-terminal, typed at as its
# screen shows (terminal_session), up to a line "$", the shell's prompt
# after the program has ended; there a byte above ASCII stands as the
# ISO 8859-1 character it is.
#
# A failure names the doc's source and the line where the output first
# differs.
#
# Usage: examples_test.sh pipes|sessions BUILD_DIR SOURCE_DIR [TERMINAL_SESSION]
set -euo pipefail
. "$(dirname "$0")/../support/needs.sh"
mode=$1
build_dir=$(realpath "$2")
source_dir=$3
session_runner=${4:-}
# Debian names cram's command cram3, other systems cram.
cram=$(command -v cram3 || command -v cram || true)
[ "$mode" = sessions ] || [ -n "$cram" ] || needs examples cram3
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

# Runs the session gathered so far on a pseudo-terminal.
run_session() {
    examples=$((examples + 1))
    if [ "$(tail -n 1 "$work/shown")" != '$' ]; then
        echo "$source:$line: the session \"\$ $command\" does not end with the shell's prompt, a line \"\$\""
        status=1
        return
    fi
    head -n -1 "$work/shown" >"$work/screen"
    local run_status=0
    "$session_runner" "$build_dir/calculator" "$work/screen" >"$work/written" || run_status=$?
    case $run_status in
    0) ;;
    77) cat "$work/written"; exit 77 ;;
    *)
        echo "$source:$line: the session \"\$ $command\" runs otherwise on a terminal:"
        cat "$work/written"
        status=1
        ;;
    esac
}

# Writes the transcript gathered so far as a cram test of its own, named by
# the doc's source and line.
write_cram_test() {
    examples=$((examples + 1))
    mkdir -p "$work/cram/$(dirname "$source")"
    {
        echo '  $ ln -s "$BUILD_DIR" build'
        printf '  $ %s\n' "$command"
        sed 's/^/  /' "$work/shown"
    } >"$work/cram/$source:$line.t"
}

# The transcript gathered so far, where it belongs to this mode.
check() {
    [ -n "${command:-}" ] || return 0
    if session "$command"; then
        if [ "$mode" = sessions ]; then run_session; fi
    elif [ "$mode" = pipes ]; then
        write_cram_test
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
if [ "$mode" = pipes ] && [ "$examples" -gt 0 ]; then
    (cd "$work/cram" && env -i PATH="$build_dir:$PATH" HOME="$work" BUILD_DIR="$build_dir" \
        "$cram" --shell=/bin/bash -- $(find -- * -name '*.t' | sort)) </dev/null || status=1
    # cram's diff counts the lines of its own file: name the doc's line
    # where what the command wrote first differs from the transcript (a
    # test's line 2 is the command, the doc's line in the test's name).
    for failed in $(cd "$work/cram" && find -- * -name '*.t.err' | sort); do
        test=${failed%.err}
        read -r at change < <(diff "$work/cram/$test" "$work/cram/$failed" |
            sed -n -E '1s/^([0-9]+)(,[0-9]+)?([acd]).*/\1 \3/p')
        [ "$change" = a ] && at=$((at + 1))
        name=${test%.t}
        echo "${name%:*}:$((${name##*:} + at - 2)): the output differs from the transcript from here on"
    done
fi
if [ "$examples" -eq 0 ]; then
    echo "no $mode example to run in README.md and the pages of $build_dir/man"
    exit 1
fi
[ "$status" -eq 0 ] && echo "$examples $mode examples of the docs run as written"
exit "$status"
