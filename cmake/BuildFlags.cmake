# The build's flags, by one rule: a flag family that the packager's flags
# (CXXFLAGS and LDFLAGS, that is CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS)
# name, to any value, is the packager's; the project sets the rest. So
# `-O2 -g` gets no -O3, a packager's -fno-stack-protector stands, and
# `-march=native` or `-stdlib=libc++` still gets every hardening flag.
#
#   family            the packager's flags name it by    where they do not, the project sets
#   optimisation      -O...                              the build type Release, where none is given
#   stack protector   -f[no-]stack-protector...          -fstack-protector-strong
#   stack clash       -f[no-]stack-clash-protection      -fstack-clash-protection
#   control flow      -f[no-]cf-protection               -fcf-protection
#   fortify           _FORTIFY_SOURCE                    -D_FORTIFY_SOURCE=2 where optimised
#   relocations       -z relro, -z norelro               -z relro
#   binding           -z now, -z lazy                    -z now
#
# Each hardening flag only where the compiler or linker takes it, and on
# ELF platforms: Windows's linker makes the executable relocatable and
# its stack non-executable by itself. Fortify is left out where the
# compiler defines _FORTIFY_SOURCE by itself (some distributions' do) and
# under the sanitizers, whose checks it bypasses. calculator_position_
# independent(TARGET...) makes the dynamic build PIE where the compiler
# does not already make every executable PIE.
#
# The hardening flags go to the target calculator_build_rules;
# -DCALCULATOR_HARDENING=OFF adds none, for a build that wants none or
# brings all of its own.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# A flag the compiler refuses is simply not added; configure says once
# what was added.
set(CMAKE_REQUIRED_QUIET ON)

set(calculator_packager_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS} ")
# Whether the packager's flags name the family that PATTERN matches.
function(calculator_packager_names pattern out_var)
    if(calculator_packager_flags MATCHES "${pattern}")
        set(${out_var} TRUE PARENT_SCOPE)
    else()
        set(${out_var} FALSE PARENT_SCOPE)
    endif()
endfunction()

calculator_packager_names(" -O" packager_sets_optimisation)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES AND NOT packager_sets_optimisation)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(calculator_hardening_added "")

# Adds FLAG (a compile flag, or the linker's -z KEYWORD for LINK), unless
# the packager's flags name its family (PATTERN) or the tools refuse it.
function(calculator_harden flag pattern)
    calculator_packager_names("${pattern}" packager_sets)
    string(MAKE_C_IDENTIFIER "CALCULATOR_TAKES_${flag}${ARGN}" supported)
    if(NOT packager_sets AND ARGN STREQUAL "LINK")
        check_linker_flag(CXX LINKER:-z,${flag} ${supported})
        if(${supported})
            target_link_options(calculator_build_rules INTERFACE LINKER:-z,${flag})
            set(calculator_hardening_added "${calculator_hardening_added} -z ${flag}" PARENT_SCOPE)
        endif()
    elseif(NOT packager_sets)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            target_compile_options(calculator_build_rules INTERFACE ${flag})
            set(calculator_hardening_added "${calculator_hardening_added} ${flag}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Whether the compiler, without the packager's flags, itself defines
# _FORTIFY_SOURCE, or makes every executable position-independent.
function(calculator_compiler_defines macro out_var)
    set(CMAKE_CXX_FLAGS "")
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles("
        #include <cstdio>
        #ifndef ${macro}
        #error ${macro} not defined
        #endif
        int main() { return 0; }" ${out_var})
endfunction()

function(calculator_position_independent)
    if(WIN32 OR NOT CALCULATOR_HARDENING)
        return()
    endif()
    calculator_compiler_defines(__PIE__ CALCULATOR_COMPILER_MAKES_PIE)
    if(CALCULATOR_COMPILER_MAKES_PIE)
        return()
    endif()
    check_pie_supported(OUTPUT_VARIABLE pie_message LANGUAGES CXX)
    if(CMAKE_CXX_LINK_PIE_SUPPORTED)
        set_target_properties(${ARGN} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    else()
        message(STATUS "No position-independent executable: ${pie_message}")
    endif()
endfunction()

if(WIN32 OR NOT CALCULATOR_HARDENING)
    return()
endif()

calculator_harden(-fstack-protector-strong " -f(no-)?stack-protector")
calculator_harden(-fstack-clash-protection " -f(no-)?stack-clash-protection")
calculator_harden(-fcf-protection " -f(no-)?cf-protection")
calculator_harden(relro "z[, ]*(no)?relro" LINK)
calculator_harden(now "z[, ]*(now|lazy)" LINK)

calculator_packager_names("_FORTIFY_SOURCE" packager_sets_fortify)
calculator_compiler_defines(_FORTIFY_SOURCE CALCULATOR_COMPILER_FORTIFIES)
if(NOT packager_sets_fortify AND NOT CALCULATOR_COMPILER_FORTIFIES
   AND NOT (CALCULATOR_SANITIZE OR CALCULATOR_FUZZ))
    # Optimised: the build type says so, or the packager's own -O does.
    calculator_packager_names(" -O([1-9sgz]|fast)? " packager_optimises)
    target_compile_definitions(calculator_build_rules INTERFACE
        $<$<OR:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<BOOL:${packager_optimises}>>:_FORTIFY_SOURCE=2>)
    string(APPEND calculator_hardening_added " -D_FORTIFY_SOURCE=2 (where optimised)")
endif()
if(NOT calculator_hardening_added)
    set(calculator_hardening_added " none")
endif()
message(STATUS "Hardening added:${calculator_hardening_added}")
