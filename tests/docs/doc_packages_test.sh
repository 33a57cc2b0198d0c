#!/usr/bin/env bash
# The packages that the install lines of README.md and CONTRIBUTING.md
# and the table of packaging/DISTRIBUTIONS.md name, against
# packaging/debian-packages.txt, and the version in the names of README's
# packages.
#
# Usage: doc_packages_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
status=0
# The install lines that name packages themselves, not through the list:
# README's build and test lines name the groups build and tests, and each
# package they name is one of the list.
listing=$source_dir/packaging/debian-packages.txt
listed=$(sed -n 's/^[^#][^:]*: //p' "$listing" | tr ' ' '\n')
needed=($(sed -n -E 's/^(build|tests): //p' "$listing"))
for file in README.md CONTRIBUTING.md; do
    named=$(sed -n 's/^apt-get install \([^$]*\)$/\1/p' "$source_dir/$file" | tr ' ' '\n')
    for package in $named; do
        # A here-string, not a pipe: grep -q stops at the first match, and
        # a writer still writing would die of SIGPIPE.
        grep -qxF -- "$package" <<<"$listed" ||
            { echo "$file is stale: it names $package, which packaging/debian-packages.txt does not list"; status=1; }
    done
    if [ "$file" = README.md ]; then
        for package in "${needed[@]}"; do
            grep -qxF -- "$package" <<<"$named" ||
                { echo "README.md is stale: its install lines lack $package (groups build and tests)"; status=1; }
        done
    fi
done
# Each row of DISTRIBUTIONS.md's table of tests names, in its last cell,
# the packages of the groups it names there: "`a` `b` (groups `x`, `y`)";
# npm's packages it leaves to words.
while IFS= read -r row; do
    cell=${row%|}
    cell=${cell##*|}
    [[ $cell == *"(group"* ]] || continue
    in_groups=${cell#*(group}
    groups=$(grep -o '`[^`]*`' <<<"${in_groups%%)*}" | tr -d '`')
    named=$(grep -o '`[^`]*`' <<<"${cell%%(group*}" | tr -d '`' | sort -u)
    wanted=$(for group in $groups; do sed -n "s/^$group: //p" "$listing"; done | tr ' ' '\n' |
        grep -v -e '^npm:' -e '^$' | sort -u)
    [ "$named" = "$wanted" ] || {
        echo "packaging/DISTRIBUTIONS.md is stale: the row of$(cut -d'|' -f2 <<<"$row")lacks" \
            $(comm -13 <(echo "$named") <(echo "$wanted")) "and names" \
            $(comm -23 <(echo "$named") <(echo "$wanted")) "beyond the groups" $groups
        status=1
    }
done < <(grep '^  | ' "$source_dir/packaging/DISTRIBUTIONS.md")
# The packages' names in README.md carry the project's version.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
for named in $(grep -oE 'calculator[-_][0-9]+\.[0-9]+\.[0-9]+' "$source_dir/README.md" | sort -u); do
    [ "${named#calculator?}" = "$version" ] ||
        { echo "README.md is stale: it names $named, and the version is $version"; status=1; }
done
[ "$status" -eq 0 ] && echo "the docs name listed packages and the project's version"
exit "$status"
