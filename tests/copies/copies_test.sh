#!/usr/bin/env bash
# The copies outside the tests and the docs' quotes (doc_quotes_test):
# bench/minimal.c, whose output must be the program's own for the
# benchmark's input, the packages that the install lines of README.md,
# CONTRIBUTING.md and MACHINERY.md name, against cmake/DebianPackages.cmake,
# and the version in the names of README's packages.
#
# Usage: copies_test.sh BUILD_DIR SOURCE_DIR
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
# The install lines that name packages themselves, not through the list:
# README's build and test lines name the groups build and tests, and each
# package they name is one of the list.
listing=$source_dir/cmake/DebianPackages.cmake
listed=$(cmake -P "$listing")
mapfile -t needed < <(cmake -P "$listing" build tests)
for file in README.md CONTRIBUTING.md MACHINERY.md; do
    named=$(sed -n 's/^apt-get install \([^$]*\)$/\1/p' "$source_dir/$file" | tr ' ' '\n')
    for package in $named; do
        # A here-string, not a pipe: grep -q stops at the first match, and
        # a writer still writing would die of SIGPIPE.
        grep -qxF -- "$package" <<<"$listed" ||
            { echo "$file is stale: it names $package, which cmake/DebianPackages.cmake does not list"; status=1; }
    done
    if [ "$file" = README.md ]; then
        for package in "${needed[@]}"; do
            grep -qxF -- "$package" <<<"$named" ||
                { echo "README.md is stale: its install lines lack $package (groups build and tests)"; status=1; }
        done
    fi
done
# The packages' names in README.md carry the project's version.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
for named in $(grep -oE 'calculator[-_][0-9]+\.[0-9]+\.[0-9]+' "$source_dir/README.md" | sort -u); do
    [ "${named#calculator?}" = "$version" ] ||
        { echo "README.md is stale: it names $named, and the version is $version"; status=1; }
done
[ "$status" -eq 0 ] && echo "bench/minimal.c writes the program's bytes; the docs name listed packages"
exit "$status"
