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

# row NAME CXXFLAGS LDFLAGS WANTED... -- UNWANTED...: the compile command
# of src/calculator.cpp and the link of the program hold every WANTED flag
# and no UNWANTED one. The options in cmake_args go to configure.
cmake_args=()
row() {
    local name=$1 cxxflags=$2 ldflags=$3
    shift 3
    local build=$work/$name
    CXXFLAGS=$cxxflags LDFLAGS=$ldflags cmake -S "$source_dir" -B "$build" \
        -DCMAKE_CXX_COMPILER="$compiler" -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        "${cmake_args[@]}" >"$build.log" 2>&1 || { cat "$build.log"; echo "FAIL $name: configure failed"; failures=$((failures + 1)); return; }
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
            echo "FAIL $name (CXXFLAGS='$cxxflags' LDFLAGS='$ldflags'): no $flag in"$'\n'"$compile"$'\n'"$link"
            failures=$((failures + 1))
        elif ((!wanted)) && [[ $commands == *" $flag "* ]]; then
            echo "FAIL $name (CXXFLAGS='$cxxflags' LDFLAGS='$ldflags'): $flag in"$'\n'"$compile"$'\n'"$link"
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
row no-flags "" "" -O3 "${hardening[@]}"
row optimised-by-packager "-O2 -g" "" -O2 "${hardening[@]}" -- -O3
row not-optimised "-O0" "" -O0 -fstack-protector-strong -- -O3 -D_FORTIFY_SOURCE=2
row other-flags "-march=native -funsigned-char" "" -O3 "${hardening[@]}"
row packager-hardening "-fno-stack-protector -D_FORTIFY_SOURCE=3" "-Wl,-z,lazy" \
    -O3 -fno-stack-protector -D_FORTIFY_SOURCE=3 -Wl,-z,relro -Wl,-z,lazy \
    -- -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wl,-z,now
# A packager's -fexceptions and the C++ library's assertions (as Fedora's
# flags have them) leave the program needing the C library alone: the
# program's code is compiled with -fno-exceptions after them, and calls
# nothing whose assertion the C++ library holds.
row library-checks "-O2 -fexceptions -D_GLIBCXX_ASSERTIONS" "" -O2 -fexceptions -fno-exceptions \
    -D_GLIBCXX_ASSERTIONS -- -O3
if command -v readelf >/dev/null; then
    cmake --build "$work/library-checks" --target calculator >"$work/library-checks.build.log" 2>&1 ||
        { cat "$work/library-checks.build.log"; echo "FAIL library-checks: the build failed"; failures=$((failures + 1)); }
    needed=$(readelf --dynamic "$work/library-checks/calculator" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    if [ "$needed" != "libc.so.6" ]; then
        echo "FAIL library-checks: the program needs"$'\n'"$needed"
        failures=$((failures + 1))
    fi
    echo "library-checks: the program needs $needed alone"
fi

# A build that wants no hardening, or brings all of its own, gets none.
cmake_args=(-DCALCULATOR_HARDENING=OFF)
row no-hardening "" "" -O3 -- -fstack-protector-strong -fstack-clash-protection -fcf-protection \
    -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now -fPIE -pie
((failures == 0)) || exit 1
