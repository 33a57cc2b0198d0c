# The program built for other platforms, each run through every whole-run
# case, which must give the same bytes everywhere (with CR LF on Windows).
# Each variant is its own build of the program alone, made when run_test is
# built; its tests are named portability.<variant>.*.
#
# CALCULATOR_TEST_VARIANTS picks them: "all", or a list of names.
#
# Adding a platform is one calculator_test_variant() call in the list of
# variants.cmake, the Debian packages its build and run need as the group
# variant_NAME in packaging/debian-packages.txt, and its toolchain file in
# cmake/toolchains/ if it is a cross build:
#   calculator_test_variant(NAME
#       [TOOLCHAIN file]          cmake/toolchains/<file>.cmake
#       [CMAKE_ARGS args...]      further settings of its build
#       [RUNNER program args...]  what runs its program here (an emulator)
#       [WINDOWS]                 a Windows executable, run under wine
#       [DEB architecture])       also make its .deb and check it
set(CALCULATOR_TEST_VARIANTS "" CACHE STRING
    "Builds of the program to run the whole-run cases on: all, or a list of their names")

include(ExternalProject)
set(calculator_known_variants "")
set(calculator_portability_dir ${CMAKE_CURRENT_LIST_DIR})

# One wine prefix and one persistent wineserver serve every case of the
# Windows variants; wineboot and the server leave processes behind, which
# must not hold on to CTest's output.
function(calculator_wine_fixture out_runner packages)
    find_program(WINE_COMMAND wine NO_CACHE)
    find_program(WINESERVER_COMMAND wineserver NO_CACHE)
    if(NOT WINE_COMMAND OR NOT WINESERVER_COMMAND)
        message(FATAL_ERROR "The Windows test variants run under wine: on Debian, "
            "apt-get install ${packages}")
    endif()
    set(wine_prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix)
    set(wine_environment env WINEPREFIX=${wine_prefix} WINEDEBUG=-all)
    if(NOT TEST portability.start_wine)
        file(MAKE_DIRECTORY ${wine_prefix})
        add_test(NAME portability.start_wine
            COMMAND ${wine_environment} ${calculator_portability_dir}/start-wine
                ${WINESERVER_COMMAND} ${WINE_COMMAND})
        add_test(NAME portability.stop_wine
            COMMAND ${wine_environment} ${WINESERVER_COMMAND} -k)
        set_tests_properties(portability.start_wine portability.stop_wine PROPERTIES TIMEOUT 300)
        set_tests_properties(portability.start_wine PROPERTIES FIXTURES_SETUP wine)
        set_tests_properties(portability.stop_wine PROPERTIES FIXTURES_CLEANUP wine)
    endif()
    set(${out_runner} ${wine_environment} ${WINE_COMMAND} PARENT_SCOPE)
endfunction()

function(calculator_test_variant name)
    cmake_parse_arguments(PARSE_ARGV 1 variant "WINDOWS" "TOOLCHAIN;DEB"
        "CMAKE_ARGS;RUNNER")
    list(APPEND calculator_known_variants ${name})
    set(calculator_known_variants ${calculator_known_variants} PARENT_SCOPE)
    if(NOT (CALCULATOR_TEST_VARIANTS STREQUAL "all" OR name IN_LIST CALCULATOR_TEST_VARIANTS))
        return()
    endif()

    calculator_debian_packages(variant_${name} packages)
    message(STATUS "Test variant ${name}: needs the Debian packages ${packages}")
    set(build_args ${variant_CMAKE_ARGS})
    if(variant_TOOLCHAIN)
        list(APPEND build_args
            -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${variant_TOOLCHAIN}.cmake)
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/variant-${name})
    ExternalProject_Add(calculator_${name}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${dir}
        CMAKE_ARGS ${build_args}
            -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
            -DBUILD_TESTING=OFF
            -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
    add_dependencies(run_test calculator_${name})

    set(runner "")
    if(variant_RUNNER)
        list(POP_FRONT variant_RUNNER runner_program)
        find_program(runner_path ${runner_program} NO_CACHE)
        if(NOT runner_path)
            message(FATAL_ERROR "The test variant ${name} runs its program with "
                "${runner_program}: on Debian, apt-get install ${packages}")
        endif()
        set(runner ${runner_path} ${variant_RUNNER})
    endif()
    set(prefix portability.${name}.)
    if(variant_WINDOWS)
        calculator_wine_fixture(runner "${packages}")
        # wine has no terminal of the kind terminal_test opens.
        foreach(test_program IN LISTS calculator_whole_run_tests)
            if(NOT test_program STREQUAL "terminal_test")
                gtest_discover_tests(${test_program} NO_PRETTY_VALUES TEST_PREFIX ${prefix}
                    EXTRA_ARGS --windows ${runner} ${dir}/calculator.exe
                    PROPERTIES FIXTURES_REQUIRED wine)
            endif()
        endforeach()
        return()
    endif()
    foreach(test_program IN LISTS calculator_whole_run_tests)
        gtest_discover_tests(${test_program} NO_PRETTY_VALUES TEST_PREFIX ${prefix}
            EXTRA_ARGS ${runner} ${dir}/calculator)
    endforeach()
    if(variant_DEB)
        add_test(NAME ${prefix}package.deb
            COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packages/package_test.sh ${dir} deb ${variant_DEB}
                ${runner})
        set_tests_properties(${prefix}package.deb PROPERTIES TIMEOUT 600)
    endif()
endfunction()

