# Bit-for-bit reproducible builds: the same sources give the same program
# wherever and whenever they are built. The target calculator_reproducible
# carries
#   -ffile-prefix-map   the source and build folders' paths mapped to "."
#                       and "build" in everything compiled (debug
#                       information, __FILE__), where no CXXFLAGS are
#                       given: the project's own packages. A packager's
#                       flags decide for themselves (Debian's map the
#                       paths; Fedora's keep them, as its debuginfo step
#                       must find each source where it was compiled);
#   --no-insert-timestamp  on Windows, where the linker otherwise writes
#                       the time of the link into the executable's header.
# The packages' time stamps come from SOURCE_DATE_EPOCH, which defaults to
# the release date (packaging/CPackPerGenerator.cmake).
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

add_library(calculator_reproducible INTERFACE)

string(STRIP "${CMAKE_CXX_FLAGS}" packager_flags)
if(packager_flags STREQUAL "")
    check_cxx_compiler_flag(-ffile-prefix-map=a=b CALCULATOR_COMPILER_HAS_FILE_PREFIX_MAP)
    if(CALCULATOR_COMPILER_HAS_FILE_PREFIX_MAP)
        # The build folder last: it may lie inside the source folder, and the
        # last matching map is the one applied.
        target_compile_options(calculator_reproducible INTERFACE
            -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
            -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    endif()
endif()

if(WIN32)
    check_linker_flag(CXX LINKER:--no-insert-timestamp CALCULATOR_LINKER_HAS_NO_TIMESTAMP)
    if(CALCULATOR_LINKER_HAS_NO_TIMESTAMP)
        target_link_options(calculator_reproducible INTERFACE LINKER:--no-insert-timestamp)
    endif()
endif()
