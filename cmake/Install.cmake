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

# calculator_record_install_folders(DESTINATION...), before any install()
# rule: `cmake --install` first notes in install_folders.txt which folders
# on the way to each DESTINATION it is about to make, keeping what an
# earlier install made while it still exists. The target uninstall
# (uninstall.cmake) removes those once they are empty. The script has no
# component, so that cpack, which installs components, never runs it.
function(calculator_record_install_folders)
    set(script ${CMAKE_BINARY_DIR}/record_install_folders.cmake)
    set(record ${CMAKE_BINARY_DIR}/install_folders.txt)
    file(WRITE ${script} "set(destinations [==[${ARGN}]==])\nset(record [==[${record}]==])\n")
    file(APPEND ${script} [==[
set(folders "")
if(EXISTS "${record}")
    file(STRINGS "${record}" noted)
    foreach(folder IN LISTS noted)
        if(IS_DIRECTORY "${folder}")
            list(APPEND folders "${folder}")
        endif()
    endforeach()
endif()
foreach(destination IN LISTS destinations)
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
    if(IS_ABSOLUTE "${destination}")
        set(path "$ENV{DESTDIR}${destination}")
    endif()
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "/$" "" path "${path}")
    while(path AND NOT EXISTS "${path}")
        list(APPEND folders "${path}")
        get_filename_component(path "${path}" DIRECTORY)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(JOIN folders "\n" text)
file(WRITE "${record}" "${text}\n")
]==])
    install(SCRIPT ${script})
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
            -DMADE_FOLDERS=${record} -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
        COMMENT "Removing what cmake --install installed")
endfunction()
