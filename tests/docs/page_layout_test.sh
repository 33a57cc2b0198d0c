#!/usr/bin/env bash
# The built manual pages of BUILD_DIR render without a warning from groff
# and pass mandoc's lint.
#
# Usage: page_layout_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source "$2/tests/support/needs.sh"
needs pages groff mandoc
status=0
for page in "$build_dir"/man/calculator.1 "$build_dir"/man/de/calculator.1; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || { echo "$warnings"; echo "groff warns on $page"; status=1; }
    mandoc -Tlint "$page" || { echo "mandoc -Tlint fails on $page"; status=1; }
done
exit "$status"
