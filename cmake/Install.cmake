# calculator_gzip(FILE OUTPUT_VARIABLE): compresses FILE to FILE.gz when
# the build runs, as man pages and Debian's changelogs are installed; -n
# leaves out name and time, so the same file gives the same bytes.
# OUTPUT_VARIABLE is the .gz, or empty where there is no gzip.
function(calculator_gzip file out_var)
    find_program(GZIP_COMMAND gzip)
    set(${out_var} "" PARENT_SCOPE)
    if(GZIP_COMMAND)
        add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP_COMMAND} -9nkf ${file} DEPENDS ${file})
        set(${out_var} ${file}.gz PARENT_SCOPE)
    endif()
endfunction()

# The target uninstall (uninstall.cmake) reads the manifest of the last
# `cmake --install` from this build folder.
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
        -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
    COMMENT "Removing what cmake --install installed")
