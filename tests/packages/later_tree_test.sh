#!/usr/bin/env bash
# The name a tree's packages and manual pages carry, in a clone of the
# project whose last commit releases 9.9.9: there 9.9.9; after one more
# commit, built on in the same build folder, 9.9.9+1.gHASH; and the same
# from that commit's source release. dpkg-deb and rpm read the packages'
# versions back (rpm's with ^ for +), and the pages' headers name it.
#
# Usage: later_tree_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
source "$source_dir/tests/support/needs.sh"
needs release_name git
needs deb dpkg-deb dpkg-shlibdeps file
needs rpm rpmbuild rpm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# A clone, with the files as they stand in the source folder.
clone=$work/clone
git clone --quiet "$source_dir" "$clone"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    tar -C "$source_dir" --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -C "$clone" -xf -
git -C "$clone" config user.email tester@example.org
git -C "$clone" config user.name Tester
sed -i 's/^\(    VERSION \)[0-9.]*$/\19.9.9/' "$clone/CMakeLists.txt"
{
    printf 'calculator (9.9.9) unstable; urgency=medium\n\n  * Release 9.9.9.\n\n'
    printf ' -- Tester <tester@example.org>  Fri, 01 Jan 2027 12:00:00 +0000\n\n'
    cat "$source_dir/CHANGELOG"
} >"$clone/CHANGELOG"
git -C "$clone" add --all
git -C "$clone" commit --quiet -m "Release 9.9.9"

# packages_named NAME BUILD_DIR: the packages of a configured build
# folder, built there, and its pages carry NAME.
packages_named() {
    local name=$1 build=$2 rpm_version
    rpm_version=${name/+/^}
    cmake --build "$build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the build failed"; }
    rm -rf "$work/out"
    for generator in DEB RPM; do
        cpack --config "$build/CPackConfig.cmake" -G "$generator" -B "$work/out" >"$work/cpack.log" 2>&1 ||
            { cat "$work/cpack.log"; fail "cpack -G $generator failed"; }
    done
    local deb=("$work"/out/*.deb) rpm=("$work"/out/*.rpm)
    [ "$(dpkg-deb -f "${deb[0]}" Version)" = "$name" ] ||
        fail "the .deb of $name is version $(dpkg-deb -f "${deb[0]}" Version)"
    [ "${deb[0]##*/}" = "calculator_${name}_$(dpkg --print-architecture).deb" ] ||
        fail "the .deb of $name is called ${deb[0]##*/}"
    [ "$(rpm -qp --queryformat '%{VERSION}-%{RELEASE}' "${rpm[0]}")" = "$rpm_version-1" ] ||
        fail "the .rpm of $name is $(rpm -qp --queryformat '%{VERSION}-%{RELEASE}' "${rpm[0]}")"
    [[ ${rpm[0]##*/} == "calculator-$rpm_version-1."*.rpm ]] || fail "the .rpm of $name is called ${rpm[0]##*/}"
    for page in "$build/man/calculator.1" "$build/man/de/calculator.1"; do
        [[ $(head -1 "$page") == ".TH CALCULATOR 1 2027-01-01 \"calculator $name\" "* ]] ||
            fail "the page ${page#"$build/"} of $name begins: $(head -1 "$page")"
    done
    echo "$name: .deb $name, .rpm $rpm_version-1, the pages' headers"
}

cmake -S "$clone" -B "$clone/build" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "configuring the clone failed"; }
packages_named 9.9.9 "$clone/build"

echo "// after the release" >>"$clone/src/main.cpp"
git -C "$clone" commit --quiet --all -m "After the release"
later=9.9.9+1.g$(git -C "$clone" rev-parse --short=7 HEAD)
packages_named "$later" "$clone/build"

"$clone/packaging/source-release" "$work/release" >/dev/null
tar -xzf "$work/release/calculator-$later.tar.gz" -C "$work/release"
unpacked=$work/release/calculator-$later
cmake -S "$unpacked" -B "$unpacked/build" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "configuring the source release failed"; }
packages_named "$later" "$unpacked/build"
