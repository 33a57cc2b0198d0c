#!/usr/bin/env bash
# Every tracked C and C++ file is formatted as .clang-format has it; a
# file that is not is named with the lines clang-format would change.
# `git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format -i` formats.
#
# Usage: format_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
source tests/support/needs.sh
needs style git clang-format
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "$(git ls-files '*.c' '*.cpp' '*.h' | wc -l) files formatted as .clang-format has it"
