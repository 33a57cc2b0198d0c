#!/usr/bin/env bash
# The one rule for flags (cmake/BuildFlags.cmake), on the commands that
# compile and link the program: a family the packager's CXXFLAGS or
# LDFLAGS name is theirs, the project sets the rest. Each row configures a
# build of the program alone with those flags and checks which flags the
# project added; with -DCALCULATOR_HARDENING=OFF it adds no hardening.
#
# Usage: flag_rule_test.sh SOURCE_DIR CXX_COMPILER
set -euo pipefail
source_dir=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# configure NAME CXXFLAGS LDFLAGS [CMAKE_ARGS...]: a build of the program
# alone with those flags; the rows configure side by side.
configure() {
    local name=$1 cxxflags=$2 ldflags=$3
    shift 3
    echo "CXXFLAGS='$cxxflags' LDFLAGS='$ldflags' $*" >"$work/$name.flags"
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$source_dir" -B "$work/$name" \
        -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        "$@" >"$work/$name.log" 2>&1
}

# check NAME WANTED... -- UNWANTED...: the compile command of
# src/calculator.cpp and the link of the program hold every WANTED flag and
# no UNWANTED one.
check() {
    local name=$1
    shift
    local build=$work/$name flags
    flags=$(cat "$work/$name.flags")
    if [ ! -f "$build/compile_commands.json" ]; then
        cat "$work/$name.log"
        echo "FAIL $name ($flags): configure failed"
        failures=$((failures + 1))
        return
    fi
    local compile link commands
    compile=$(grep -o '"command": "[^"]*src/calculator.cpp"' "$build/compile_commands.json")
    # CMake spells a linker option -Wl,-z,now for GCC, -Xlinker -z -Xlinker
    # now for clang: read as the first.
    link=$(sed -E 's/-Xlinker -z -Xlinker ([a-z]+)/-Wl,-z,\1/g' "$build/CMakeFiles/calculator.dir/link.txt")
    commands=" $compile $link "
    local wanted=1 flag
    for flag in "$@"; do
        if [ "$flag" = -- ]; then
            wanted=0
        elif ((wanted)) && [[ $commands != *" $flag "* ]]; then
            echo "FAIL $name ($flags): no $flag in"$'\n'"$compile"$'\n'"$link"
            failures=$((failures + 1))
        elif ((!wanted)) && [[ $commands == *" $flag "* ]]; then
            echo "FAIL $name ($flags): $flag in"$'\n'"$compile"$'\n'"$link"
            failures=$((failures + 1))
        fi
    done
    echo "$name: checked"
}

# The hardening flags this compiler takes: on some processors it refuses
# one (-fcf-protection is x86's), and the project then adds it nowhere.
hardening=()
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
    if "$compiler" -x c++ -Werror "$flag" -c -o /dev/null - <<<'int main() { return 0; }' 2>/dev/null; then
        hardening+=("$flag")
    fi
done
hardening+=(-D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now)

configure no-flags "" "" &
configure optimised-by-packager "-O2 -g" "" &
configure not-optimised "-O0" "" &
configure other-flags "-march=native -funsigned-char" "" &
configure packager-hardening "-fno-stack-protector -D_FORTIFY_SOURCE=3" "-Wl,-z,lazy" &
configure library-checks "-O2 -fexceptions -D_GLIBCXX_ASSERTIONS" "" &
configure no-hardening "" "" -DCALCULATOR_HARDENING=OFF &
wait

check no-flags -O3 "${hardening[@]}"
check optimised-by-packager -O2 "${hardening[@]}" -- -O3
check not-optimised -O0 -fstack-protector-strong -- -O3 -D_FORTIFY_SOURCE=2
check other-flags -O3 "${hardening[@]}"
check packager-hardening -O3 -fno-stack-protector -D_FORTIFY_SOURCE=3 -Wl,-z,relro -Wl,-z,lazy \
    -- -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,now
# A packager's -fexceptions and the C++ library's assertions (as Fedora's
# flags have them) leave the program needing the C library alone: the
# program's code is compiled with -fno-exceptions after them, and calls
# nothing whose assertion the C++ library holds.
check library-checks -O2 -fexceptions -fno-exceptions -D_GLIBCXX_ASSERTIONS -- -O3
if command -v readelf >/dev/null && [ -f "$work/library-checks/Makefile" ]; then
    cmake --build "$work/library-checks" --target calculator --parallel >"$work/library-checks.build.log" 2>&1 ||
        { cat "$work/library-checks.build.log"; echo "FAIL library-checks: the build failed"; failures=$((failures + 1)); }
    needed=$(readelf --dynamic "$work/library-checks/calculator" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    if [ "$needed" != "libc.so.6" ]; then
        echo "FAIL library-checks: the program needs"$'\n'"$needed"
        failures=$((failures + 1))
    fi
    echo "library-checks: the program needs $needed alone"
fi
# A build that wants no hardening, or brings all of its own, gets none.
check no-hardening -O3 -- -fstack-protector-strong -fstack-clash-protection -fcf-protection \
    -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now -fPIE -pie
((failures == 0)) || exit 1
