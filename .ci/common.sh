# Sourced by the CI scripts: package installation, timed legs, CI mode.

# Installs the Debian packages given that are not installed yet.
install() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if ((${#missing[@]})); then
        [ -n "${updated:-}" ] || { apt-get update; updated=yes; }
        # No question on a configuration file that is there already (as
        # apt.conf.d/50appstream may be): it is kept, as dpkg's default
        # answer would.
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}"
    fi
}

# Installs the packages of the given groups of packaging/debian-packages.txt
# (all of them without a group), the one list of them. The locale tests
# need de_DE.UTF-8, made where the locale sources are installed.
install_groups() {
    local packages=() group
    if (($#)); then
        for group in "$@"; do
            packages+=($(sed -n "s/^$group: //p" packaging/debian-packages.txt))
        done
    else
        packages=($(sed -n 's/^[^#][^:]*: //p' packaging/debian-packages.txt))
    fi
    install "${packages[@]}"
    if [ -d /usr/share/i18n/locales ] && ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
        localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}

# How parallel every build and test run is: the caller's choice, as CMake
# and CTest read it, and every CPU where the caller makes none. Debian's
# package builds take the same (DEB_BUILD_OPTIONS=parallel=N).
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}

# Each leg says how long it took.
leg() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# CI mode: every warning is an error, and a test whose tool is missing
# fails rather than skips. Each build folder gets it in its cache before
# its own command configures it.
ci_mode=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCALCULATOR_REQUIRE_ALL_TESTS=ON)

# Run by a contributor rather than by CI, a script runs again in a fresh
# clone of HEAD, so that the contributor's build folders and their
# settings stay as they are; the clone is removed once the script passes
# and kept for a look where it fails. CI runs in a fresh clone already.
#   in_clone_of_head SCRIPT ARGS...     (SCRIPT from the project's root)
in_clone_of_head() {
    [ "${CI:-}" != true ] && [ -z "${CALCULATOR_CLONE:-}" ] || return 0
    local status=0
    CALCULATOR_CLONE=$(mktemp -d)/calculator
    export CALCULATOR_CLONE
    git clone --quiet . "$CALCULATOR_CLONE"
    echo "== in a clone of HEAD: $CALCULATOR_CLONE"
    (cd "$CALCULATOR_CLONE" && bash "$@") || status=$?
    if [ "$status" -eq 0 ]; then
        rm -rf "$(dirname "$CALCULATOR_CLONE")"
    else
        echo "== $1 failed in $CALCULATOR_CLONE, which is kept"
    fi
    exit "$status"
}

# The test command as README.md gives it to users: its line that
# configures build/ and runs ctest.
test_command=$(grep -m1 '^cmake -S \. -B build && .*ctest ' README.md)
