# Hardening, as distributions build their programs: the target
# calculator_hardening carries, for ELF platforms,
#   -fstack-protector-strong, -fstack-clash-protection, -fcf-protection
#                      where the compiler takes them,
#   -D_FORTIFY_SOURCE=2 where the code is optimised (it needs -O) and not
#                      built with the sanitizers, whose checks it bypasses,
#   -z relro -z now    where the linker takes them.
# calculator_position_independent(TARGET...) makes the dynamic build PIE
# where the compiler does not already make every executable PIE.
#
# -DCALCULATOR_HARDENING=OFF adds none of these: a build that wants no
# hardening, or brings all of its own, gets exactly its own flags.
#
# A packager's own flags win: a flag of a family that CMAKE_CXX_FLAGS or
# CMAKE_EXE_LINKER_FLAGS (CXXFLAGS, LDFLAGS) already set, to any value, is
# not added again, so nothing is duplicated or overridden; the same holds
# for a _FORTIFY_SOURCE the compiler defines by itself. The project never
# adds an optimisation level: the build type's or the packager's stands.
#
# Windows builds get none of these: its linker makes the executable
# relocatable and non-executable-stack by default, and the ELF properties
# checked here have no meaning there.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

add_library(calculator_hardening INTERFACE)

string(TOUPPER "${CMAKE_BUILD_TYPE}" calculator_build_type)
set(calculator_packager_compile_flags
    " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${calculator_build_type}} ")
set(calculator_packager_link_flags
    " ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${calculator_build_type}} ")

# Adds FLAG to calculator_hardening's compile options unless the packager's
# flags match PACKAGER_PATTERN or the compiler refuses FLAG.
function(calculator_harden_compile flag packager_pattern)
    if(calculator_packager_compile_flags MATCHES "${packager_pattern}")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "CALCULATOR_COMPILER_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        target_compile_options(calculator_hardening INTERFACE ${flag})
    endif()
endfunction()

# The same for the linker option LINKER:-z,KEYWORD.
function(calculator_harden_link keyword packager_pattern)
    if(calculator_packager_link_flags MATCHES "${packager_pattern}")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "CALCULATOR_LINKER_HAS_Z_${keyword}" supported)
    check_linker_flag(CXX LINKER:-z,${keyword} ${supported})
    if(${supported})
        target_link_options(calculator_hardening INTERFACE LINKER:-z,${keyword})
    endif()
endfunction()

# Whether the compiler defines _FORTIFY_SOURCE itself when optimising, as
# some distributions' compilers do; tried without the packager's flags,
# which are looked at on their own.
function(calculator_check_compiler_fortifies)
    set(CMAKE_CXX_FLAGS "")
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles([[
        #include <cstdio>
        #ifndef _FORTIFY_SOURCE
        #error not fortified
        #endif
        int main() { return 0; }]] CALCULATOR_COMPILER_FORTIFIES)
endfunction()

# Whether the compiler makes position-independent executables by itself, as
# Debian's and most distributions' compilers do. Then every target is PIE
# without a flag, and none is added to some targets and not to others.
function(calculator_check_compiler_makes_pie)
    set(CMAKE_CXX_FLAGS "")
    check_cxx_source_compiles([[
        #ifndef __PIE__
        #error not position-independent
        #endif
        int main() { return 0; }]] CALCULATOR_COMPILER_MAKES_PIE)
endfunction()

function(calculator_position_independent)
    if(WIN32 OR NOT CALCULATOR_HARDENING)
        return()
    endif()
    calculator_check_compiler_makes_pie()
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

calculator_harden_compile(-fstack-protector-strong " -f(no-)?stack-protector")
calculator_harden_compile(-fstack-clash-protection " -f(no-)?stack-clash-protection")
calculator_harden_compile(-fcf-protection " -f(no-)?cf-protection")
calculator_harden_link(relro "z[, ]*(no)?relro")
calculator_harden_link(now "z[, ]*(now|lazy)")

calculator_check_compiler_fortifies()
if(NOT calculator_packager_compile_flags MATCHES "_FORTIFY_SOURCE"
   AND NOT CALCULATOR_COMPILER_FORTIFIES
   AND NOT (CALCULATOR_SANITIZE OR CALCULATOR_FUZZ))
    # Optimised: the build type says so, or the packager's own -O does.
    set(packager_optimizes FALSE)
    if(calculator_packager_compile_flags MATCHES " -O([1-9sgz]|fast)? ")
        set(packager_optimizes TRUE)
    endif()
    target_compile_definitions(calculator_hardening INTERFACE
        $<$<OR:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<BOOL:${packager_optimizes}>>:_FORTIFY_SOURCE=2>)
endif()
