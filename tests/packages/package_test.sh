#!/usr/bin/env bash
# Builds one package from a configured build folder and checks it as its
# user gets it: unpacked, its program run on one expression as the built
# one runs, its manual pages the built ones, its notices present.
#   deb: the .deb, checked by lintian (no error or warning), its program
#        by hardening-check (not for a cross build); copyright (that is
#        packaging/copyright) and changelog.gz under
#        /usr/share/doc/calculator.
#   rpm: the .rpm, checked by rpmlint (packaging/rpmlint.toml) with no
#        error or warning but the two that only a distribution settles,
#        its metadata read back, installed by rpm into an empty folder and
#        erased from it again.
#   tgz: the portable tarball, with a static executable and LICENSE.
#
# A .deb of a cross build names the architecture it is for, and its program
# runs here under the given runner (an emulator).
#
# Usage: package_test.sh BUILD_DIR deb|rpm|tgz [ARCHITECTURE [RUNNER...]]
set -euo pipefail
build_dir=$1
kind=$2
architecture=${3:-}
runner=("${@:4}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$@"; exit 1; }
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build_dir/CMakeCache.txt")
source "$source_dir/tests/support/needs.sh"
case $kind in
deb) needs package_deb dpkg-deb file lintian hardening-check readelf ;;
rpm) needs package_rpm rpmbuild rpm rpmlint ;;
tgz) needs package_tgz file python3 ;;
esac

generator=$(tr '[:lower:]' '[:upper:]' <<<"$kind")
# A failed cpack shows its own output, then the logs of the steps it ran
# (the preinstall build, the install, rpmbuild), before they are removed.
cpack_failed() {
    cat "$work/cpack.log"
    find "$work/out/_CPack_Packages" -type f \( -name '*.log' -o -name '*.out' -o -name '*.err' \) \
        -exec sh -c 'for log; do echo "== $log"; cat "$log"; done' sh {} + 2>/dev/null
    fail "cpack -G $generator failed"
}
cpack --config "$build_dir/CPackConfig.cmake" -G "$generator" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    cpack_failed
shopt -s nullglob
packages=("$work"/out/*."${kind/tgz/tar.gz}")
[ "${#packages[@]}" -eq 1 ] || fail "expected one $kind package, found: ${packages[*]:-none}"
package=${packages[0]}

mkdir "$work/root"
case $kind in
deb)
    # Information and pedantic tags are shown, not failed: DISTRIBUTIONS.md
    # names those the .deb gets and why.
    lintian --pedantic --display-info --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
        { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
    cat "$work/lintian.log"
    expected_architecture=${architecture:-$(dpkg --print-architecture)}
    actual_architecture=$(dpkg-deb -f "$package" Architecture)
    [ "$actual_architecture" = "$expected_architecture" ] ||
        fail "Architecture: $actual_architecture, expected $expected_architecture"
    dpkg-deb -x "$package" "$work/root"
    root=$work/root/usr
    doc=$root/share/doc/calculator
    for file in copyright changelog.gz README.md; do
        [ -f "$doc/$file" ] || fail "no $file in usr/share/doc/calculator"
    done
    # The copyright file is packaging/copyright, byte for byte, and that
    # holds the permission text of LICENSE, each line indented by a blank
    # and each empty line written " .".
    cmp "$doc/copyright" "$source_dir/packaging/copyright" ||
        fail "usr/share/doc/calculator/copyright is not packaging/copyright"
    diff -u <(sed -n '/^Permission is hereby granted/,$p' "$source_dir/LICENSE") \
        <(sed -n '/^ Permission is hereby granted/,$p' "$doc/copyright" | sed -e 's/^ \.$//' -e 's/^ //') ||
        fail "packaging/copyright does not carry the permission text of LICENSE"
    # Every check of the installed hardening-check that applies here:
    # - control-flow protection not: Debian's own start files (Scrt1.o,
    #   crti.o, crtn.o) carry no CET property, so no program linked there
    #   gets the CET note;
    # - branch protection (a newer check) only on AArch64, whose BTI/PAC
    #   note it looks for;
    # - fortified functions where the program imports one, as it does
    #   when the compiler cannot check its one fortifiable call, poll() on
    #   a single pollfd, at compile time: GCC can, and leaves no __poll_chk
    #   to import.
    if [ -z "$architecture" ]; then
        program=$root/bin/calculator
        not_checked=(--nocfprotection)
        if [ "$(uname -m)" != aarch64 ] &&
            [[ $(hardening-check --help) == *--nobranchprotection* ]]; then
            not_checked+=(--nobranchprotection)
        fi
        readelf --dyn-syms --wide "$program" | grep -qE ' __[a-z0-9_]+_chk(@|$)' ||
            not_checked+=(--nofortify)
        echo "hardening-check ${not_checked[*]}"
        hardening-check "${not_checked[@]}" "$program" ||
            fail "hardening-check: the packaged program is not hardened"
    fi
    ;;
rpm)
    # Unsigned (distributions sign what they ship) and without a web
    # address (the project has none yet): rpmlint's only findings.
    rpmlint --config "$(dirname "$0")/../../packaging/rpmlint.toml" "$package" >"$work/rpmlint.log" 2>&1 || true
    cat "$work/rpmlint.log"
    ! grep -E ': [EW]: ' "$work/rpmlint.log" | grep -vE ': (E: no-signature|W: no-url-tag)$' ||
        fail "rpmlint found errors or warnings"
    grep -qE '^ *1 packages and 0 specfiles checked' "$work/rpmlint.log" || fail "rpmlint checked nothing"
    query() { rpm --query --package "$@" "$package"; }
    [ "$(query --queryformat '%{LICENSE}')" = MIT ] || fail "License: $(query --queryformat '%{LICENSE}')"
    [ "$(query --licensefiles)" = /usr/share/doc/calculator/LICENSE ] ||
        fail "licence files: $(query --licensefiles)"
    [ "$(query --docfiles | sort)" = "$(printf '%s\n' /usr/share/doc/calculator/{LICENSE,README.md} \
        /usr/share/man/de/man1/calculator.1.gz /usr/share/man/man1/calculator.1.gz)" ] ||
        fail "documentation files: $(query --docfiles)"
    # The changelog is CHANGELOG's: the top entry's heading, and as many
    # items as it has; a later tree's package has one entry more on top,
    # of its own version and one item.
    changelog=$(dirname "$0")/../../CHANGELOG
    version=$(query --queryformat '%{VERSION}')
    heading=$(sed -n '0,/^ -- /s/^ -- \(.*>\)  \([A-Z][a-z]*\), \([0-9]*\) \([A-Z][a-z]*\) \([0-9]*\) .*/* \2 \4 \3 \5 \1/p' "$changelog")
    items=$(grep -c '^  \* ' "$changelog")
    [ "$version" = "$(sed -n '1s/^calculator (\([^)]*\)).*/\1/p' "$changelog")" ] || items=$((items + 1))
    [ "$(query --changelog | head -1)" = "$heading - $version-1" ] ||
        fail "the changelog starts with \"$(query --changelog | head -1)\", not \"$heading - $version-1\""
    [ "$(query --changelog | grep -c '^- ')" = "$items" ] ||
        fail "the changelog has not CHANGELOG's items"
    # Its own folder only: none of the system's, no /usr/lib/.build-id.
    owned_folders=$(query --list --verbose | awk '/^d/ { print $NF }')
    [ "$owned_folders" = /usr/share/doc/calculator ] || fail "the .rpm owns the folders"$'\n'"$owned_folders"
    # Installed into an empty folder, with its database there too.
    in_root=(rpm --root "$work/root" --dbpath /var/lib/rpm)
    "${in_root[@]}" --nodeps --install "$package" 2>"$work/rpm.log" || { cat "$work/rpm.log"; fail "rpm --install failed"; }
    root=$work/root/usr
    installed=$(cd "$work/root" && find usr -type f | sort)
    [ "$installed" = "$(query --list | sed 's|^/||' | grep -v '^usr/share/doc/calculator$' | sort)" ] ||
        fail "rpm installed other files:"$'\n'"$installed"
    ;;
tgz)
    tar -xzf "$package" -C "$work/root"
    tops=("$work"/root/*)
    [ "${#tops[@]}" -eq 1 ] || fail "the tarball has not one top folder"
    root=${tops[0]}
    doc=$root/share/doc/calculator
    for file in LICENSE README.md; do
        [ -f "$doc/$file" ] || fail "no $file in share/doc/calculator"
    done
    # Root owns every entry, by number and by name: unpacked as root, the
    # program belongs to nobody else.
    owners=$(tar --numeric-owner -tvzf "$package" | awk '{print $2}' | sort -u)
    names=$(tar -tvzf "$package" | awk '{print $2}' | sort -u)
    [ "$owners, $names" = "0/0, root/root" ] || fail "the tarball's entries belong to $owners, $names"
    file -b "$root/bin/calculator" | grep -q 'statically linked' ||
        fail "the tarball's calculator is not statically linked: $(file -b "$root/bin/calculator")"
    ;;
*)
    fail "usage: package_test.sh BUILD_DIR deb|rpm|tgz"
    ;;
esac

# The packaged program must be the one built: the same bytes for the same
# input. (run_test pins those bytes down, case by case.)
run_calculator() {
    local status=0
    printf '12 * 3\n\n' | "${runner[@]}" "$1" >"$2" || status=$?
    [ "$status" -eq 0 ] || fail "$1 exited with $status"
}
run_calculator "$build_dir/calculator" "$work/expected"
run_calculator "$root/bin/calculator" "$work/output"
cmp "$work/expected" "$work/output" || fail "the installed calculator wrote other bytes"

# The manual pages are the ones built; tests/docs/page_layout_test.sh
# checks how they read.
for page in man1/calculator.1 de/man1/calculator.1; do
    [ -f "$root/share/man/$page.gz" ] || fail "no manual page share/man/$page.gz"
    gzip -dc "$root/share/man/$page.gz" >"$work/page"
    built=$build_dir/man/${page/man1\//}
    cmp -s "$work/page" "$built" || fail "share/man/$page.gz is not the built ${built#"$build_dir"/}"
done
if [ "$kind" = rpm ]; then
    "${in_root[@]}" --erase calculator 2>"$work/rpm.log" || { cat "$work/rpm.log"; fail "rpm --erase failed"; }
    left=$(cd "$work/root" && find . -path ./var/lib/rpm -prune -o ! -type d -print)
    [ -z "$left" ] || fail "rpm --erase left files:"$'\n'"$left"
    [ ! -e "$work/root/usr/share/doc/calculator" ] || fail "rpm --erase left usr/share/doc/calculator"
fi
echo "package ok: ${package##*/}"
