# The same sources give the same program wherever and whenever they are
# built. With -DCALCULATOR_MAP_BUILD_PATHS=ON, which the presets of the
# project's own packages set, the source and build folders are mapped to
# "." and "build" in all that is compiled (the build folder last: it may
# lie inside the source folder, and the last matching map applies). Other
# builds keep the real paths, which a distribution's debuginfo step needs.
# On Windows the linker would write the time of the link into the header.
option(CALCULATOR_MAP_BUILD_PATHS
    "Map the source and build folders' paths to . and build in what is compiled, as the project's package presets do" OFF)
if(CALCULATOR_MAP_BUILD_PATHS)
    target_compile_options(calculator_build_rules INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(WIN32)
    target_link_options(calculator_build_rules INTERFACE LINKER:--no-insert-timestamp)
endif()
