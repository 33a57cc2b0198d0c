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

# Installs the packages of the given groups of cmake/DebianPackages.cmake
# (all of them without a group), the one list of them; cmake comes first,
# as it reads that list. The locale tests need de_DE.UTF-8, made where the
# locale sources are installed.
install_groups() {
    local packages
    install cmake
    mapfile -t packages < <(cmake -P cmake/DebianPackages.cmake "$@")
    install "${packages[@]}"
    if [ -d /usr/share/i18n/locales ] && ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
        localedef -i de_DE -f UTF-8 de_DE.UTF-8
    fi
}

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

# Run by a contributor rather than by CI, the build folders of the tree
# get back their own settings of CI mode when the script ends.
keep_build_settings() {
    [ "${CI:-}" != true ] || return 0
    local cache name entry arguments
    restore_settings=()
    for cache in build*/CMakeCache.txt; do
        [ -f "$cache" ] || continue
        arguments="-S . -B ${cache%/CMakeCache.txt}"
        for name in CMAKE_COMPILE_WARNING_AS_ERROR CALCULATOR_REQUIRE_ALL_TESTS; do
            if entry=$(grep -m1 "^$name:" "$cache"); then
                arguments+=" -D$entry"
            else
                arguments+=" -U$name"
            fi
        done
        restore_settings+=("$arguments")
    done
    trap 'for arguments in "${restore_settings[@]}"; do cmake $arguments >/dev/null; done' EXIT
}

# The test command exactly as README.md gives it to users.
test_command=$(grep -m1 '^cmake -S \. -B build && cmake --build build --parallel && ctest ' README.md)
