# The program built for other platforms, each its own build of the program
# alone (made when run_test is built) and run through every whole-run case
# as portability.NAME.*: the same bytes everywhere, with CR LF on Windows.
# CALCULATOR_TEST_VARIANTS picks them: "all", or a list of names. A
# platform is one line at the end,
#   calculator_platform(NAME [TOOLCHAIN file] [DEB architecture] [CMAKE_ARGS args...])
# its Debian packages the group platform-NAME, and a cross build's
# toolchain file (cmake/toolchains/) names the emulator that runs its
# program here. DEB also makes its .deb and checks it.
set(CALCULATOR_TEST_VARIANTS "" CACHE STRING
    "Builds of the program to run the whole-run cases on: all, or a list of their names")
include(ExternalProject)

function(calculator_platform name)
    cmake_parse_arguments(PARSE_ARGV 1 platform "" "TOOLCHAIN;DEB" "CMAKE_ARGS")
    if(NOT (CALCULATOR_TEST_VARIANTS STREQUAL "all" OR name IN_LIST CALCULATOR_TEST_VARIANTS))
        return()
    endif()
    calculator_debian_packages(platform-${name} packages)
    set(args ${platform_CMAKE_ARGS})
    set(CMAKE_CROSSCOMPILING_EMULATOR "")
    set(emulator "")
    if(platform_TOOLCHAIN)
        set(toolchain ${PROJECT_SOURCE_DIR}/cmake/toolchains/${platform_TOOLCHAIN}.cmake)
        list(APPEND args -DCMAKE_TOOLCHAIN_FILE=${toolchain})
        # Its compiler and emulator, read here in the function's own scope.
        include(${toolchain})
        if(CMAKE_CROSSCOMPILING_EMULATOR)
            list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
        endif()
        calculator_need_programs("The platform ${name}" "${packages}" ${CMAKE_CXX_COMPILER} ${emulator})
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/variant-${name})
    ExternalProject_Add(calculator_${name} SOURCE_DIR ${PROJECT_SOURCE_DIR} BINARY_DIR ${dir}
        CMAKE_ARGS ${args} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DBUILD_TESTING=OFF
            -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
        BUILD_ALWAYS ON INSTALL_COMMAND "")
    add_dependencies(run_test calculator_${name})

    set(prefix portability.${name}.)
    set(runner ${CMAKE_CROSSCOMPILING_EMULATOR})
    set(program ${dir}/calculator)
    set(programs ${calculator_whole_run_tests})
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
        # One wine prefix and wineserver serve every case; what they leave
        # running must not hold CTest's output.
        set(wine env WINEPREFIX=${dir}/wine-prefix WINEDEBUG=-all)
        add_test(NAME ${prefix}start_wine COMMAND ${wine} sh -c
            "mkdir -p \"$WINEPREFIX\" && { wineserver -p && wine wineboot --init; } </dev/null >/dev/null 2>&1")
        add_test(NAME ${prefix}stop_wine COMMAND ${wine} wineserver -k)
        set_tests_properties(${prefix}start_wine PROPERTIES FIXTURES_SETUP ${prefix}wine TIMEOUT 300)
        set_tests_properties(${prefix}stop_wine PROPERTIES FIXTURES_CLEANUP ${prefix}wine TIMEOUT 300)
        set(runner --windows ${wine} ${runner})
        set(program ${program}.exe)
        # wine has no terminal of the kind terminal_test opens.
        list(REMOVE_ITEM programs terminal_test)
    endif()
    foreach(test_program IN LISTS programs)
        gtest_discover_tests(${test_program} NO_PRETTY_VALUES TEST_PREFIX ${prefix}
            EXTRA_ARGS ${runner} ${program} PROPERTIES FIXTURES_REQUIRED ${prefix}wine)
    endforeach()
    if(platform_DEB)
        add_test(NAME ${prefix}package.deb COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packages/package_test.sh
            ${dir} deb ${platform_DEB} ${runner})
        set_tests_properties(${prefix}package.deb PROPERTIES TIMEOUT 600)
    endif()
endfunction()

# libcxx: Clang with libc++, the standard library of macOS and FreeBSD;
# unsigned-char: char unsigned, as on ARM and PowerPC; powerpc: 32-bit
# big-endian, dynamic for its .deb; i686: 32-bit x86, static, run natively;
# windows: 64-bit Windows (mingw-w64), under wine.
calculator_platform(libcxx CMAKE_ARGS -DCMAKE_CXX_COMPILER=clang++
    -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++)
calculator_platform(unsigned-char CMAKE_ARGS -DCMAKE_CXX_FLAGS=-funsigned-char)
calculator_platform(powerpc TOOLCHAIN powerpc-linux-gnu DEB powerpc)
calculator_platform(i686 TOOLCHAIN i686-linux-gnu CMAKE_ARGS -DCALCULATOR_STATIC=ON)
calculator_platform(windows TOOLCHAIN mingw-w64-x86_64)
