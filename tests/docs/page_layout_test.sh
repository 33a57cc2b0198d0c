#!/usr/bin/env bash
# The manual pages as a reader sees them: the built pages of BUILD_DIR
# render without warnings (groff, mandoc -Tlint), and the program's texts,
# as the built program writes them, which the pages quote, stand each
# whole on one line, unhyphenated, at the widths of a usual terminal, as
# either formatter lays the page out: a user copies or searches for them.
# A text a page lacks names the page's source.
#
# Usage: page_layout_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$@"; exit 1; }
source "$source_dir/tests/support/needs.sh"
needs pages groff mandoc

source "$source_dir/tests/copies/program_texts.sh"
mapfile -t texts < <(program_texts "$build_dir/calculator" |
    iconv -f ISO-8859-1 -t UTF-8 | sed 's/^ *//')
[ "${#texts[@]}" -eq 7 ] || fail "expected the program's 7 texts, found: ${texts[*]}"
# A page as plain text, laid out by FORMATTER (groff or mandoc) COLUMNS
# wide. groff writes a minus sign for \-; mandoc a no-break space for "\ "
# and, for bold, each character twice with a backspace between.
render() {
    case $1 in
    groff) groff -man -Tutf8 -rLL="$2n" -P-cbou "$work/calculator.1" 2>/dev/null ;;
    mandoc) mandoc -man -Tutf8 -O width="$2" "$work/calculator.1" | LC_ALL=C.UTF-8 sed 's/.\x08//g' ;;
    esac | sed 's/\xe2\x88\x92/-/g; s/\xc2\xa0/ /g'
}
# The lines of a rendered page that stretch into a wide gap, as a
# justified page does around a text that may not be broken. The pages are
# left-adjusted, so a gap of five or more blanks may stand only
# - in the header and footer lines (the first and the last), and
# - once in a line, after its first word, where a tagged paragraph's text
#   starts beside its tag: in a column where other lines of the page start
#   (which column that is differs between the formatters).
wide_gaps() {
    awk '
        { line[NR] = $0; if (match($0, /[^ ]/)) starts_here[RSTART] = 1 }
        END {
            for (i = 2; i < NR; i++) {
                first = match(line[i], /[^ ]/)
                if (!match(line[i], /[^ ]     +[^ ]/)) continue
                after_gap = RSTART + RLENGTH - 1
                rest = substr(line[i], after_gap)
                tag_column = after_gap > first && after_gap in starts_here
                if (tag_column && rest !~ /[^ ]     +[^ ]/) continue
                print line[i]
            }
        }' "$1"
}
not_whole=() # every page and text, so that each stale page is named
for page in man/calculator.1 man/de/calculator.1; do
    page_source=$page.in
    cp "$build_dir/$page" "$work/calculator.1"
    groff -man -Tutf8 -ww -z "$work/calculator.1" 2>"$work/warnings"
    [ ! -s "$work/warnings" ] || { cat "$work/warnings"; fail "$page renders with warnings"; }
    mandoc -Tlint "$work/calculator.1" >"$work/lint" 2>&1 || { cat "$work/lint"; fail "mandoc -Tlint: $page"; }
    declare -A broken=() # the layouts in which each text is not on one line
    layouts=(groff:78 groff:80 mandoc:78 mandoc:80)
    for layout in "${layouts[@]}"; do
        render "${layout%:*}" "${layout#*:}" >"$work/rendered"
        for text in "${texts[@]}"; do
            grep -qF -- "$text" "$work/rendered" || broken["$text"]+=" $layout"
        done
        gaps=$(wide_gaps "$work/rendered")
        [ -z "$gaps" ] || fail "$page by $layout columns: wide gaps in running text:"$'\n'"$gaps"
        # groff's hyphenation patterns are English: the German page has none.
        if [[ $page == man/de/* ]] && grep -q $'[[:alpha:]]\xe2\x80\x90$' "$work/rendered"; then
            fail "$page by $layout columns: a word is hyphenated"
        fi
    done
    for text in "${texts[@]}"; do
        if [ "${broken["$text"]:-}" = " ${layouts[*]}" ]; then
            not_whole+=("$page_source ($page) lacks \"$text\" on one line")
        elif [ -n "${broken["$text"]:-}" ]; then
            not_whole+=("$page_source ($page): \"$text\" is not on one line in${broken["$text"]}")
        fi
    done
    unset broken
done
((${#not_whole[@]} == 0)) || { printf '%s\n' "${not_whole[@]}"; fail "the manual pages lack texts as the program writes them"; }
echo "pages ok: man/calculator.1, man/de/calculator.1"
