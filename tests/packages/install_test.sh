#!/usr/bin/env bash
# Installs a configured and built build folder into an empty prefix, as
# `cmake --install` does for a user, checks exactly what it put there, and
# removes it again with the uninstall target: no file may be left, and the
# folders stay. Then the same into a prefix where some of those folders
# exist already, one of them holding another file: that stays as it was.
#
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
records=("$build_dir/install_manifest.txt")

# The install writes the build folder's manifest, which the uninstall of a
# real install reads. That of an earlier install is moved aside within the
# build folder, which keeps it as it was even where that install was
# another user's (root's, whose manifest this user cannot write), and is
# moved back at the end.
kept=()
for record in "${records[@]}"; do
    if [ -e "$record" ]; then
        mv "$record" "$record.kept-by-install-test"
        kept+=("$record")
    fi
done
restore() {
    rm -f "${records[@]}"
    for record in "${kept[@]}"; do
        mv "$record.kept-by-install-test" "$record"
    done
    rm -rf "$work"
}
trap restore EXIT

fail() { echo "$@"; exit 1; }

prefix=$work/prefix
mkdir "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
(cd "$prefix" && find . -type f | LC_ALL=C sort) >"$work/installed"
# LICENSE unless the build leaves it to the distribution's package.
licence=(./share/doc/calculator/LICENSE)
if grep -qx 'CALCULATOR_INSTALL_LICENSE:BOOL=OFF' "$build_dir/CMakeCache.txt"; then
    licence=()
fi
printf '%s\n' \
    ./bin/calculator \
    "${licence[@]}" \
    ./share/doc/calculator/README.md \
    ./share/man/de/man1/calculator.1.gz \
    ./share/man/man1/calculator.1.gz >"$work/expected"
diff -u "$work/expected" "$work/installed" || fail "cmake --install installed other files"

uninstall() {
    cmake --build "$build_dir" --target uninstall >"$work/uninstall.log" ||
        { cat "$work/uninstall.log"; fail "the uninstall target failed"; }
}
uninstall
left=$(cd "$prefix" && find . -mindepth 1 ! -type d)
[ -z "$left" ] || fail "left after uninstall: $left"
(cd "$prefix" && find . -type d | LC_ALL=C sort) >"$work/folders"
printf '%s\n' . ./bin ./share ./share/doc ./share/doc/calculator ./share/man ./share/man/de \
    ./share/man/de/man1 ./share/man/man1 >"$work/expected"
diff -u "$work/expected" "$work/folders" || fail "the uninstall removed other folders"

# What the prefix held before the install stays.
prefix=$work/prefix-in-use
mkdir -p "$prefix/bin" "$prefix/share/man/man1"
touch "$prefix/share/man/man1/other.1"
(cd "$prefix" && find . ! -type d | LC_ALL=C sort) >"$work/before"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
uninstall
(cd "$prefix" && find . ! -type d | LC_ALL=C sort) >"$work/after"
diff -u "$work/before" "$work/after" || fail "the uninstall did not leave the prefix as it was"
# Without the rights of the install, the uninstall removes nothing and
# fails, naming each file it left; with them, it removes all. Run by root
# only: the install is root's, the failed uninstall nobody's.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    prefix=$work/prefix-of-root
    cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" ||
        { cat "$work/install.log"; fail "cmake --install failed"; }
    # The build and source folders may be closed to nobody (a package
    # build's): the uninstall and its manifest are given to it in $work.
    cp "$build_dir/install_manifest.txt" "$(dirname "$0")/../../cmake/uninstall.cmake" "$work/"
    chmod -R a+rX "$work"
    as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if (cd "$work" && "${as_nobody[@]}" cmake -DMANIFEST="$work/install_manifest.txt" \
        -P "$work/uninstall.cmake") >"$work/uninstall.log" 2>&1; then
        cat "$work/uninstall.log"; fail "the uninstall without the rights of the install succeeded"
    fi
    for file in bin/calculator share/doc/calculator/README.md; do
        [ -f "$prefix/$file" ] || fail "the uninstall without rights removed $file"
        grep -qF "$prefix/$file" "$work/uninstall.log" ||
            { cat "$work/uninstall.log"; fail "the failed uninstall does not name $file"; }
    done
    uninstall
    left=$(find "$prefix" ! -type d)
    [ -z "$left" ] || fail "left after uninstall as root: $left"
fi
echo "install ok"
