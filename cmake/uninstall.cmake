# Removes what `cmake --install` installed, as listed in the manifest it
# wrote (install_manifest.txt in the build folder), below DESTDIR where one
# is set; then each folder that the install made (MADE_FOLDERS, written by
# InstallFolders.cmake) and that is left empty, from the deepest up. A
# folder that was there before the install, or still holds anything else,
# stays.
#   cmake --build BUILD --target uninstall
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is written by cmake --install")
endif()
file(STRINGS "${MANIFEST}" installed)
set(made "")
if(EXISTS "${MADE_FOLDERS}")
    file(STRINGS "${MADE_FOLDERS}" made)
endif()

# file(REMOVE) says nothing when it cannot remove a file (without the
# rights of the install, say): each file is named once it is gone, and what
# is still there afterwards is named as left, and fails the uninstall.
set(folders "")
set(left "")
foreach(file IN LISTS installed)
    set(path "$ENV{DESTDIR}${file}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        file(REMOVE "${path}")
        if(EXISTS "${path}" OR IS_SYMLINK "${path}")
            list(APPEND left "${path}")
        else()
            message(STATUS "Removed ${path}")
        endif()
        get_filename_component(folder "${path}" DIRECTORY)
        list(APPEND folders "${folder}")
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()
list(REMOVE_DUPLICATES folders)
if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "Could not remove, run the uninstall with the rights of the "
        "install (root for /usr/local):\n  ${left}")
endif()

foreach(folder IN LISTS folders)
    while(folder IN_LIST made AND IS_DIRECTORY "${folder}")
        file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(left)
            break()
        endif()
        file(REMOVE_RECURSE "${folder}")
        message(STATUS "Removed ${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
