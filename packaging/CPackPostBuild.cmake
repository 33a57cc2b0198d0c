# Run by cpack after it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack of CMake 3.25 gives the three members of a .deb's ar archive the
# modes its own files got on disk, so they vary with the umask of whoever
# builds. dpkg-deb
# packs the same tree with the modes, owners and times Debian's own tools
# give a .deb: it is unpacked and packed again by dpkg-deb, with the
# SOURCE_DATE_EPOCH that CPackPerGenerator.cmake sets as each entry's time.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND ${CALCULATOR_dpkg-deb_COMMAND} --raw-extract ${package} ${tree}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CALCULATOR_dpkg-deb_COMMAND} --root-owner-group -Zgzip --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
