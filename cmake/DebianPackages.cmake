# The Debian packages that each part of the build, the tests and the checks
# needs, listed once. Configure's messages name them from here
# (calculator_debian_packages), .ci/run installs all of them, and
# CONTRIBUTING.md points here. Each platform of the portability tests
# names its own with its entry in tests/portability/variants.cmake.
#
# Run as a script, it prints the packages, one a line: those of the given
# groups (portability: those of every platform), or of all of them.
#   cmake -P cmake/DebianPackages.cmake [GROUP...]
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

set(calculator_package_groups
    build clang tests locale memcheck strace package_deb package_rpm package_tgz windows_zip
    style fuzz distribution_build reproducibility bench debian_release)
set(calculator_packages_build g++ cmake make)              # the program
set(calculator_packages_clang clang)                       # the program made by clang
set(calculator_packages_tests libgtest-dev)                # every test
set(calculator_packages_locale locales)                    # GermanLocale.*, then localedef
set(calculator_packages_memcheck valgrind)                 # memcheck.*
set(calculator_packages_strace strace)                     # UnderStrace.*
set(calculator_packages_package_deb                        # package.deb and the .deb itself
    dpkg-dev binutils file groff-base lintian mandoc devscripts)
set(calculator_packages_package_rpm rpm rpmlint groff-base mandoc) # package.rpm and the .rpm
set(calculator_packages_package_tgz file groff-base mandoc) # package.tgz
set(calculator_packages_windows_zip g++-mingw-w64-x86-64)  # the Windows zip
set(calculator_packages_style git clang-format clang-tidy) # formatting and clang-tidy
set(calculator_packages_fuzz clang libclang-rt-dev)        # fuzz/run
set(calculator_packages_distribution_build                 # packaging/distribution-build
    git build-essential dpkg-dev debhelper blhc lintian faketime python3)
set(calculator_packages_reproducibility                    # packaging/reproducibility-check
    git python3 dpkg-dev file rpm g++-mingw-w64-x86-64 locales)
set(calculator_packages_bench python3 valgrind strace time bc) # bench/run
set(calculator_packages_debian_release debootstrap)        # .ci/debian-release

# The packages of GROUP, as one text: "a b c".
function(calculator_debian_packages group out_var)
    if(NOT group IN_LIST calculator_package_groups)
        message(FATAL_ERROR "No Debian packages listed for ${group}")
    endif()
    string(JOIN " " text ${calculator_packages_${group}})
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    set(groups "")
    foreach(index RANGE 3 ${CMAKE_ARGC})
        if(index LESS CMAKE_ARGC)
            list(APPEND groups "${CMAKE_ARGV${index}}")
        endif()
    endforeach()
    if(NOT groups)
        set(groups ${calculator_package_groups} portability)
    endif()
    # Each platform's entry names its packages.
    function(calculator_test_variant name)
        cmake_parse_arguments(PARSE_ARGV 1 variant "WINDOWS" "TOOLCHAIN;DEB"
            "CMAKE_ARGS;RUNNER;PACKAGES")
        set(variant_packages ${variant_packages} ${variant_PACKAGES} PARENT_SCOPE)
    endfunction()
    set(packages "")
    foreach(group IN LISTS groups)
        if(group STREQUAL "portability")
            set(variant_packages "")
            include(${CMAKE_CURRENT_LIST_DIR}/../tests/portability/variants.cmake)
            list(APPEND packages ${variant_packages})
        else()
            calculator_debian_packages(${group} listed)
            string(REPLACE " " ";" listed "${listed}")
            list(APPEND packages ${listed})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES packages)
    foreach(package IN LISTS packages)
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${package}")
    endforeach()
endif()
