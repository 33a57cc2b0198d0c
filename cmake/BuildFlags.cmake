# The build's flags, by one rule (packaging/DISTRIBUTIONS.md has the table):
# a flag family that the packager's flags (CMAKE_CXX_FLAGS and
# CMAKE_EXE_LINKER_FLAGS) name, to any value, is the packager's; the
# project adds the rest to calculator_build_rules, where the compiler or
# linker takes them, on ELF platforms, unless -DCALCULATOR_HARDENING=OFF.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Configure says once what was added, not what each check found.
set(CMAKE_REQUIRED_QUIET ON)

set(calculator_packager_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS} ")
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES
   AND NOT calculator_packager_flags MATCHES " -O")
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

set(calculator_hardening_added "")

# Adds FLAG (a compile flag, or the linker's "-z KEYWORD"), unless the
# packager's flags name its family (PATTERN) or the tools refuse it.
function(calculator_harden flag pattern)
    string(MAKE_C_IDENTIFIER "CALCULATOR_TAKES_${flag}" supported)
    if(calculator_packager_flags MATCHES "${pattern}")
        return()
    elseif(flag MATCHES "^-z ")
        string(REPLACE "-z " "LINKER:-z," linker_flag "${flag}")
        check_linker_flag(CXX ${linker_flag} ${supported})
        if(${supported})
            target_link_options(calculator_build_rules INTERFACE ${linker_flag})
        endif()
    else()
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            target_compile_options(calculator_build_rules INTERFACE ${flag})
        endif()
    endif()
    if(${supported})
        set(calculator_hardening_added "${calculator_hardening_added} ${flag}" PARENT_SCOPE)
    endif()
endfunction()

# Whether the compiler, without the packager's flags, itself defines
# MACRO: _FORTIFY_SOURCE, or __PIE__ where it makes every executable PIE.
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

# Makes the targets PIE, where the compiler does not already.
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
calculator_harden("-z relro" "z[, ]*(no)?relro")
calculator_harden("-z now" "z[, ]*(now|lazy)")

calculator_compiler_defines(_FORTIFY_SOURCE CALCULATOR_COMPILER_FORTIFIES)
# Not under the sanitizers, whose checks fortify bypasses; only where
# optimised: the build type says so, or the packager's own -O does.
if(NOT calculator_packager_flags MATCHES "_FORTIFY_SOURCE" AND NOT CALCULATOR_COMPILER_FORTIFIES
   AND NOT (CALCULATOR_SANITIZE OR CALCULATOR_FUZZ))
    string(REGEX MATCH " -O([1-9sgz]|fast)? " packager_optimises "${calculator_packager_flags}")
    target_compile_definitions(calculator_build_rules INTERFACE
        $<$<OR:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<BOOL:${packager_optimises}>>:_FORTIFY_SOURCE=2>)
    string(APPEND calculator_hardening_added " -D_FORTIFY_SOURCE=2 (where optimised)")
endif()
if(NOT calculator_hardening_added)
    set(calculator_hardening_added " none")
endif()
message(STATUS "Hardening added:${calculator_hardening_added}")
