# calculator_gzip(FILE OUTPUT_VARIABLE): compresses FILE to FILE.gz when
# the build runs, as man pages and Debian's changelogs are installed.
# -n leaves out the name and time stamp, so that the same file always
# compresses to the same bytes. OUTPUT_VARIABLE is the .gz, or empty where
# there is no gzip. A target that depends on the .gz must still be added.
function(calculator_gzip file out_var)
    find_program(GZIP_COMMAND gzip)
    if(NOT GZIP_COMMAND)
        set(${out_var} "" PARENT_SCOPE)
        return()
    endif()
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND ${GZIP_COMMAND} -9nkf ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${name}")
    set(${out_var} ${file}.gz PARENT_SCOPE)
endfunction()
