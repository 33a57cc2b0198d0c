# calculator_record_install_folders(DESTINATION...): makes `cmake --install`
# note, before it installs anything, which folders on the way to each
# DESTINATION do not exist yet and so are made by the install. The
# uninstall script (uninstall.cmake) removes those, and only those, once
# they are left empty. The note, install_folders.txt in the build folder,
# keeps what an earlier install made while it still exists.
#
# Call it before any install() rule, with every folder something is
# installed to. Its script has no component, so that cpack, which installs
# the components of each package, never runs it.
function(calculator_record_install_folders)
    set(script ${CMAKE_BINARY_DIR}/record_install_folders.cmake)
    set(record ${CMAKE_BINARY_DIR}/install_folders.txt)
    file(WRITE ${script} "set(destinations [==[${ARGN}]==])\n"
        "set(record [==[${record}]==])\n")
    file(APPEND ${script} [==[
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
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
    if(IS_ABSOLUTE "${destination}")
        set(path "$ENV{DESTDIR}${destination}")
    else()
        set(path "${prefix}/${destination}")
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
endfunction()
