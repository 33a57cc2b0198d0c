# The Debian packages that each part of the build, the tests and the checks
# needs, listed once. Each platform of tests/portability/variants.cmake has
# its group variant_NAME; the group portability is all of them. Prints the
# packages of the given groups, or of all groups, one a line:
#   cmake -P cmake/DebianPackages.cmake [GROUP...]
# .ci/run installs what it prints, and the build, the scripts and
# CONTRIBUTING.md ask it the same way for the packages they name.
cmake_minimum_required(VERSION 3.25)

set(calculator_package_groups
    build clang tests locale memcheck strace release_name pages deb rpm package_deb package_rpm package_tgz windows_zip
    style fuzz distribution_build reproducibility bench debian_release)
set(calculator_packages_build g++ cmake make)              # the program
set(calculator_packages_clang clang)                       # the program made by clang
set(calculator_packages_tests libgtest-dev)                # every test
set(calculator_packages_locale locales)                    # GermanLocale.*, then localedef
set(calculator_packages_memcheck valgrind)                 # memcheck.*
set(calculator_packages_strace strace)                     # UnderStrace.*
set(calculator_packages_release_name git dpkg rpm)         # release.name
set(calculator_packages_pages groff-base mandoc)           # texts.pages
set(calculator_packages_deb dpkg-dev file)                 # the .deb (cmake --workflow --preset deb)
set(calculator_packages_rpm rpm)                           # the .rpm (cmake --workflow --preset rpm)
set(calculator_packages_package_deb                        # package.deb, which makes the .deb too
    dpkg-dev binutils file lintian devscripts)
set(calculator_packages_package_rpm rpm rpmlint)           # package.rpm, likewise
set(calculator_packages_package_tgz file)                  # package.tgz
set(calculator_packages_windows_zip g++-mingw-w64-x86-64)  # the Windows zip
set(calculator_packages_style git clang-format clang-tidy) # formatting and clang-tidy
set(calculator_packages_fuzz clang libclang-rt-dev)        # fuzz/run
set(calculator_packages_distribution_build                 # packaging/distribution-build
    git build-essential dpkg-dev debhelper blhc lintian faketime python3 debugedit)
set(calculator_packages_reproducibility                    # packaging/reproducibility-check
    git reprotest faketime diffoscope-minimal dpkg-dev file rpm g++-mingw-w64-x86-64 locales)
set(calculator_packages_bench python3 valgrind strace time bc) # bench/run
set(calculator_packages_debian_release debootstrap)        # .ci/debian-release

# The platforms of the portability tests.
set(calculator_packages_variant_libcxx clang libc++-dev libc++abi-dev)
set(calculator_packages_variant_unsigned-char g++)
set(calculator_packages_variant_powerpc g++-powerpc-linux-gnu qemu-user-static)
set(calculator_packages_variant_i686 g++-i686-linux-gnu)
set(calculator_packages_variant_windows g++-mingw-w64-x86-64 wine wine64)
set(calculator_packages_portability "")
foreach(variant IN ITEMS libcxx unsigned-char powerpc i686 windows)
    list(APPEND calculator_package_groups variant_${variant})
    list(APPEND calculator_packages_portability ${calculator_packages_variant_${variant}})
endforeach()
list(APPEND calculator_package_groups portability)

set(groups "")
foreach(index RANGE 3 ${CMAKE_ARGC})
    if(index LESS CMAKE_ARGC)
        list(APPEND groups "${CMAKE_ARGV${index}}")
    endif()
endforeach()
if(NOT groups)
    set(groups ${calculator_package_groups})
endif()
set(packages "")
foreach(group IN LISTS groups)
    if(NOT group IN_LIST calculator_package_groups)
        message(FATAL_ERROR "No Debian packages listed for ${group}")
    endif()
    list(APPEND packages ${calculator_packages_${group}})
endforeach()
list(REMOVE_DUPLICATES packages)
foreach(package IN LISTS packages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${package}")
endforeach()
