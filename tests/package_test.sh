#!/usr/bin/env bash
# Builds the .deb from a configured build folder, unpacks it into a
# temporary folder, runs the installed program on one expression and checks
# that the man page is in the package and renders without warnings.
#
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
dpkg-deb -x "${debs[0]}" "$work/root"

expected=$work/expected
printf '%s\n' \
    "Geben Sie 'wert1 op wert2'" \
    "ein, mit op gleich +, -, *, / oder %:" \
    "In Zeile 54: '*' operand 1 = 12 and operand 2 = 3" \
    "In Zeile 68: '*' operand 1 = 12 and operand 2 = 3" \
    "12 * 3 = 36" >"$expected"
printf 'Eingabetaste f\374r Weiter...\n' >>"$expected"

status=0
printf '12 * 3\n\n' | "$work/root/usr/bin/calculator" >"$work/output" || status=$?
[ "$status" -eq 0 ] || { echo "installed calculator exited with $status"; exit 1; }
cmp "$expected" "$work/output" || { echo "installed calculator wrote other bytes"; exit 1; }

page=$work/root/usr/share/man/man1/calculator.1
[ -f "$page" ] || { echo "no man page at usr/share/man/man1/calculator.1"; exit 1; }
groff -man -Tutf8 -ww -z "$page" 2>"$work/warnings"
[ ! -s "$work/warnings" ] || { echo "man page renders with warnings:"; cat "$work/warnings"; exit 1; }
echo "package ok: ${debs[0]##*/}"
