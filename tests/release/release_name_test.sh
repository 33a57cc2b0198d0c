#!/usr/bin/env bash
# The names packaging/source-release gives, on a throwaway repository
# whose CHANGELOG releases 1.0.0 and then 1.1.0: the release commit untagged
# and tagged, two commits after it, and a shallow clone that does not reach
# it; then their order under dpkg's and rpm's version comparison, which
# must agree: 1.0.0 < 1.1.0 < shallow < two after < 1.1.1, for rpm with
# ^ in place of + as well. Each tarball holds the commit's files and the
# file release-name, with the commit's time, modes 644 and 755, and root
# as their owner.
#
# Usage: release_name_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
source "$source_dir/tests/support/needs.sh"
needs release_name git dpkg rpm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

repository=$work/repository
mkdir -p "$repository/packaging"
cp "$source_dir/packaging/source-release" "$repository/packaging/"
git -C "$repository" init --quiet
git -C "$repository" config user.email tester@example.org
git -C "$repository" config user.name Tester
# commit MESSAGE: commits everything in the repository, at a fixed time.
commit() {
    git -C "$repository" add --all
    GIT_COMMITTER_DATE='2026-12-01T12:00:00Z' GIT_AUTHOR_DATE='2026-12-01T12:00:00Z' \
        git -C "$repository" commit --quiet -m "$1"
}
# release VERSION DATE: adds a CHANGELOG entry on top.
release() {
    {
        printf 'calculator (%s) unstable; urgency=medium\n\n  * Release %s.\n\n' "$1" "$1"
        printf ' -- Tester <tester@example.org>  %s\n\n' "$2"
        cat "$repository/CHANGELOG" 2>/dev/null || true
    } >"$work/CHANGELOG"
    mv "$work/CHANGELOG" "$repository/CHANGELOG"
}
# name_of CLONE: the name of the tarball source-release makes there; what
# it says on standard error goes to $work/said.
name_of() {
    local made
    made=$("$1/packaging/source-release" "$work/out" 2>"$work/said" | sed -n 's|^source-release: .*/\(calculator-[^/]*\)\.tar\.gz, .*|\1|p')
    [ -n "$made" ] || fail "source-release in $1 named no tarball"
    echo "${made#calculator-}"
}
# expect WHAT NAME WANTED
expect() {
    [ "$2" = "$3" ] || fail "$1: named $2, wanted $3"
    echo "$1: $2"
}

release 1.0.0 'Tue, 01 Dec 2026 12:00:00 +0000'
commit "Release 1.0.0"
echo "int main() {}" >"$repository/main.cpp"
commit "A program"
release 1.1.0 'Mon, 21 Dec 2026 19:20:00 +0000'
chmod +x "$repository/packaging/source-release"
commit "Release 1.1.0"
at_release=$(git -C "$repository" rev-parse HEAD)

expect "the release commit, untagged" "$(name_of "$repository")" 1.1.0
git -C "$repository" tag -a v1.1.0 -m "calculator 1.1.0"
expect "the release commit, tagged" "$(name_of "$repository")" 1.1.0

# The tarball: the commit's files, its time, the modes git gives them
# whatever the umask.
listing=$(tar -tvzf "$work/out/calculator-1.1.0.tar.gz")
files=$(awk '$1 !~ /^d/ {print $1, $6}' <<<"$listing" | sort)
wanted=$(printf '%s\n' '-rw-r--r-- calculator-1.1.0/CHANGELOG' '-rw-r--r-- calculator-1.1.0/main.cpp' \
    '-rwxr-xr-x calculator-1.1.0/packaging/source-release' '-rw-r--r-- calculator-1.1.0/release-name' | sort)
[ "$files" = "$wanted" ] || fail "the tarball holds"$'\n'"$files"$'\n'"wanted"$'\n'"$wanted"
owners=$(awk '{print $2}' <<<"$listing" | sort -u),$(tar --numeric-owner -tvzf "$work/out/calculator-1.1.0.tar.gz" | awk '{print $2}' | sort -u)
[ "$owners" = root/root,0/0 ] || fail "the tarball's entries belong to $owners, not root/root,0/0"
times=$(awk '{print $4, $5}' <<<"$listing" | sort -u)
[ "$times" = "2026-12-01 12:00" ] || fail "the tarball's times are $times, not the commit's"
(cd "$work/out" && sha256sum --check --quiet SHA256SUMS) || fail "SHA256SUMS does not match"
[ "$(tar -xzOf "$work/out/calculator-1.1.0.tar.gz" calculator-1.1.0/release-name)" = 1.1.0 ] ||
    fail "the tarball's release-name is not 1.1.0"

echo "// more" >>"$repository/main.cpp"
commit "More"
echo "// and more" >>"$repository/main.cpp"
commit "And more"
head=$(git -C "$repository" rev-parse --short=7 HEAD)
two_after=$(name_of "$repository")
expect "two commits after the release" "$two_after" "1.1.0+2.g$head"
[ "$(tar -xzOf "$work/out/calculator-$two_after.tar.gz" "calculator-$two_after/release-name")" = "$two_after" ] ||
    fail "the tarball's release-name is not $two_after"
[ "$("$repository/packaging/source-release" --name)" = "$two_after" ] || fail "--name does not print $two_after"

# Tags do not travel with every copy: without the tag, the same names.
git -C "$repository" tag -d v1.1.0 >/dev/null
expect "two commits after the release, no tag" "$(name_of "$repository")" "1.1.0+2.g$head"
git -C "$repository" checkout --quiet "$at_release"
expect "the release commit, checked out again, no tag" "$(name_of "$repository")" 1.1.0
git -C "$repository" checkout --quiet -

git clone --quiet --depth 1 "file://$repository" "$work/shallow"
shallow=$(name_of "$work/shallow")
expect "a shallow clone of the last commit" "$shallow" "1.1.0+0.shallow.g$head"
grep -q 'WARNING: this clone is shallow' "$work/said" || fail "the shallow clone's name came without a warning"
git clone --quiet --depth 4 "file://$repository" "$work/deep-enough"
expect "a shallow clone that reaches the release" "$(name_of "$work/deep-enough")" "1.1.0+2.g$head"

order=(1.0.0 1.1.0 "$shallow" "$two_after" 1.1.1)
for ((i = 0; i + 1 < ${#order[@]}; i++)); do
    lower=${order[i]} higher=${order[i + 1]}
    dpkg --compare-versions "$lower" lt "$higher" || fail "dpkg orders $lower above $higher"
    # For rpm also as a Fedora-family package writes them, with ^ for +
    # (packaging/DISTRIBUTIONS.md says why).
    for pair in "$lower $higher" "${lower/+/^} ${higher/+/^}"; do
        read -r rpm_lower rpm_higher <<<"$pair"
        by_rpm=$(rpm --eval "%{lua:print(rpm.vercmp('$rpm_lower', '$rpm_higher'))}")
        [ "$by_rpm" = -1 ] || fail "rpm orders $rpm_lower against $rpm_higher as $by_rpm"
    done
    echo "$lower < $higher for dpkg and rpm, and ${lower/+/^} < ${higher/+/^} for rpm"
done
