#!/usr/bin/env bash
# The copies of the program's texts outside the tests, checked against what
# the built program writes (program_texts.sh): README.md's example run,
# line by line, and its quotes of every text, and bench/minimal.c, whose
# output must be the program's own for the benchmark's input. The package
# test checks the manual pages against the same texts. Then the packages
# that README.md's and CONTRIBUTING.md's install lines name, against
# cmake/DebianPackages.cmake.
#
# Usage: copies_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
source "$(dirname "$0")/program_texts.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$build_dir/calculator
status=0
declare -A reported
stale() {
    [ -z "${reported["$1 $2"]:-}" ] || return 0
    reported["$1 $2"]=yes
    echo "$1 is stale: it lacks \"$2\" as the built program writes it"
    status=1
}

# README.md is UTF-8; its text read as one line, so that a quote may wrap.
readme=$source_dir/README.md
printf '12 * 3\n\n' | "$program" | iconv -f ISO-8859-1 -t UTF-8 >"$work/run"
while IFS= read -r line; do
    grep -qxF -- "$line" "$readme" || stale README.md "$line"
done <"$work/run"
tr -s ' \n' '  ' <"$readme" >"$work/readme"
while IFS= read -r text; do
    grep -qF -- "$text" "$work/readme" || stale README.md "$text"
done < <(program_texts "$program" | iconv -f ISO-8859-1 -t UTF-8)

# The benchmark's limit writes the bytes the program writes for its input.
if command -v cc >/dev/null; then
    cc -o "$work/minimal" "$source_dir/bench/minimal.c"
    printf '12 * 3\n\n' | "$work/minimal" >"$work/minimal.out"
    printf '12 * 3\n\n' | "$program" >"$work/program.out"
    if ! cmp -s "$work/program.out" "$work/minimal.out"; then
        echo "bench/minimal.c is stale: it writes other bytes than the program for \"12 * 3\":"
        diff <(cat -v "$work/program.out") <(cat -v "$work/minimal.out") || true
        status=1
    fi
else
    echo "no C compiler (cc): bench/minimal.c not checked"
fi
# The install lines that name packages themselves, not through the list:
# README's build and test lines name the groups build and tests, and each
# package they name is one of the list.
listing=$source_dir/cmake/DebianPackages.cmake
mapfile -t listed < <(cmake -P "$listing")
mapfile -t needed < <(cmake -P "$listing" build tests)
for file in README.md CONTRIBUTING.md; do
    named=$(sed -n 's/^apt-get install \([^$]*\)$/\1/p' "$source_dir/$file" | tr ' ' '\n')
    for package in $named; do
        printf '%s\n' "${listed[@]}" | grep -qxF -- "$package" ||
            { echo "$file is stale: it names $package, which cmake/DebianPackages.cmake does not list"; status=1; }
    done
    if [ "$file" = README.md ]; then
        for package in "${needed[@]}"; do
            grep -qxF -- "$package" <<<"$named" ||
                { echo "README.md is stale: its install lines lack $package (groups build and tests)"; status=1; }
        done
    fi
done
[ "$status" -eq 0 ] && echo "README.md, CONTRIBUTING.md and bench/minimal.c hold the program's texts and packages"
exit "$status"
