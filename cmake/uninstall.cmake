# `cmake --build BUILD --target uninstall`: removes what `cmake --install`
# installed, as its manifest lists it, below DESTDIR where one is set. The
# folders stay, as other software may share them. file(REMOVE) says nothing
# when it cannot remove a file: what is still there is named, and fails.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is written by cmake --install")
endif()
file(STRINGS "${MANIFEST}" installed)
set(left "")
foreach(file IN LISTS installed)
    set(path "$ENV{DESTDIR}${file}")
    if(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
        message(STATUS "Already gone: ${path}")
        continue()
    endif()
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
        list(APPEND left "${path}")
    else()
        message(STATUS "Removed ${path}")
    endif()
endforeach()
if(left)
    list(JOIN left "\n  " left)
    message(FATAL_ERROR "Could not remove, run the uninstall with the rights of the "
        "install (root for /usr/local):\n  ${left}")
endif()
