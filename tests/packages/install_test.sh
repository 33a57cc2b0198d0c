#!/usr/bin/env bash
# Installs a configured and built build folder into an empty prefix, as
# `cmake --install` does for a user, checks exactly what it put there, and
# removes it again with the uninstall target: nothing may be left.
#
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
manifest=$build_dir/install_manifest.txt

# The install writes the build folder's manifest, which the uninstall of a
# real install reads: it is kept aside and put back.
if [ -f "$manifest" ]; then
    cp -p "$manifest" "$work/manifest.saved"
fi
restore() {
    if [ -f "$work/manifest.saved" ]; then
        cp -p "$work/manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap restore EXIT

fail() { echo "$@"; exit 1; }

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
(cd "$prefix" && find . -type f | LC_ALL=C sort) >"$work/installed"
printf '%s\n' \
    ./bin/calculator \
    ./share/doc/calculator/LICENSE \
    ./share/doc/calculator/README.md \
    ./share/man/de/man1/calculator.1.gz \
    ./share/man/man1/calculator.1.gz >"$work/expected"
diff -u "$work/expected" "$work/installed" || fail "cmake --install installed other files"

cmake --build "$build_dir" --target uninstall >"$work/uninstall.log" ||
    { cat "$work/uninstall.log"; fail "the uninstall target failed"; }
left=$(cd "$prefix" && find . -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$prefix/share/doc/calculator" ] || fail "share/doc/calculator left after uninstall"
echo "install ok"
