# Bit-for-bit reproducible builds: the same sources give the same program
# wherever and whenever they are built. The target calculator_build_rules
# gets
#   -ffile-prefix-map   with -DCALCULATOR_MAP_BUILD_PATHS=ON, which the
#                       presets of the project's own packages set: the
#                       source and build folders' paths mapped to "." and
#                       "build" in everything compiled (debug information,
#                       __FILE__). Other builds keep the real paths, which
#                       a distribution's debuginfo step needs to find each
#                       source (Debian's flags map them themselves);
#   --no-insert-timestamp  on Windows, where the linker otherwise writes
#                       the time of the link into the executable's header.
# The packages' time stamps come from SOURCE_DATE_EPOCH, which defaults to
# the release date (packaging/CPackPerGenerator.cmake).
option(CALCULATOR_MAP_BUILD_PATHS
    "Map the source and build folders' paths to . and build in what is compiled, as the project's package presets do" OFF)

if(CALCULATOR_MAP_BUILD_PATHS)
    check_cxx_compiler_flag(-ffile-prefix-map=a=b CALCULATOR_COMPILER_HAS_FILE_PREFIX_MAP)
    if(NOT CALCULATOR_COMPILER_HAS_FILE_PREFIX_MAP)
        message(FATAL_ERROR "CALCULATOR_MAP_BUILD_PATHS: ${CMAKE_CXX_COMPILER} takes no -ffile-prefix-map")
    endif()
    # The build folder last: it may lie inside the source folder, and the
    # last matching map is the one applied.
    target_compile_options(calculator_build_rules INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()

if(WIN32)
    check_linker_flag(CXX LINKER:--no-insert-timestamp CALCULATOR_LINKER_HAS_NO_TIMESTAMP)
    if(CALCULATOR_LINKER_HAS_NO_TIMESTAMP)
        target_link_options(calculator_build_rules INTERFACE LINKER:--no-insert-timestamp)
    endif()
endif()
